#include "engine/scene/fields.h"

namespace Zorvane {
namespace {

// Keeps its node looking at the target.
class LobbyCamera : public Component {
    void Describe(Fields& fields) override { fields.Required("target", target); }
    void OnFrame(float) override { node->SetRotation(LookRotation(target->Position() - node->Position())); }

    Node* target = nullptr;
};

const ComponentType<LobbyCamera> componentType;

}  // namespace
}  // namespace Zorvane
