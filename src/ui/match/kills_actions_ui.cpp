/*
 * Drives the kill feed and the banner for the player's feats. The feed hands out its rows in a
 * circle; a row fills either its names and weapon or its streak line, and `appear` then shows that
 * set and restarts the row. Feed rows and banner are hidden on enable and come back with the next
 * entry. Both take the word and the colour of an effect from the same two helpers.
 */
#include "ui/match/kills_actions_ui.h"

#include "core/core.h"
#include "core/localization.h"
#include "data/game_settings.h"
#include "data/weapons_data.h"
#include "engine/animation/animation.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "match/game_core.h"

namespace Zorvane {
namespace {

const ComponentType<KillActionItemUI> rowType;
const ComponentType<KillsActionsUI> feedType;
const ComponentType<KillStrickEffects> bannerType;

std::string WordFor(EffectType type) { return Translate(KillEffectSettings::GetKey(type)); }
Color ColorOf(EffectType type) { return Core::GameSettings->KillEffects.GetColor(type); }

// Two digits a channel with no leading mark: (1, 0.2, 0) gives FF3300. Channels have to lie
// between 0 and 1, as the width of two is only a minimum.
std::string HexDigits(Color color) {
    return fmt::format("{:02X}{:02X}{:02X}", RoundToInt(color.r * 255), RoundToInt(color.g * 255),
                       RoundToInt(color.b * 255));
}

}  // namespace

void KillActionItemUI::Describe(Fields& fields) {
    fields.Required("nameField1", nameField1);
    fields.Required("nameField2", nameField2);
    fields.Required("weaponImage", weaponImage);
    fields.Required("streakField", streakField);
}

void KillActionItemUI::Show(std::string_view name1, std::string_view name2, int weaponId) {
    nameField1->SetText(Text::Escape(name1));
    nameField2->SetText(Text::Escape(name2));
    weaponImage->sprite = Core::WeaponsData->GetView(weaponId).icon;
    appear(false);
}

void KillActionItemUI::Show(std::string_view name, EffectType type) {
    // The name is cut before it is escaped, so that the limit counts the letters shown and no
    // escape sequence is split.
    streakField->SetText(Translate("streak_by", WordFor(type), Text::Escape(CutToUtf16Length(name, maxNameLength)),
                                   HexDigits(ColorOf(type))));
    appear(true);
}

// Switching it off and on restarts its animation.
void KillActionItemUI::appear(bool asStreak) {
    // A reused row may have held the other kind of entry, so the parts not wanted now have to be
    // switched off as well.
    for (Component* part : std::initializer_list<Component*>{nameField1, nameField2, weaponImage})
        part->SetEnabled(!asStreak);
    streakField->SetEnabled(asStreak);
    // Rows are reused in a circle, so their order in the list says nothing about age until the
    // newest is moved to the front.
    node->MoveToFirst();
    node->SetActive(false);
    node->SetActive(true);
}

void KillsActionsUI::Describe(Fields& fields) { fields.Required("items", items); }

void KillsActionsUI::OnEnable() {
    // `currentItemIndex` is left alone: the circle goes on from where it stopped.
    for (KillActionItemUI* row : items) row->node->SetActive(false);
}

void KillsActionsUI::Show(std::string_view name1, std::string_view name2, int weaponId) {
    // The check comes before nextRow, so a silenced entry does not use up a row.
    if (!GameCore::TutorialGame) nextRow().Show(name1, name2, weaponId);
}

void KillsActionsUI::ShowStreak(std::string_view name, EffectType streak) {
    if (!GameCore::TutorialGame) nextRow().Show(name, streak);
}

void KillStrickEffects::Describe(Fields& fields) {
    fields.Required("textField", textField);
    fields.Required("anim", anim);
    fields.Required("parentObject", parentObject);
}

void KillStrickEffects::OnEnable() { parentObject->SetActive(false); }

void KillStrickEffects::ShowEffect(EffectType type) {
    textField->SetText(WordFor(type));
    textField->color = ColorOf(type);
    parentObject->SetActive(true);
    anim->Play();
}

}  // namespace Zorvane
