#pragma once

#include <string>

#include "engine/scene/component.h"
#include "ui/timing.h"

namespace Zorvane {

class Button;
class Image;
class Text;
struct OfferData;
struct Reward;

// A tile that advertises the discounted hero or a timed bundle, and opens its pop-up.
class OfferButton : public Component {
public:
    void InitAsHeroOffer() { isHeroOffer = true; }
    // Fills the tile; false when there is no hero to offer.
    bool UpdateHeroOffer();

    // Makes it a bundle's tile. The offer must outlive it.
    void Init(const OfferData& offerData);

    void Describe(Fields& fields) override;

    Button* btn = nullptr;
    bool IsInited = false;  // a bundle's tile has its prices

private:
    void OnEnable() override { updateTimer(); }
    void OnFrame(float dt) override;
    void updateTimer();
    void updateTitle();
    Routine priceHero(std::string productId, int discount);
    Routine priceBundle();
    void showReward(const Reward& reward, bool isFirst);

    Image* reward1Image = nullptr;
    Image* reward1QualityImage = nullptr;
    Image* reward2Image = nullptr;
    Image* reward2QualityImage = nullptr;
    Text* reward3Field = nullptr;
    Text* priceField = nullptr;
    Text* oldPriceField = nullptr;
    Text* timerField = nullptr;
    Text* titleField = nullptr;
    Text* discountField = nullptr;
    Image* bgImage = nullptr;
    Image* lightImage = nullptr;
    Text* qualityField = nullptr;

    const OfferData* offer = nullptr;
    bool isHeroOffer = false;
    Interval timeBeforeTimerUpdate;
};

}  // namespace Zorvane
