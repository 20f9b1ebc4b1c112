#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class OfferButton;
class ScrollView;

// The shop: one strip of chests, offers, packs and free things, opened at the place that the state names.
class UIBank : public UIBase {
public:
    void Init() override;
    void Show() override;
    void Hide() override;
    // Leaves the player nothing to tap but the first chest.
    void SetActiveTutorial(bool value);
    // The player has a key to one of the first few chests, and is pointed towards it.
    static bool HasFirstChestWaiting();

    void Describe(Fields& fields) override;

private:
    void scrollToSection();
    void pointAtChest();
    void updateStarterPack();

    ScrollView* scrollRect = nullptr;
    Node* starterPackContainer = nullptr;
    Node* energyContainer = nullptr;
    OfferButton* heroOffer = nullptr;
    Node* skinWepOfferTemplate = nullptr;
    Node* equipOfferTemplate = nullptr;
    Node* tutorialOverlay = nullptr;
    Canvas* chestCnvForTutorial = nullptr;
    Node* chestHandTutorial = nullptr;
};

}  // namespace Zorvane
