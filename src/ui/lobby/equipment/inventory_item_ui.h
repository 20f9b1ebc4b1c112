#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "profile/player_equipment_item.h"

namespace Zorvane {

class Button;
class Canvas;
class Image;
class RectTransform;
class Text;

// One square for an item: a slot, a cell of the inventory or a sacrifice.
class InventoryItemUI : public Component {
public:
    // What a tap does: nothing, open the cell's slot, wear the item, or offer it up and take it back.
    enum class InventoryWindowType { None, Lobby, Equip, Upgrade };

    // The item is marked when it is worn in `slot`. With `none` the cell keeps its own slot.
    void SetContent(std::optional<PlayerEquipmentItem> item, InventoryWindowType window,
                    PlayerEquipSlotType slot = PlayerEquipSlotType::none);
    bool isFree() const { return !targetItem; }

    void AddType(PlayerEquipmentItemType type);
    bool IsAvailableFor(PlayerEquipmentItemType type) const;

    // Lifts the cell over every screen and out of its scroll view, until `resetContainer`.
    void addCnv();
    void resetContainer();

    void Describe(Fields& fields) override;

    Button* btn = nullptr;               // may be absent
    RectTransform* container = nullptr;  // what a drag moves
    Image* icon = nullptr;
    Image* qualityBg = nullptr;
    Node* tutorialHand = nullptr;  // may be absent
    PlayerEquipSlotType slotType = PlayerEquipSlotType::none;

    std::optional<PlayerEquipmentItem> targetItem;
    bool isForUpgrades = false;
    bool isDown = false;

private:
    void OnCreate() override;
    void onTap();
    void wear(PlayerEquipmentItem item) const;

    Node* content = nullptr;
    Text* level = nullptr;
    Node* equipMarker = nullptr;
    Node* emptyMarker = nullptr;
    Canvas* cnv = nullptr;
    std::vector<PlayerEquipmentItemType> availableItems;
    InventoryWindowType windowType = InventoryWindowType::None;
};

}  // namespace Zorvane
