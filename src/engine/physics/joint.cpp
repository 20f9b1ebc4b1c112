/*
 * Registers joints as a component type and offers their two limits as optional fields.
 */
#include "engine/physics/joint.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<Joint> componentType;

void Joint::Describe(Fields& fields) {
    fields.Optional("swing", swing);
    fields.Optional("twist", twist);
}

}  // namespace Zorvane
