#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Zorvane {

class Text;
struct AppStoreProduct;

// Makes the button beside it buy one of the store's products, and shows its price and how much it gives.
class ProductButton : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    // Null until the catalogue is loaded, and when it lacks the product.
    const AppStoreProduct* product() const;

    std::string productId;
    Text* priceField = nullptr;
    Text* amountField = nullptr;
    bool closesScreen = false;  // once it is bought
};

}  // namespace Zorvane
