#include "core/core.h"
#include "core/global_events.h"
#include "engine/scene/blueprint.h"

namespace Zorvane {
namespace {

// Switches its node back on, within a second, for as long as matches can be played.
class OfflineModeMarker : public Component {
    void OnCreate() override { GlobalEvents::onSecondUpdate.Subscribe(this, &OfflineModeMarker::refresh); }
    void OnEnable() override { refresh(); }

    void refresh() {
        if (Core::Connection) node->SetActive(true);
    }
};

const ComponentType<OfflineModeMarker> componentType;

}  // namespace
}  // namespace Zorvane
