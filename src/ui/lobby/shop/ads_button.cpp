#include "engine/scene/fields.h"

namespace Zorvane {
namespace {

// Says on a button that an ad can be asked for. It always can: the waiting screen sees to the rest.
class AdsButton : public Component {
    void Describe(Fields& fields) override {
        fields.Optional("objectLoading", objectLoading);
        fields.Optional("objectReady", objectReady);
    }

    void OnEnable() override {
        if (objectLoading) objectLoading->SetActive(false);
        if (objectReady) objectReady->SetActive(true);
    }

    Node* objectLoading = nullptr;
    Node* objectReady = nullptr;
};

const ComponentType<AdsButton> componentType;

}  // namespace
}  // namespace Zorvane
