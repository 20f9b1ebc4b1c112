#pragma once

#include <cstdint>
#include <vector>

#include "ui/lobby/offers/timed_offer.h"

namespace Zorvane {

class Image;
class PerkItemUI;

// Sells the discounted hero, and keeps that offer's clock in the device settings. Times are in ticks.
class UIHeroOffer : public TimedOffer {
public:
    void Init() override;
    using UIBase::Show;
    // Stays hidden when the catalogue lacks the product.
    void Show(int skinId, int discountLevel);

    static void ResetStartTime();
    // 0 when there is none.
    static int64_t GetOfferStartTime(bool createStartTimeIfNotExist);
    // Zero once it is over, and never more than the offer's whole time, however the clock is set.
    int64_t GetTimeLeft(bool createStartTimeIfNotExist) const;

    void Describe(Fields& fields) override;

private:
    int64_t timeLeft() const override { return GetTimeLeft(true); }
    void onProductPurchased(const AppStoreProduct& purchased) override;

    Text* descField = nullptr;
    Text* discountField = nullptr;
    Text* qualityField = nullptr;
    Image* bgImage = nullptr;
    Image* lightImage = nullptr;
    Image* lineImage = nullptr;
    std::vector<PerkItemUI*> activePerksUI;
    std::vector<PerkItemUI*> passivePerksUI;

    int64_t secondsTimer = 14400;
};

}  // namespace Zorvane
