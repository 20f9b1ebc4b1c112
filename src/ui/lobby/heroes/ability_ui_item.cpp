/*
 * Fills one slot from a perk, or from a required quality alone when there is no perk. SetActive
 * and SetPassive both end in fill and differ only in the key of the status word. Each call sets
 * the slot over again, so it can be reused for another hero.
 */
#include "ui/lobby/heroes/ability_ui_item.h"

#include "core/core.h"
#include "core/localization.h"
#include "data/perks_data.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "ui/lobby/heroes/quality_look.h"
#include "ui/lobby/heroes/ui_perk_info.h"
#include "ui/ui_core.h"

namespace Zorvane {

static const ComponentType<AbilityUIItem> componentType;

void AbilityUIItem::Describe(Fields& fields) {
    fields.Required("iconImage", iconImage);
    fields.Required("btn", btn);
    fields.Required("nameField", nameField);
    fields.Required("statusField", statusField);
    fields.Required("requiredRankField", requiredRankField);
    fields.Required("lockImage", lockImage);
}

void AbilityUIItem::fill(const PerkData* perk, Quality requiredQuality, std::string_view statusKey) {
    iconImage->node->SetActive(perk);
    statusField->node->SetActive(perk);
    lockImage->SetActive(!perk);
    requiredRankField->SetActive(!perk);
    statusField->SetText(Translate(statusKey));
    // This comes before the early return, so a slot that becomes locked stops opening its former
    // perk.
    btn->onClick.Unsubscribe(this);
    if (!perk) return QualityLook::Label(*nameField, requiredQuality);

    iconImage->sprite = perk->icon;
    nameField->SetText(Translate(perk->title));
    // Label may have left a quality's tint here from an earlier locked fill.
    nameField->color = Color();
    btn->onClick.Subscribe(this, [perk] { Core::UI->perkInfo->Show(*perk, 1); });
}

}  // namespace Zorvane
