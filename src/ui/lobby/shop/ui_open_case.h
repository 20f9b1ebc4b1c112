#pragma once

#include "data/chests_data.h"
#include "data/reward.h"
#include "ui/ui_base.h"

namespace Zorvane {

class Animator;
class Button;
class ChestAnimationEvents;
class ChestRoulette;
class Image;
class Text;

enum class ChestOpenType { Ads, Key, Hard };

// Opens a chest. Its content is drawn when it is shown, and enters the profile together with the payment.
class UIOpenCase : public UIBase {
public:
    using UIBase::Show;
    // `type` is the kind of key; `price` is what the chest costs without one.
    void Show(MoneyType type, ChestOpenType payment, Price price);
    // Every way out leads to the shop.
    void Hide() override;

    void Describe(Fields& fields) override;

private:
    static const Reward& rewardIfThereIsNothingToGive();

    void OnCreate() override;
    void drawReward();
    void showPrice();
    void open();
    bool pay() const;
    void openChest();
    void takeReward();
    void showReward();
    void showFallbackReward();
    void accept();
    void openMoreWithKey();
    void openMoreForAd();
    void openAnother(MoneyType type, ChestOpenType payment);

    Button* closeBtn = nullptr;
    Button* openBtn = nullptr;
    Button* okBtn = nullptr;
    Button* openMoreBtn = nullptr;
    Button* openMoreWithKeyBtn = nullptr;
    Image* keyImage = nullptr;
    Image* openMoreKeyImage = nullptr;
    Node* freeField = nullptr;
    Node* priceKeysField = nullptr;
    Text* priceHardField = nullptr;
    Animator* caseAnim = nullptr;
    ChestAnimationEvents* chestAnimation = nullptr;
    ChestRoulette* roulette = nullptr;
    Image* rewardBg = nullptr;
    Image* rewardImage = nullptr;
    Image* moneyIconImage = nullptr;
    Text* numberField = nullptr;
    Text* itemNameField = nullptr;

    MoneyType chestType = MoneyType::Key1;
    ChestOpenType openType = ChestOpenType::Key;
    Price hardPrice;
    EquipItemContainer reward;
    Reward fallback;  // what was given when that was empty
    bool opened = false;
    bool rewardTaken = false;
    bool adsRequested = false;  // an ad for one more chest is under way
    bool doubleChestShown = false;
};

}  // namespace Zorvane
