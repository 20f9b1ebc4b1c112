#include "core/core.h"
#include "engine/scene/fields.h"

namespace Zorvane {
namespace {

// Sends a pooled effect home a while after it was taken out.
class ReturnToPool : public Component {
    void Describe(Fields& fields) override { fields.Required("delay", delay); }
    void OnEnable() override { delayCounter = 0; }

    void OnFrame(float dt) override {
        if ((delayCounter += dt) > delay) Core::ReturnToPool(node);
    }

    float delay = 0;
    float delayCounter = 0;
};

const ComponentType<ReturnToPool> componentType;

}  // namespace
}  // namespace Zorvane
