#pragma once

#include <span>

#include "ui/timing.h"
#include "ui/ui_base.h"

namespace Zorvane {

class Button;
class Text;
struct AppStoreProduct;
struct Reward;

// A pop-up that sells one product against a clock, while the lobby's hero models what is on offer.
class TimedOffer : public UIBase {
public:
    void Init() override;
    void Hide() override;
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { updateTimer(); }
    void OnFrame(float dt) override;

    // In ticks. Asked only once there is a product.
    virtual int64_t timeLeft() const = 0;
    virtual void onProductPurchased(const AppStoreProduct& purchased) = 0;

    // Takes up that product and shows its price; false when the catalogue lacks it.
    bool sell(std::string_view productId);
    // Closes the pop-up and shows what was bought.
    void deliver(std::span<const Reward> rewards);

    Text* titleField = nullptr;
    Text* oldPriceField = nullptr;
    const AppStoreProduct* product = nullptr;

private:
    void updateTimer();

    Text* priceField = nullptr;
    Text* timerField = nullptr;
    Button* purchaseBtn = nullptr;
    Interval timeBeforeTimerUpdate;
    bool bought = false;
};

}  // namespace Zorvane
