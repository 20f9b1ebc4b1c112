/*
 * Draws the local fighter's progress, skills, elements and perks, along with the match's counters
 * and name plates. Most of it is pushed in from outside through setters; the experience bar alone
 * follows an event of the fighter, which onMeUpdated moves over whenever GameCore::Me changes.
 * Short effects switch a node on and use Core::WaitBefore to switch it off again. Name plates come
 * from a pool copied from one template, filled in Init and grown on demand.
 */
#include "ui/match/ui_game.h"

#include <algorithm>

#include "core/core.h"
#include "core/localization.h"
#include "core/strings_cache.h"
#include "core/utils.h"
#include "data/game_data.h"
#include "data/game_settings.h"
#include "engine/animation/animation.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "fighter/char_skin.h"
#include "fighter/character.h"
#include "match/game_core.h"
#include "ui/match/hit_damage_ui.h"
#include "ui/match/in_game_leaderboard.h"
#include "ui/match/kills_actions_ui.h"
#include "ui/match/player_data_ui.h"
#include "ui/match/ui_input_tutorial.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

const ComponentType<UIGame> componentType;

constexpr size_t kPlatesAtStart = 10;
// Indexes newElementClips: clips 0 to 2 belong to the cards and 3 is the rest pose, so the scene
// has to list at least four.
constexpr int kRestingClip = 3;
constexpr float kElementFlightSeconds = 0.65f;
constexpr float kPerkBannerSeconds = 2;

}  // namespace

void UIGame::SkillSlot::SetFill(float progress) const { image->fillAmount = progress; }

// A null perk means an empty slot: the placeholder replaces the icon, and the old sprite stays on
// the hidden image.
void UIGame::SkillSlot::ShowPerk(const PerkData* perk) const {
    image->node->SetActive(perk != nullptr);
    emptyImage->node->SetActive(perk == nullptr);
    if (perk) image->sprite = perk->icon;
}

void UIGame::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("menuButton", menuButton);
    fields.Required("expImageFill", expImageFill);
    fields.Required("levelField", levelField);
    fields.Required("killVignette", killVignette);
    fields.Required("effects", effects);
    fields.Required("damageEffect", damageEffect);
    fields.Required("killsActions", killsActions);
    fields.Required("leaderboard", leaderboard);
    fields.Required("playerDataTemplate", playerDataTemplate);

    fields.Required("battleRoyleStat", battleRoyleStat);
    fields.Required("aliveField", aliveField);
    fields.Required("killsField", killsField);
    fields.Required("battleRoyaleCoundown", battleRoyaleCoundown);
    fields.Required("portalCrystalsNumberField", portalCrystalsNumberField);
    fields.Required("portalCrystalsAnimation", portalCrystalsAnimation);

    fields.Required("perkAnimation", perkAnimation);
    fields.Required("perkIcon", perkIcon);
    fields.Required("perkBg", perkBg);
    fields.Required("perkFeatureName", perkFeatureName);
    fields.Required("perkFeatureValueChange", perkFeatureValueChange);

    fields.Required("reloadProgressImage", reloadProgressImage);
    fields.Required("spellImage", spellImage);
    fields.Required("elementsImages", elementsImages);
    fields.Required("fireBtnNewSpellFx", fireBtnNewSpellFx);
    fields.Required("newElementImage", newElementImage);
    fields.Required("newElementAnimation", newElementAnimation);
    fields.Required("newElementClips", newElementClips);

    // The index carries the meaning: 0 and 1 are the actives, 2 and 3 the passives. The reload
    // setters in the header and updateSkinActives both count on this order.
    fields.Required("action1Image", skills[0].image);
    fields.Required("action2Image", skills[1].image);
    fields.Required("passive1Image", skills[2].image);
    fields.Required("passive2Image", skills[3].image);
    fields.Required("action1EmptyImage", skills[0].emptyImage);
    fields.Required("action2EmptyImage", skills[1].emptyImage);
    fields.Required("passive1EmptyImage", skills[2].emptyImage);
    fields.Required("passive2EmptyImage", skills[3].emptyImage);
}

void UIGame::Init() {
    GameCore::onMeUpdated.Subscribe(this, &UIGame::onMeUpdated);
    menuButton->onClick.Subscribe(this, [] { Core::UI->SetState(UIState::GameMenu); });
    // The template itself is never handed out, so it has to be off or it would show as a plate
    // without a fighter.
    playerDataTemplate->node->SetActive(false);
    while (playerDataUIs.size() < kPlatesAtStart) addPlate();
    perkAnimation->SetActive(false);
    fireBtnNewSpellFx->node->SetActive(false);
}

// Puts back what an earlier match may have left on screen: the countdown, the perk's texts and the
// pose of the flying element. The menu button is kept out of the tutorial.
void UIGame::Show() {
    UIBase::Show();
    SetLeaderboardActive(true);
    battleRoyaleCoundown->node->SetActive(false);
    menuButton->node->SetActive(!GameCore::TutorialGame);
    showPerkFeature(false);
    newElementAnimation->Play(newElementClips.at(kRestingClip));
}

void UIGame::SetLeaderboardActive(bool active) {
    // The two panels exclude each other by mode: IO gets the leaderboard, except on the first
    // launch, and BattleRoyale and Arena get the statistics. In another mode both stay off, even
    // when active is true.
    const auto mode = GameCore::LastModeType();
    leaderboard->node->SetActive(active && mode == GameMode::IO && !Core::FirstLaunch);
    battleRoyleStat->SetActive(active && (mode == GameMode::BattleRoyale || mode == GameMode::Arena));
}

void UIGame::onMeUpdated() {
    // Unsubscribe before the reference is replaced; otherwise the former fighter would go on
    // moving the bar. With no new fighter the method stops here, and the last figures stay on
    // screen.
    if (character) character->onChangeExp.Unsubscribe(this);
    character = GameCore::Me;
    if (!character) return;
    character->onChangeExp.Subscribe(this, &UIGame::onExpChanged);
    updateSkinActives();
}

void UIGame::onExpChanged(int exp, int targetExp, int level) {
    // Both sides are cast to float because integer division would give 0 until the bar is full: 30
    // of 120 must fill 0.25. targetExp must not be 0. Levels count from 0, so level 4 reads as 5.
    expImageFill->fillAmount = static_cast<float>(exp) / static_cast<float>(targetExp);
    levelField->SetText(Translate("ingame_level", level + 1));
}

void UIGame::updateSkinActives() {
    // Slot 0 fills skills[0] and skills[2], slot 1 fills skills[1] and skills[3]. The character
    // must be set, which onMeUpdated checks before it calls this.
    for (const int slot : {0, 1}) {
        skills[slot].ShowPerk(character->skin->GetSkinActive(slot));
        skills[slot + 2].ShowPerk(character->skin->GetSkinPassive(slot));
    }
}

void UIGame::SetReloadProgress(float progress) { reloadProgressImage->fillAmount = progress; }

void UIGame::UpdateBattleRoyaleNumbers(int alive, int kills) {
    aliveField->SetText(StringsCache::GetNumber(alive));
    killsField->SetText(StringsCache::GetNumber(kills));
}

void UIGame::SetPortalCrystalsNumber(int number) {
    // The exchange stores the new number and returns the old one, so a repeated number neither
    // rewrites the text nor replays the animation. The count starts at 0, so a first call with 0
    // also ends here.
    if (std::exchange(portalCrystalsNumber, number) == number) return;
    portalCrystalsNumberField->SetText(Utils::NumberWithSpacec(number));
    portalCrystalsAnimation->Play();
}

void UIGame::playCountdown(std::string_view clip) {
    battleRoyaleCoundown->node->SetActive(true);
    battleRoyaleCoundown->Play(clip);
}

void UIGame::KillVignette() { killVignette->Play(); }

void UIGame::ShowEffect(EffectType type) {
    if (!GameCore::TutorialGame) effects->ShowEffect(type);
}

PlayerDataUI* UIGame::addPlate() {
    const Node& original = *playerDataTemplate->node;
    // The copy goes under the template's own parent, so it shares the template's place in the
    // canvas. The pool keeps the pointer for reuse.
    return playerDataUIs.emplace_back(Duplicate(original, original.Parent())->Get<PlayerDataUI>());
}

PlayerDataUI* UIGame::GetPlayerUI(Character* forChar) {
    // Takes the first plate whose isBusy is false. If all ten of the first plates are busy, an
    // eleventh is made and stays in the pool for later fighters.
    const auto free = std::ranges::find(playerDataUIs, false, &PlayerDataUI::isBusy);
    PlayerDataUI* plate = free != playerDataUIs.end() ? *free : addPlate();
    plate->SetCharacter(forChar);
    return plate;
}

void UIGame::UpdatePlayerElements(const Elements& elements, const PerkData* newPerk) {
    // A combination without a spell leaves the previous icon in place.
    if (const SpellData* spell = Core::GameData->Spells.Get(elements)) spellImage->sprite = spell->icon;
    for (size_t i = 0; i < elementsImages.size(); ++i) {
        // With a new perk and two elements, only image 1 passes this test. Without one, each image
        // is visited, and those past the number of elements are switched off. Elements beyond the
        // number of images are not drawn.
        if (newPerk && i + 1 != elements.size()) continue;
        elementsImages[i]->SetEnabled(i < elements.size());
        if (i < elements.size()) elementsImages[i]->sprite = (newPerk ? newPerk : elements[i])->icon;
    }
}

void UIGame::NewElementAnimation(Elements elements, int index, const PerkData* newPerk) {
    newElementImage->sprite = newPerk->icon;
    newElementAnimation->Play(newElementClips.at(index));
    // The icon changes when the flight lands, not when it starts. The lambda copies the elements,
    // because the caller's list may have changed 0.65 seconds later.
    Core::WaitBefore(kElementFlightSeconds, Guarded(this, [=, this] {
                         UpdatePlayerElements(elements, newPerk);
                         fireBtnNewSpellFx->node->SetActive(true);
                         // Stop before Play starts the burst afresh if one from an earlier element
                         // is still running.
                         fireBtnNewSpellFx->Stop();
                         fireBtnNewSpellFx->Play();
                         Core::WaitBefore(1, Guarded(this, [this] { fireBtnNewSpellFx->node->SetActive(false); }));
                     }));
}

void UIGame::showPerkFeature(bool shown) {
    perkFeatureName->SetEnabled(shown);
    perkFeatureValueChange->SetEnabled(shown);
}

// The tutorial's advice stands where the banner would be, and the new element's flight already shows the gain.
void UIGame::ShowPerkAnimation(PerkType perkType, const std::string& valueFrom, const std::string& valueTo) {
    if (Core::UI->inputTutorial->Active()) return;
    // Perks without a figure show just the icon and background, so both texts are switched off and
    // the values passed in go unused. With a figure, values of 10 and 12 read "10 -> 12".
    const bool hasFigure = GameSettings::NeedPerkFeatureDescription(perkType);
    showPerkFeature(hasFigure);
    if (hasFigure) {
        perkFeatureName->SetText(Translate(GameSettings::GetPerkFeatureName(perkType)));
        perkFeatureValueChange->SetText(Format("{0} -> {1}", valueFrom, valueTo));
    }
    // Dereferenced without a check, so the perk's type must exist in the game data.
    const PerkData& perk = *Core::GameData->Perks.GetPerk(perkType);
    perkIcon->sprite = perk.icon;
    perkBg->sprite = perk.bg;
    perkAnimation->SetActive(true);
    Core::WaitBefore(kPerkBannerSeconds, Guarded(this, [this] {
                         perkAnimation->SetActive(false);
                         showPerkFeature(false);
                     }));
}

}  // namespace Zorvane
