/*
 * Fills a button with one spell's picture and element icons in Init, then at each OnShown asks the
 * player's spell book anew whether to give it the open or the locked look and whether a reward
 * waits.
 */
#include "ui/lobby/progress/spell_info_btn.h"

#include "core/core.h"
#include "data/spells_data.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"
#include "ui/lobby/progress/ui_spell_info.h"
#include "ui/ui_core.h"

namespace Zorvane {

static const ComponentType<SpellInfoBtn> componentType;

static const SpellBook& Book() { return Core::Player->Balance().SpellBook; }

void SpellInfoBtn::Describe(Fields& fields) {
    fields.Required("bgActive", bgActive);
    fields.Required("bgLocked", bgLocked);
    fields.Required("attention", attention);
    fields.Required("icon", icon);
    fields.Required("elements", elements);
}

void SpellInfoBtn::Init(const SpellData& spell) {
    data = &spell;
    node->Get<Button>()->onClick.Subscribe(this, [this] {
        // The lock is tested at the tap, not at subscription, so a spell unlocked later opens
        // without a new Init.
        if (isUnlocked()) Core::UI->spellInfo->Show(*data);
    });
    icon->sprite = spell.iconSquare;
    for (size_t i = 0; i < elements.size(); ++i) {
        elements[i]->node->SetActive(i < spell.elements.size());
        if (i < spell.elements.size()) elements[i]->sprite = spell.elements[i]->iconSmall;
    }
}

void SpellInfoBtn::OnShown() {
    const bool unlocked = isUnlocked();
    icon->SetEnabled(unlocked);
    bgActive->SetActive(unlocked);
    bgLocked->SetActive(!unlocked);
    attention->SetActive(unlocked && HasNotTakenReward());
    for (Image* element : elements) element->SetEnabled(unlocked);
}

bool SpellInfoBtn::isUnlocked() const { return Book().IsUnlocked(data->stringId); }

// Compares counts: at level 3 with 2 rewards taken one still waits, with 3 taken none does.
bool SpellInfoBtn::HasNotTakenReward() const {
    return Book().GetTakenRewards(data->stringId) < Book().GetCurrentLevel(data->stringId);
}

}  // namespace Zorvane
