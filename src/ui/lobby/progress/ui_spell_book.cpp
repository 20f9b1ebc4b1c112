/*
 * Fills the spell book with one button for each spell in the game data, stamped in Init and
 * refreshed on each Show. UISpellInfo also calls updateBtns after a reward is claimed, so that the
 * buttons behind it follow.
 */
#include "ui/lobby/progress/ui_spell_book.h"

#include "core/core.h"
#include "data/game_data.h"
#include "engine/scene/fields.h"
#include "ui/lobby/progress/spell_info_btn.h"
#include "ui/lobby/progress/ui_spell_info.h"
#include "ui/lobby/stamp.h"
#include "ui/ui_core.h"

namespace Zorvane {

static const ComponentType<UISpellBook> componentType;

void UISpellBook::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("btnTemplate", btnTemplate);
}

void UISpellBook::Init() {
    for (const SpellData& spell : Core::GameData->Spells.all) {
        btns.push_back(Stamp(*btnTemplate, spell.stringId));
        btns.back()->Init(spell);
    }
}

void UISpellBook::Show() {
    UIBase::Show();
    updateBtns();
}

void UISpellBook::updateBtns() {
    for (SpellInfoBtn* btn : btns) btn->OnShown();
}

bool UISpellBook::BackAction() {
    // Going back closes an open spell page first. False means that there was none and nothing was
    // done here.
    if (!Core::UI->spellInfo->Active()) return false;
    Core::UI->spellInfo->Hide();
    return true;
}

bool UISpellBook::HasNotTakenRewards() const {
    return std::ranges::any_of(btns,
                               [](const SpellInfoBtn* btn) { return btn->HasNotTakenReward() && btn->isUnlocked(); });
}

}  // namespace Zorvane
