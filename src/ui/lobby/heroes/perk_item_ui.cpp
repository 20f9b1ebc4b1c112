/*
 * Binds perks to a fixed set of rows and opens a perk's explanation on a tap. ShowAll stores a
 * perk in each row and then draws it. The tap handler asks the row for its perk only when tapped,
 * so rows can be refilled without subscribing again.
 */
#include "ui/lobby/heroes/perk_item_ui.h"

#include "core/core.h"
#include "core/localization.h"
#include "data/perks_data.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/fields.h"
#include "ui/lobby/heroes/ui_perk_info.h"
#include "ui/ui_core.h"

namespace Zorvane {

static const ComponentType<PerkItemUI> componentType;

void PerkItemUI::Describe(Fields& fields) {
    fields.Required("iconImg", iconImg);
    fields.Optional("bgImg", bgImg);
    fields.Optional("titleFld", titleFld);
    fields.Optional("btn", btn);
    fields.Optional("perkLevelField", perkLevelField);
    fields.Optional("elementParticles", elementParticles);
}

void PerkItemUI::SetPerk(const PerkData* perk) {
    targetPerk = perk;
    // GetPerkData prefers the levelled perk, so one left here would hide the new one.
    targetEquipPerk.reset();
}

void PerkItemUI::SetPerk(EquipPerk perk) {
    targetPerk = nullptr;
    targetEquipPerk = perk;
}

void PerkItemUI::ShowAll(std::span<PerkItemUI* const> rows, std::span<const EquipPerk> perks) {
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->node->SetActive(i < perks.size());
        // With 5 rows and 3 perks, rows 3 and 4 are hidden and keep what they remembered. With 3
        // rows and 5 perks, the last two perks are not shown.
        if (i >= perks.size()) continue;
        rows[i]->SetPerk(perks[i]);
        rows[i]->present(perks[i].perk->bg, perks[i].level);
    }
}

void PerkItemUI::ShowAll(std::span<PerkItemUI* const> rows, std::span<const PerkData* const> perks, Sprite background) {
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->node->SetActive(i < perks.size());
        if (i >= perks.size()) continue;
        rows[i]->SetPerk(perks[i]);
        rows[i]->present(background, 1);
    }
}

void PerkItemUI::ExplainOnTap(std::span<PerkItemUI* const> rows, std::optional<int> level) {
    for (PerkItemUI* row : rows) {
        row->btn->onClick.Subscribe(row, [row, level] {
            if (const PerkData* perk = row->GetPerkData()) {
                // A row set without a level reports 0 here, so callers with such rows pass a level
                // of their own.
                Core::UI->perkInfo->Show(*perk, level.value_or(row->GetPerkLevel()));
            }
        });
    }
}

// A perk must have been set first, as it is dereferenced unchecked.
void PerkItemUI::present(Sprite background, int level) {
    const PerkData& perk = *GetPerkData();
    iconImg->sprite = perk.icon;
    if (bgImg) bgImg->sprite = background;
    if (titleFld) titleFld->SetText(Translate(perk.title));
    if (perkLevelField) perkLevelField->SetText(std::to_string(level));
}

}  // namespace Zorvane
