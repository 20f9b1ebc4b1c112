#pragma once

#include "data/price.h"
#include "engine/scene/component.h"

namespace Zorvane {

class Text;
enum class ChestOpenType;

// A chest in the shop. It takes a key when the player has one, and otherwise gems.
class ShopChestItem : public Component {
public:
    void openChest(ChestOpenType openType);
    void updateUI();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool hasKey() const;

    MoneyType keyType = MoneyType::Key1;
    Node* priceKeyField = nullptr;
    Text* priceHardField = nullptr;
    Node* priceWatchAdsField = nullptr;  // may be absent
    Node* attention = nullptr;
};

}  // namespace Zorvane
