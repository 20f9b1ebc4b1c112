#include "engine/audio/audio_clip.h"

#include "engine/base/parse.h"

namespace Zorvane {

AudioClip AudioClip::Named(std::string_view name) { ThrowExpected("the name of a sound", name); }

}  // namespace Zorvane
