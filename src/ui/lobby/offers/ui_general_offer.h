#pragma once

#include "ui/lobby/offers/timed_offer.h"

namespace Zorvane {

class Graphic;
class Image;
struct OfferData;

// Sells a timed bundle: two things and some gems.
class UIGeneralOffer : public TimedOffer {
public:
    void Init() override;
    using UIBase::Show;
    // Stays hidden when the catalogue lacks the offer's product. The offer must outlive the pop-up.
    void Show(const OfferData& offer);

    void Describe(Fields& fields) override;

private:
    int64_t timeLeft() const override;
    void showRewards();
    void onProductPurchased(const AppStoreProduct& purchased) override;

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
};

}  // namespace Zorvane
