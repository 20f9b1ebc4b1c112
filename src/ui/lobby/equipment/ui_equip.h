#pragma once

#include <vector>

#include "engine/base/math.h"
#include "ui/ui_base.h"

namespace Zorvane {

class Button;
class Image;
class InventoryItemUI;
class InventoryUI;
class PerkItemUI;
class Text;

// The earlier equipment screen, where items are dragged onto all four slots. Only the developer panel opens it.
class UIEquip : public UIBase {
public:
    void Init() override;
    void Show() override;
    void Hide() override;
    bool BackAction() override;

    // Takes hold of the cell. It begins to follow the finger once that moves sideways.
    void StartDrag(InventoryItemUI& cell);
    // Drops what is held on the nearest cell that takes it.
    void StopDrag();

    void Describe(Fields& fields) override;

private:
    void OnLateFrame(float) override;
    void updateUI();
    void drop(const InventoryItemUI& held);
    const InventoryItemUI* dropTarget(const InventoryItemUI& held) const;
    void leave();

    Button* changeHeroBtn = nullptr;
    Button* changeHero2Btn = nullptr;
    std::vector<PerkItemUI*> heroPerksUI;
    Node* noPerks = nullptr;
    InventoryUI* inventory = nullptr;
    InventoryItemUI* slotArmor = nullptr;
    InventoryItemUI* slotWeapon = nullptr;
    InventoryItemUI* slotRing1 = nullptr;
    InventoryItemUI* slotRing2 = nullptr;
    Text* heroNameField = nullptr;
    Text* heroQualityField = nullptr;
    Node* ring1Title = nullptr;
    Node* ring2Title = nullptr;
    Node* tutorialOverlay = nullptr;

    std::vector<InventoryItemUI*> allCells;  // where an item can be dropped
    InventoryItemUI* dragItem = nullptr;
    bool isDraging = false;
    Vec2 lastPointerPosition{0};
};

}  // namespace Zorvane
