/*
 * Gives each object a slot index and that slot's current generation. Destruction raises the
 * generation before the slot is reused, so older handles stop matching. Generations start at 1, as
 * 0 marks an empty handle.
 */
#include "engine/base/object.h"

namespace Zorvane {

Object::Object() {
    if (Handle::freeIndices.empty()) {
        Handle::freeIndices.push_back(static_cast<uint32_t>(Handle::generations.size()));
        Handle::generations.push_back(1);
    }
    handle.index = Handle::freeIndices.back();
    handle.generation = Handle::generations[handle.index];
    Handle::freeIndices.pop_back();
}

Object::~Object() {
    ++Handle::generations[handle.index];
    Handle::freeIndices.push_back(handle.index);
}

}  // namespace Zorvane
