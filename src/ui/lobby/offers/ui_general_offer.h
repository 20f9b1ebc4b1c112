#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class Button;
class Graphic;
class Image;
class Text;
struct AppStoreProduct;
struct OfferData;

// Sells a timed bundle: two things and some gems.
class UIGeneralOffer : public UIBase {
public:
    void Init() override;
    using UIBase::Show;
    // Stays hidden when the catalogue lacks the offer's product. The offer must outlive the pop-up.
    void Show(const OfferData& offer);
    void Hide() override;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { updateTimer(); }
    void OnFrame(float dt) override;
    void updateTimer();
    void showRewards();
    void onProductPurchased(const AppStoreProduct& product);

    Text* titleField = nullptr;
    Text* priceField = nullptr;
    Text* oldPriceField = nullptr;
    Button* purchaseBtn = nullptr;
    Text* timerField = nullptr;
    Image* r1quality = nullptr;
    Image* r1content = nullptr;
    Image* r2quality = nullptr;
    Image* r2content = nullptr;
    Text* r3number = nullptr;
    Button* skinInfoBtn = nullptr;
    Button* weaponInfoBtn = nullptr;
    Graphic* skinWeaponOfferImage = nullptr;
    Graphic* equipOfferImage = nullptr;

    const OfferData* offerData = nullptr;
    float timeBeforeTimerUpdate = 0;
    bool bought = false;
};

}  // namespace Zorvane
