/*
 * Shows one slot of the hero together with the items that fit it. `slotType` steers the screen and
 * is only read here, so it has to be set before `Show`. `updateUI` then filters the grid by it,
 * fills the item panel and marks the slot, and runs again at each player change while the screen
 * is open.
 */
#include "ui/lobby/equipment/ui_slot_equip.h"

#include "core/core.h"
#include "core/localization.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"
#include "ui/lobby/equipment/equip_item_info_ui.h"
#include "ui/lobby/equipment/equip_slots_ui.h"
#include "ui/lobby/equipment/equip_tutorial.h"
#include "ui/lobby/equipment/inventory_ui.h"
#include "ui/lobby/heroes/hero_preview.h"
#include "ui/lobby/heroes/ui_skins.h"
#include "ui/lobby/home/lobby_character_manager.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

const ComponentType<UISlotEquip> componentType;

struct SlotContents {
    PlayerEquipmentItemType type = PlayerEquipmentItemType::NONE;
    std::string_view nameKey;
};

// Any other slot gives `NONE`, which lifts the type filter, and an empty name, which leaves the
// title as it was.
SlotContents ContentsOf(PlayerEquipSlotType slot) {
    using enum PlayerEquipSlotType;
    switch (slot) {
        case armor: return {PlayerEquipmentItemType::a, "armor"};
        case weapon: return {PlayerEquipmentItemType::w, "weapon"};
        case ring1:
        case ring2: return {PlayerEquipmentItemType::r, "ring"};
        default: return {};
    }
}

}  // namespace

void UISlotEquip::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("inventory", inventory);
    fields.Required("tutorialOverlay", tutorialOverlay);
    fields.Required("itemInfo", itemInfo);
    fields.Required("slotsUI", slotsUI);
    fields.Required("slotNameField", slotNameField);
}

void UISlotEquip::Init() {
    itemInfo->Init();
    inventory->Init(InventoryItemUI::InventoryWindowType::Equip);
}

void UISlotEquip::Show() {
    Core::Player->Equipment().OptimizeIds();
    if (!Active()) Core::Player->OnChanged.Subscribe(this, &UISlotEquip::updateUI);
    UIBase::Show();
    LobbyCharacterManager::SetActiveSkinsCamera(true);
    // Cleared before `updateUI`, which brings the slots' attention marks up to date.
    EquipSlotsUI::SetAttentionRequest(slotType, false);
    updateUI();
    inventory->ScrollToTop();
    // Needs the cells filled, as the tutorial points at a cell only if it holds an item.
    setActiveTutorial(Core::UI->EquipTutorial->IsActive);
}

void UISlotEquip::Hide() {
    if (!Active()) return;
    UIBase::Hide();
    HeroPreview::End();
    if (Core::Player) Core::Player->OnChanged.Unsubscribe(this);
}

bool UISlotEquip::BackAction() {
    const bool covered = Core::UI->skins->Active();
    Core::UI->skins->Hide();
    return covered;
}

void UISlotEquip::updateUI() {
    const auto [type, nameKey] = ContentsOf(slotType);
    if (!nameKey.empty()) slotNameField->SetText(Translate(nameKey));
    inventory->update({}, type, slotType);
    itemInfo->Show(Core::Player->Equipment().GetItem(slotType), true);
    slotsUI->UpdateSlots();
    slotsUI->SelectSlot(slotType);
    slotsUI->UpdateAttentions();
}

void UISlotEquip::setActiveTutorial(bool active) {
    // Takes down the last lift first, or a lifted cell would stay above the screens. When `active`
    // is false the second call is skipped, so no cell is lifted again.
    inventory->HideTutorialForItems();
    tutorialOverlay->SetActive(active && inventory->ShowTutorialForItem());
}

}  // namespace Zorvane
