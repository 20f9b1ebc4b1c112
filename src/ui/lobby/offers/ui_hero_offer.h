#pragma once

#include <cstdint>
#include <vector>

#include "ui/ui_base.h"

namespace Zorvane {

class Button;
class Image;
class PerkItemUI;
class Text;
struct AppStoreProduct;

// Sells the discounted hero, and keeps that offer's clock in the device settings. Times are in ticks.
class UIHeroOffer : public UIBase {
public:
    void Init() override;
    using UIBase::Show;
    // Stays hidden when the catalogue lacks the product.
    void Show(int skinId, int discountLevel);
    void Hide() override;

    static void ResetStartTime();
    // 0 when there is none.
    static int64_t GetOfferStartTime(bool createStartTimeIfNotExist);
    // Negative once it is over.
    int64_t GetTimeLeft(bool createStartTimeIfNotExist) const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { updateTimer(); }
    void OnFrame(float dt) override;
    void updateTimer();
    void onProductPurchased(const AppStoreProduct& purchased);

    Text* titleField = nullptr;
    Text* descField = nullptr;
    Text* priceField = nullptr;
    Text* oldPriceField = nullptr;
    Button* purchaseBtn = nullptr;
    Text* timerField = nullptr;
    Text* discountField = nullptr;
    Text* qualityField = nullptr;
    Image* bgImage = nullptr;
    Image* lightImage = nullptr;
    Image* lineImage = nullptr;
    std::vector<PerkItemUI*> activePerksUI;
    std::vector<PerkItemUI*> passivePerksUI;

    const AppStoreProduct* product = nullptr;
    float timeBeforeTimerUpdate = 0;
    int64_t secondsTimer = 14400;
    bool bought = false;
};

}  // namespace Zorvane
