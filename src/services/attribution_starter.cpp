#include "engine/scene/blueprint.h"
#include "platform/platform.h"
#include "platform/telemetry.h"

namespace Zorvane {
namespace {

// Its node stays inactive until the consent flow has ended.
class AttributionStarter : public Component {
    void OnCreate() override { Platform::Services.attribution->Start(); }
};

const ComponentType<AttributionStarter> componentType;

}  // namespace
}  // namespace Zorvane
