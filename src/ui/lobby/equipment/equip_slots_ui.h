#pragma once

#include <array>

#include "data/item_type.h"
#include "engine/scene/component.h"

namespace Zorvane {

class InventoryItemUI;

// The strip of what is worn: armour, weapon and the first ring. A tap on a slot opens its screen.
class EquipSlotsUI : public Component {
public:
    void Init();
    void UpdateSlots();
    void UpdateAttentions();
    void SelectSlot(PlayerEquipSlotType slotType);

    // The marks for new items. They survive restarts. A slot that is not in the strip has none.
    static bool AttentionRequest(PlayerEquipSlotType slot);
    static void SetAttentionRequest(PlayerEquipSlotType slot, bool on);
    static void SetArmorAttentionRequest(bool on) { SetAttentionRequest(PlayerEquipSlotType::armor, on); }
    static void SetWeaponAttentionRequest(bool on) { SetAttentionRequest(PlayerEquipSlotType::weapon, on); }
    static void SetRingAttentionRequest(bool on) { SetAttentionRequest(PlayerEquipSlotType::ring1, on); }

    void Describe(Fields& fields) override;

    InventoryItemUI* armorItem = nullptr;
    InventoryItemUI* weaponItem = nullptr;
    InventoryItemUI* ring1Item = nullptr;

private:
    Node* armorAttention = nullptr;
    Node* weaponAttention = nullptr;
    Node* ringAttention = nullptr;
    Node* armorSelectedMarker = nullptr;
    Node* weaponSelectedMarker = nullptr;
    Node* ringSelectedMarker = nullptr;
};

}  // namespace Zorvane
