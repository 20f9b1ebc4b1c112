#include "drive/autoplay.h"

#include <stdexcept>

namespace Zorvane {

void Autoplay(Driver&, float) { throw std::runtime_error("there is no match to play"); }

}  // namespace Zorvane
