#pragma once

#include <vector>

#include "data/quality.h"
#include "ui/ui_base.h"

namespace Zorvane {

class Button;
class Image;
class Text;
struct AppStoreProduct;

// Sells ten levels for one hero, once. The pop-up itself grants them.
class UIHeroUpgradeOffer : public UIBase {
public:
    void Init() override;
    using UIBase::Show;
    // Stays hidden when the catalogue lacks the product.
    void Show(int heroId);
    // Asks first, unless it has been bought.
    void Hide() override;

    void Describe(Fields& fields) override;

private:
    // The hero as it is, or as it would be.
    struct Side {
        Text* qualityField = nullptr;
        Text* damageField = nullptr;
        Text* healthField = nullptr;
        std::vector<Image*> images;

        void Show(int heroId, int level, Quality quality) const;
    };

    void resetAnimation();
    void onProductPurchased(const AppStoreProduct& purchased);

    Text* priceField = nullptr;
    Button* purchaseBtn = nullptr;
    Side now, upgraded;
    Animation* upgradeAnimation = nullptr;

    int skinId = 0;
    const AppStoreProduct* product = nullptr;
    bool bought = false;
};

}  // namespace Zorvane
