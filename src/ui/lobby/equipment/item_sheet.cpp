/*
 * Fills the widgets that describe one item. `Show` and `ShowWeapon` both go through `show`, which
 * writes the whole sheet, while `ShowGains` rewrites only the stat lines and so relies on an
 * earlier call for the rest. `Init` has to run before them, or there are no perk rows to fill.
 */
#include "ui/lobby/equipment/item_sheet.h"

#include "core/core.h"
#include "core/localization.h"
#include "data/weapons_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "profile/player_equipment_item.h"
#include "ui/lobby/heroes/perk_item_ui.h"
#include "ui/lobby/heroes/quality_look.h"

namespace Zorvane {
namespace {

constexpr size_t kPerkRows = 3;

// Levels a copy of the stats, so the same item can be worked out at two levels and compared.
StatsContainer StatsAt(const PlayerEquipmentItem& item, int level) {
    StatsContainer stats = item.GetStats();
    stats.ApplyLevel(level, item.t);
    stats.updateData();
    return stats;
}

}  // namespace

void ItemSheet::Describe(Fields& fields) {
    fields.Required("titleField", titleField);
    fields.Required("levelField", levelField);
    fields.Required("iconImg", iconImg);
    fields.Required("bgImg", bgImg);
    fields.Required("statsContainers", statsContainers);
    fields.Required("statsFields", statsFields);
    fields.Optional("perkTemplate", perkTemplate);
    fields.Optional("noPerks", noPerks);
}

void ItemSheet::Init() {
    if (!perkTemplate) return;
    // The template itself is the first row, so two copies make up the three.
    perkItems = {perkTemplate};
    while (perkItems.size() < kPerkRows) {
        perkItems.push_back(Duplicate(*perkTemplate->node, perkTemplate->node->Parent())->Get<PerkItemUI>());
    }
    PerkItemUI::ExplainOnTap(perkItems);
}

void ItemSheet::Show(const PlayerEquipmentItem& item) {
    show(item.GetItemName(), item.GetLevel(), item.GetIcon(), item.GetQuality(), item.GetStats());
}

void ItemSheet::ShowWeapon(int weaponId) {
    const WeaponData& weapon = Core::WeaponsData->GetWeapon(weaponId);
    show(weapon.itemName(), 0, Core::WeaponsData->GetView(weaponId).icon, weapon.quality, weapon.bonusStats);
}

void ItemSheet::ShowGains(const PlayerEquipmentItem& item, int level) {
    const StatsContainer upgraded = StatsAt(item, level);
    showStats(StatsAt(item, item.GetLevel()), &upgraded);
}

// `stats` comes by value: `updateData` changes this copy and not the catalogue's weapon. Levels
// count from 0, so level 0 is written as 1.
void ItemSheet::show(std::string_view nameKey, int level, Sprite icon, Quality quality, StatsContainer stats) {
    titleField->SetText(Translate(nameKey));
    levelField->SetText(std::to_string(level + 1));
    iconImg->sprite = icon;
    bgImg->sprite = QualityLook::Background(quality);
    stats.updateData();
    showStats(stats, nullptr);
    PerkItemUI::ShowAll(perkItems, stats.perks);
    if (noPerks) noPerks->SetActive(stats.perks.empty());
}

void ItemSheet::showStats(const StatsContainer& stats, const StatsContainer* upgraded) {
    for (int i = 0; i < std::ssize(statsContainers); ++i) {
        statsContainers[i]->SetActive(i < stats.statsNumber);
        if (i >= stats.statsNumber) continue;
        std::string line = fmt::format("{} {}", Translate(stats.statsNames[i]), stats.statsValues[i]);
        // A stat going from 12.4 to 15 gets "+3"; one that can't be upgraded gets no suffix.
        if (upgraded && stats.statsUpgradable[i]) {
            const int gain = RoundToInt(upgraded->statsNumbers[i] - stats.statsNumbers[i]);
            line += fmt::format(" <color=#1A8C04>+{}</color>", gain);
        }
        // `at` throws if there are fewer fields than containers in use.
        statsFields.at(i)->SetText(line);
    }
}

}  // namespace Zorvane
