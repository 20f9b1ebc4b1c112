/*
 * Turns a kill into statistics, streak rewards, experience and levels. countKill is the entry
 * point on the killer's side: it calls addKill, which may extend the streak, then AddKillExp,
 * which ends in AddExp. Bots go through the same counting, but quests, achievements and most of
 * the interface are kept for the player.
 */
#include "core/audio_manager.h"
#include "core/core.h"
#include "data/game_data.h"
#include "data/kill_effect_settings.h"
#include "engine/base/random.h"
#include "engine/system/clock.h"
#include "fighter/character.h"
#include "fighter/passives_trigger.h"
#include "match/game_core.h"
#include "profile/player_data.h"
#include "profile/quests_manager.h"
#include "services/ach_manager.h"
#include "ui/match/kills_actions_ui.h"
#include "ui/match/player_data_ui.h"
#include "ui/match/ui_choose_perk.h"
#include "ui/match/ui_game.h"
#include "ui/match/ui_level_progress_effect.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

constexpr float kStreakWindow = 6;
constexpr int kTutorialKillExp = 20;
constexpr float kEvenKillExp = 100;

// The achievement is a pointer to a member function, called on Core::Achivements, so a new streak
// needs only a new row in the table.
struct Streak {
    EffectType effect;
    QuestType quest;
    void (AchManager::*achievement)();
};

// From the second kill in a row; the last one repeats.
constexpr Streak kStreaks[] = {
    {EffectType::DoubleKill, QuestType::q_get_n_doublekills, &AchManager::DoubleKill},
    {EffectType::TripleKill, QuestType::q_get_n_triplekills, &AchManager::TripleKill},
    {EffectType::MegaKill, QuestType::q_get_n_megakills, &AchManager::MegaKill},
    {EffectType::Butcher, QuestType::q_get_n_butchers, &AchManager::Butcher},
};

}  // namespace

void Character::countKill(Character* target) {
    addKill(true);
    AddKillExp(target->perksProgress->gameLevel);
    target->addDeath();
    onKill.Raise(this, target);
    if (isBot()) return;

    Core::UI->levelProgressEffect->Emit(10, target->Position());
    if (const SpellData* spell = perksProgress->Spell()) Core::Player->Balance().SpellBook.AddKill(spell->stringId);
}

void Character::addKill(bool checkStreak) {
    // A killer who died first, say before its poison finished the victim, gets no kill, streak or
    // passive triggers. countKill still grants it the experience.
    if (isDead()) return;
    ++Kills;
    if (isMine()) {
        Core::UI->battle->KillVignette();
        Core::Achivements->AddKill();
    }
    if (checkStreak) checkKillStreak();
    onStatsChanged.Raise(Kills, Deaths);

    passivesTrigger->absorptionTrigger();
    passivesTrigger->bloodlustTrigger();
    passivesTrigger->excitementTrigger();
    passivesTrigger->murdererTrigger();
}

void Character::addDeath() { onStatsChanged.Raise(Kills, ++Deaths); }

void Character::checkKillStreak() {
    // The window runs from the previous kill, not from the first of the streak. Kills at 0, 5 and
    // 10 seconds therefore form one streak, while a gap of 7 seconds starts over at 0.
    killStreakCounter = Clock::Time() - lastKillTime <= kStreakWindow ? killStreakCounter + 1 : 0;
    lastKillTime = Clock::Time();
    if (killStreakCounter == 0) return;

    // The counter is 1 at the second kill in a row, which picks row 0, DoubleKill. At 6 it is
    // capped to the table size of 4 and picks row 3, Butcher.
    const Streak& streak = kStreaks[std::min<size_t>(killStreakCounter, std::size(kStreaks)) - 1];
    Core::UI->battle->killsActions->ShowStreak(playerName, streak.effect);
    if (isBot()) return;
    (Core::Achivements->*streak.achievement)();
    Core::UI->battle->ShowEffect(streak.effect);
    Core::Quests->Trigger(streak.quest, 1);
}

void Character::AddKillExp(int victimLevel) {
    // Adding 1 to both levels keeps level 0 from dividing by zero. A level 0 killer of a level 3
    // victim has a ratio of 4 and earns 100 * 2 = 200; the other way round it is 0.25 and 50.
    const float levelRatio = static_cast<float>(victimLevel + 1) / static_cast<float>(perksProgress->gameLevel + 1);
    AddExp(GameCore::TutorialGame ? kTutorialKillExp : RoundToInt(kEvenKillExp * std::sqrt(levelRatio)));
}

void Character::AddExp(int exp) {
    if (IsSummon()) return;
    if (const int levelsGained = perksProgress->AddExp(exp, this, false); levelsGained > 0) {
        updateMaxHealth();
        updateScale();
        GameCore::SetLevel(viewID, perksProgress->gameLevel);
        if (isMine()) {
            Core::Quests->Trigger(QuestType::q_reach_level, 1);
            Core::Audio->PlayUI(AudioManager::UISoundType::LevelUp);
            playerUI->PlayLevelUp();
            // One large gain can cross several levels, and each of them earns its own perk choice.
            for (int i = 0; i < levelsGained; ++i) Core::UI->choosePerk->Show();
        }
        onLevelUp.Raise();
    }
    // Raised even without a new level, and after perksProgress has changed, so a progress bar gets
    // current numbers.
    onChangeExp.Raise(perksProgress->gameExp, perksProgress->targetExp(), perksProgress->gameLevel);
}

}  // namespace Zorvane
