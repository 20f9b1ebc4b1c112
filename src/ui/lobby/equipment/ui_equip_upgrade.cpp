/*
 * Lets the player give up items to raise `targetItem`, for coins. `forgeItem` and `unforgeItem`
 * change `itemsForUpgrade`, and `updateChoice` then redraws the chosen cells, works out points,
 * price and level, and refills the inventory, which leaves out what is chosen. `upgrade` spends
 * the points and price last worked out there, so a change to the choice has to be followed by
 * `updateChoice`.
 */
#include "ui/lobby/equipment/ui_equip_upgrade.h"

#include "core/audio_manager.h"
#include "core/core.h"
#include "core/utils.h"
#include "data/game_data.h"
#include "engine/base/names.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"
#include "ui/lobby/equipment/inventory_ui.h"
#include "ui/lobby/home/lobby_character_manager.h"
#include "ui/popups/ui_no_money.h"
#include "ui/ui_core.h"

namespace Zorvane {

static const ComponentType<UIEquipUpgrade> componentType;

using Window = InventoryItemUI::InventoryWindowType;

constexpr size_t kMaxSacrifices = 8;
constexpr int64_t kCoinsPerPoint = 75;
// Caps the current level's text only; the next level is capped by `maxEquipLevel`.
constexpr int kHighestShownLevel = 999;

void UIEquipUpgrade::Describe(Fields& fields) {
    UIBase::Describe(fields);
    sheet.Describe(fields);
    fields.Required("inventory", inventory);
    fields.Required("itemTemplate", itemTemplate);
    fields.Required("itemCurrentLevelField", itemCurrentLevelField);
    fields.Required("itemUpgradeLevelField", itemUpgradeLevelField);
    fields.Required("itemUpgradeProgressImage", itemUpgradeProgressImage);
    fields.Required("upgradeBtn", upgradeBtn);
    fields.Required("upgradePriceField", upgradePriceField);
    fields.Required("noItemsToUseMessage", noItemsToUseMessage);
    fields.Required("maxLevel", maxLevel);
    fields.Required("upgradeEffect", upgradeEffect);
}

void UIEquipUpgrade::Init() {
    upgradeBtn->onClick.Subscribe(this, &UIEquipUpgrade::upgrade);
    for (size_t i = 0; i < kMaxSacrifices; ++i) {
        // The template serves as the first cell, so seven copies make eight.
        Node* cell = i == 0 ? itemTemplate->node : Duplicate(*itemTemplate->node, itemTemplate->node->Parent());
        cell->name = fmt::format("sacrifice{}", i);
        upgradeCells.push_back(cell->Get<InventoryItemUI>());
        upgradeCells.back()->isForUpgrades = true;
    }
    inventory->Init(Window::Upgrade);
    updateUpgradeCells();
}

void UIEquipUpgrade::Show(const PlayerEquipmentItem& item) {
    targetItem = item;
    Show();
}

void UIEquipUpgrade::Show() {
    if (!targetItem) return;
    if (!Active()) Core::Player->OnChanged.Subscribe(this, &UIEquipUpgrade::onPlayerChanged);
    UIBase::Show();
    LobbyCharacterManager::SetActiveSkinsCamera(true);
    for (InventoryItemUI* cell : upgradeCells) cell->AddType(targetItem->t);
    startOver();
    inventory->ScrollToTop();
}

void UIEquipUpgrade::Hide() {
    UIBase::Hide();
    if (Core::Player) Core::Player->OnChanged.Unsubscribe(this);
}

void UIEquipUpgrade::startOver() {
    // Emptied before `updateChoice`, or the old sacrifices would stay hidden from the list. The
    // message is set only here, so choosing the last item doesn't bring it up.
    itemsForUpgrade.clear();
    sheet.Show(*targetItem);
    noItemsToUseMessage->SetActive(updateChoice() == 0);
}

bool UIEquipUpgrade::HasItem(const PlayerEquipmentItem& item) const {
    // Compares `i` alone, so a copy whose other fields have changed still matches.
    return std::ranges::count(itemsForUpgrade, item.i, &PlayerEquipmentItem::i) > 0;
}

void UIEquipUpgrade::forgeItem(const InventoryItemUI& cell) {
    if (!HasItem(*cell.targetItem) && itemsForUpgrade.size() < kMaxSacrifices && !itemHasMaxLevel) {
        // Copied before `updateChoice`, which may put another item in this very cell.
        itemsForUpgrade.push_back(*cell.targetItem);
    }
    updateChoice();
}

void UIEquipUpgrade::unforgeItem(const InventoryItemUI& cell) {
    std::erase_if(itemsForUpgrade, [&](const PlayerEquipmentItem& item) { return item.i == cell.targetItem->i; });
    updateChoice();
}

// Returns how many items are left to choose from.
int UIEquipUpgrade::updateChoice() {
    updateUpgradeCells();
    return inventory->update(targetItem, PlayerEquipmentItemType::NONE, PlayerEquipSlotType::none);
}

void UIEquipUpgrade::updateUpgradeCells() {
    const size_t chosen = itemsForUpgrade.size();
    for (size_t i = 0; i < upgradeCells.size(); ++i) {
        // One empty cell follows the chosen ones: with 3 chosen, cells 0 to 3 are active and the
        // last is empty. With all 8 chosen there is none.
        upgradeCells[i]->node->SetActive(i <= chosen);
        upgradeCells[i]->SetContent(i < chosen ? std::optional(itemsForUpgrade[i]) : std::nullopt, Window::Upgrade);
    }
    if (targetItem) updateOutcome(*targetItem);
}

void UIEquipUpgrade::updateOutcome(const PlayerEquipmentItem& target) {
    using Rules = EquipUpgradeData;
    const Quality quality = target.GetQuality();
    int offered = 0;
    for (const PlayerEquipmentItem& item : itemsForUpgrade)
        offered += Rules::getPointFromDestroy(item.GetQuality(), item.p);
    // Points past the maximum are neither charged nor added: 500 offered with room for 320 gives
    // 320, at 320 * 75 = 24000 coins. The items are destroyed all the same.
    upgradePoints = std::min(offered, Rules::getPointToUpgradeForMaxLevel(quality, target.p));
    upgradePrice = upgradePoints * kCoinsPerPoint;

    const int points = target.p + upgradePoints;
    const int level = Rules::getLevelFromUpgradePoints(quality, points);
    const int lastLevel = Core::GameData->Equip.maxEquipLevel;
    const int low = Rules::getPointToUpgrade(quality, level), high = Rules::getPointToUpgrade(quality, level + 1);
    itemHasMaxLevel = level >= lastLevel;

    maxLevel->SetActive(itemHasMaxLevel);
    // Levels count from 0. With a last level of 19, level 4 reads 5 and 6, and level 19 reads 20
    // and 20.
    itemCurrentLevelField->SetText(std::to_string(std::min(level + 1, kHighestShownLevel)));
    itemUpgradeLevelField->SetText(std::to_string(std::min(level + 1, lastLevel) + 1));
    // At 130 points between 100 and 180 the bar is filled by 30 / 80 = 0.375. The lower limit of 1
    // keeps equal bounds from dividing by zero.
    itemUpgradeProgressImage->fillAmount =
        static_cast<float>(points - low) / static_cast<float>(std::max(high - low, 1));
    upgradePriceField->SetText(Utils::NumberWithSpacec(upgradePrice));
    upgradeBtn->interactable = !itemsForUpgrade.empty();
    sheet.ShowGains(target, level);
}

void UIEquipUpgrade::upgrade() {
    if (itemsForUpgrade.empty()) return;
    PlayerData& player = *Core::Player;
    const std::string itemName = fmt::format("item_{}_{}", EnumName(targetItem->t), targetItem->c);
    // Paid first: if the coins fall short, no item has been changed yet.
    if (!player.SpendMoney(MoneyType::Soft, upgradePrice, "upgrade_item", itemName)) return Core::UI->noMoney->Show();

    player.Equipment().AddItemUpgradePoints(targetItem->i, upgradePoints);
    // `targetItem` is a copy apart from the profile's, so it gets the points too. This has to
    // precede `startOver`, which works `upgradePoints` out anew from an empty choice.
    targetItem->p += upgradePoints;
    for (const PlayerEquipmentItem& item : itemsForUpgrade) player.Equipment().RemoveItem(item);
    // Called after the removals, so listeners see the finished inventory.
    player.CallOnChanged(PlayerDataField::Equip);
    startOver();
    upgradeEffect->Play();
    Core::Audio->PlayUI(AudioManager::UISoundType::Upgrade);
}

}  // namespace Zorvane
