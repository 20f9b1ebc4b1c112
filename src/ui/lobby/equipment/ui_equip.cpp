/*
 * Runs a screen where a hero's items are worn by dragging. A finger on an occupied cell reaches
 * `StartDrag` through the drag handle, `OnLateFrame` follows it frame by frame, and once the touch
 * is gone `StopDrag` drops the item on the nearest cell that takes it. `dragItem` is set for that
 * whole time, `isDraging` only after the finger has moved sideways. While the screen is open,
 * player changes redraw it through `updateUI`.
 */
#include "ui/lobby/equipment/ui_equip.h"

#include "core/core.h"
#include "data/game_data.h"
#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"
#include "ui/lobby/equipment/equip_tutorial.h"
#include "ui/lobby/equipment/inventory_ui.h"
#include "ui/lobby/heroes/hero_preview.h"
#include "ui/lobby/heroes/perk_item_ui.h"
#include "ui/lobby/heroes/quality_look.h"
#include "ui/lobby/heroes/ui_skins.h"
#include "ui/lobby/home/lobby_character_manager.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

using Window = InventoryItemUI::InventoryWindowType;

constexpr float kDragThreshold = 0.5f;  // pixels

// On a cell of this screen's grid: hands it to the screen when a finger comes down on it.
class EquipDragHandle : public Component, public PointerListener {
    void OnPointerDown(Vec2) override {
        InventoryItemUI& cell = *node->Get<InventoryItemUI>();
        cell.isDown = !cell.isFree();
        if (cell.isDown) node->GetInParents<UIEquip>()->StartDrag(cell);
    }
    // Only freezes the cell; the drop waits until `OnLateFrame` finds no live touch.
    void OnPointerUp(bool) override { node->Get<InventoryItemUI>()->isDown = false; }
};

const ComponentType<UIEquip> screenType;
const ComponentType<EquipDragHandle> handleType;

// Follows the first touch alone. One that has just ended counts as none, so a release is seen in
// the same frame.
std::optional<Vec2> Pointer() {
    const auto touches = Input::Touches();
    if (touches.empty() || touches.front().phase == TouchPhase::Ended) return std::nullopt;
    return touches.front().position;
}

Vec2 CenterOf(const Node& node) { return node.Get<RectTransform>()->ScreenRect().Center(); }

}  // namespace

void UIEquip::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("changeHeroBtn", changeHeroBtn);
    fields.Required("changeHero2Btn", changeHero2Btn);
    fields.Required("heroPerksUI", heroPerksUI);
    fields.Required("noPerks", noPerks);
    fields.Required("inventory", inventory);
    fields.Required("slotArmor", slotArmor);
    fields.Required("slotWeapon", slotWeapon);
    fields.Required("slotRing1", slotRing1);
    fields.Required("slotRing2", slotRing2);
    fields.Required("heroNameField", heroNameField);
    fields.Required("heroQualityField", heroQualityField);
    fields.Required("ring1Title", ring1Title);
    fields.Required("ring2Title", ring2Title);
    fields.Required("tutorialOverlay", tutorialOverlay);
}

void UIEquip::Init() {
    allCells = {slotArmor, slotWeapon, slotRing1, slotRing2};
    slotArmor->AddType(PlayerEquipmentItemType::a);
    slotWeapon->AddType(PlayerEquipmentItemType::w);
    slotRing1->AddType(PlayerEquipmentItemType::r);
    slotRing2->AddType(PlayerEquipmentItemType::r);
    for (InventoryItemUI* slot : allCells) slot->SetContent({}, Window::None);
    for (Button* button : {changeHeroBtn, changeHero2Btn})
        button->onClick.Subscribe(this, [] { Core::UI->skins->Show(); });
    inventory->Init(Window::Equip);
    PerkItemUI::ExplainOnTap(heroPerksUI);
}

void UIEquip::Show() {
    Core::Player->Equipment().OptimizeIds();
    // Asked before `UIBase::Show`, so that showing an open screen again doesn't subscribe twice.
    if (!Active()) Core::Player->OnChanged.Subscribe(this, &UIEquip::updateUI);
    UIBase::Show();
    LobbyCharacterManager::SetActiveSkinsCamera(true);
    updateUI();
    // Has to follow `updateUI`, which turns the overlay off.
    tutorialOverlay->SetActive(Core::UI->EquipTutorial->IsActive && inventory->ShowTutorialForItem());
}

void UIEquip::Hide() {
    // A call on a closed screen does nothing, so the preview is ended once per opening.
    if (!Active()) return;
    UIBase::Hide();
    HeroPreview::End();
    if (Core::Player) Core::Player->OnChanged.Unsubscribe(this);
}

bool UIEquip::BackAction() {
    const bool covered = Core::UI->skins->Active();
    Core::UI->skins->Hide();
    return covered;
}

void UIEquip::updateUI() {
    const SkinData& hero = Core::GameData->GetSkin(Core::Player->CurrentSkin());
    heroNameField->SetText(hero.skinName());
    QualityLook::Label(*heroQualityField, hero.quality);
    PerkItemUI::ShowAll(heroPerksUI, hero.perks);
    noPerks->SetActive(hero.perks.empty());

    inventory->update({}, PlayerEquipmentItemType::NONE, PlayerEquipSlotType::none);
    // No slot is passed, so each cell keeps its own `slotType`, by which the next redraw looks up
    // its item.
    for (InventoryItemUI* slot : allCells)
        slot->SetContent(Core::Player->Equipment().GetItem(slot->slotType), Window::None);
    ring1Title->SetActive(slotRing1->isFree());
    ring2Title->SetActive(slotRing2->isFree());
    tutorialOverlay->SetActive(false);
}

void UIEquip::StartDrag(InventoryItemUI& cell) {
    // A second finger can't take over while a cell is held.
    if (dragItem) return;
    lastPointerPosition = Pointer().value_or(Vec2(0));
    isDraging = false;
    dragItem = &cell;
}

void UIEquip::OnLateFrame(float) {
    if (!dragItem) return;
    const std::optional<Vec2> pointer = Pointer();
    if (!pointer) return StopDrag();
    if (!dragItem->isDown) return;

    // Measured from where the finger came down, as `lastPointerPosition` isn't moved along during
    // the drag. A move of (3, 1) starts the drag; (1, 3) doesn't, being more vertical than
    // sideways, and leaves the scrolling unlocked.
    const Vec2 moved = *pointer - lastPointerPosition;
    if (!isDraging && glm::length(moved) > kDragThreshold && std::abs(moved.x) > std::abs(moved.y)) {
        dragItem->addCnv();
        inventory->SetScrollLock(true);
        isDraging = true;
    }
    if (isDraging) dragItem->container->SetScreenPosition(*pointer);
}

void UIEquip::StopDrag() {
    // Cleared first, so that a call that comes back here during the drop finds nothing held.
    InventoryItemUI* held = std::exchange(dragItem, nullptr);
    if (!held) return;
    // A mere tap has worn the item already, and may have left the cell empty.
    if (std::exchange(isDraging, false)) {
        drop(*held);
        inventory->SetScrollLock(false);
    }
    held->isDown = false;
    // Comes after the drop, which measures from where the container was let go.
    held->resetContainer();
}

void UIEquip::drop(const InventoryItemUI& held) {
    if (held.isFree()) return;
    const InventoryItemUI* target = dropTarget(held);
    if (target == &held) return;
    PlayerEquipment& equipment = Core::Player->Equipment();
    // A cell with a slot has the item worn there; otherwise the two items trade places, and a
    // refused swap closes the screen.
    if (target->slotType != PlayerEquipSlotType::none) {
        equipment.EquipItem(*held.targetItem, target->slotType);
    } else if (!equipment.SwapItems(*held.targetItem, *target->targetItem)) {
        leave();
    }
}

// Starts with the held cell itself, so another wins only by being closer than home. If the
// container is 80 pixels from its own cell and 30 from a ring slot, a ring goes to that slot; at
// 40 from home and 60 from the slot it goes back.
const InventoryItemUI* UIEquip::dropTarget(const InventoryItemUI& held) const {
    const auto distanceTo = [&](const InventoryItemUI* cell) {
        return glm::distance(CenterOf(*cell->node), CenterOf(*held.container->node));
    };
    const InventoryItemUI* nearest = &held;
    for (const InventoryItemUI* cell : allCells) {
        // An empty cell without a slot is no target, since `drop` reads the item of such a cell to
        // swap it.
        const bool isVacantInGrid = cell->isFree() && cell->slotType == PlayerEquipSlotType::none;
        if (cell->IsAvailableFor(held.targetItem->t) && !isVacantInGrid && distanceTo(cell) < distanceTo(nearest)) {
            nearest = cell;
        }
    }
    return nearest;
}

void UIEquip::leave() {
    Hide();
    Core::UI->SetState(UIState::Lobby);
}

}  // namespace Zorvane
