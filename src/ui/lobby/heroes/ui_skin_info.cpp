/*
 * Shows one hero straight from the game data, without asking the player's profile. Show stores the
 * id and updateUI draws from it, with skills and passives joined into one list for the perk rows.
 */
#include "ui/lobby/heroes/ui_skin_info.h"

#include "core/core.h"
#include "data/game_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "ui/lobby/heroes/perk_item_ui.h"
#include "ui/lobby/heroes/quality_look.h"

namespace Zorvane {

static const ComponentType<UISkinInfo> componentType;

void UISkinInfo::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("heroPerksUI", heroPerksUI);
    fields.Required("noPerks", noPerks);
    fields.Required("heroNameField", heroNameField);
    fields.Required("heroQualityField", heroQualityField);
    fields.Required("icon", icon);
    fields.Required("bg", bg);
}

// ShowAll sets these rows without a level, which they would report as 0. The fixed 1 matches the
// number it draws on them.
void UISkinInfo::Init() { PerkItemUI::ExplainOnTap(heroPerksUI, 1); }

void UISkinInfo::Show(int skinId) {
    UIBase::Show();
    chosenSkinId = skinId;
    updateUI(false);
}

void UISkinInfo::updateUI(bool /*sort*/) {
    const SkinData& hero = Core::GameData->GetSkin(chosenSkinId);
    // This is a copy, so adding the passives leaves the game data unchanged. Skills stay in front,
    // and are the last to be cut if rows run short.
    std::vector<const PerkData*> perks = hero.skinActives;
    perks.insert(perks.end(), hero.skinPassives.begin(), hero.skinPassives.end());

    icon->sprite = hero.icon;
    bg->sprite = QualityLook::Background(hero.quality);
    PerkItemUI::ShowAll(heroPerksUI, perks, bg->sprite);
    noPerks->SetActive(perks.empty());
    heroNameField->SetText(hero.skinName());
    QualityLook::Label(*heroQualityField, hero.quality);
}

}  // namespace Zorvane
