/*
 * Fills a shelf with one tile per configured offer and shows only those that can be shown at the
 * moment. Tiles are made once, in OnStart, and then kept; refresh switches them on or off when the
 * shelf is enabled and after a purchase.
 */
#include <vector>

#include "core/core.h"
#include "data/game_settings.h"
#include "data/lookup.h"
#include "engine/scene/fields.h"
#include "services/in_app_store.h"
#include "ui/lobby/offers/offer_button.h"

namespace Zorvane {
namespace {

// Holds a tile for each timed bundle, and shows those that are on sale.
class BundleShelf : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("skinWepOfferTemplate", skinWepOfferTemplate);
        fields.Required("equipOfferTemplate", equipOfferTemplate);
    }

private:
    void OnStart() override {
        for (const OfferData& offer : Core::GameSettings->Offers.all) {
            // A bundle with a SkinUnlock reward gets the skin template; the rest share the
            // equipment one.
            const bool hasHero = FindBy(offer.rewards, &Reward::type, RewardType::SkinUnlock) != nullptr;
            Node* tile = Duplicate(hasHero ? *skinWepOfferTemplate : *equipOfferTemplate, node);
            tile->name = fmt::format("bundle{}", offer.id);
            tile->Get<OfferButton>()->Init(offer);
            tiles.push_back(tile);
        }
        Core::Store->onPurchased.Subscribe(this, [this](const AppStoreProduct&) { refresh(); });
        refresh();
    }

    // Until OnStart has filled the tiles this loops over nothing.
    void OnEnable() override { refresh(); }

    void refresh() {
        // Tile i belongs to offer i, so the offer list must keep the order and length it had in
        // OnStart.
        for (size_t i = 0; i < tiles.size(); ++i) tiles[i]->SetActive(Core::GameSettings->Offers.all[i].CanBeShown());
    }

    Node* skinWepOfferTemplate = nullptr;
    Node* equipOfferTemplate = nullptr;
    std::vector<Node*> tiles;
};

const ComponentType<BundleShelf> componentType;

}  // namespace
}  // namespace Zorvane
