#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace Zorvane {
namespace {

// Puts a copy of a template into every empty right hand of the scene, once each time that `go` is set.
class WeaponsPivotInsert : public Component {
    void Describe(Fields& fields) override {
        fields.Required("insertObject", insertObject);
        fields.Optional("go", go);
    }

    void OnFrame(float) override {
        if (!std::exchange(go, false)) return;
        for (Node* root : std::vector(Scene::Roots())) fillHands(*root);
    }

    void fillHands(Node& branch) const {
        for (Node* child : branch.Children()) fillHands(*child);
        if (branch.name != "Dummy Prop Right" || !branch.Children().empty()) return;
        Node* copy = insertObject.Instantiate(&branch);
        copy->SetLocalPosition(Vec3(0));
        copy->SetLocalRotation(kNoRotation);
    }

    Template insertObject;
    bool go = false;
};

const ComponentType<WeaponsPivotInsert> componentType;

}  // namespace
}  // namespace Zorvane
