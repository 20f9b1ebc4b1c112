#include "match/run_reward.h"

#include "core/core.h"
#include "data/game_data.h"
#include "match/game_core.h"
#include "profile/player_data.h"
#include "profile/quests_manager.h"
#include "services/ach_manager.h"
#include "services/leaderboards_manager.h"

namespace Zorvane {
namespace {

float EquipmentBonus(PerkType type) {
    const EquipPerk total = Core::Player->Equipment().GetStats().GetTotalPerkLevel(type);
    return total.perk->ValueByUpgradeFloat(total.level);
}

void Report(const CharacterStats& stats) {
    Core::Quests->Trigger(QuestType::q_play_n_games, 1);
    Core::Quests->Trigger(QuestType::q_be_alive_n_seconds, TruncateToInt(stats.GameTime));
    Core::Quests->Trigger(QuestType::q_collect_n_bottles, stats.TakenBottles);
    Core::Quests->Trigger(QuestType::q_run_n_meters, TruncateToInt(stats.MetersRun));
    Core::Leaderboards->UpdateBattleStatistics(stats.Kills);
    Core::Achivements->AddGame();
}

}  // namespace

const AtShutdown RunReward::forgetAtShutdown([] { last.reset(); });

void RunReward::Grant() {
    if (!GameCore::MinePlayerStats) return;
    auto run = std::make_shared<RunReward>();
    run->stats = *GameCore::MinePlayerStats;

    const PlayerBalance& balance = Core::Player->Balance();
    const LevelsData& levels = Core::GameData->Levels;
    run->firstLevelUp = balance.Level == 0;
    run->goldBonus = EquipmentBonus(PerkType::BonusGold);
    run->reward =
        MatchReward::For(run->stats, Core::GameData->GameReward, run->goldBonus, EquipmentBonus(PerkType::BonusExp),
                         run->firstLevelUp ? levels.GetExpForLevel(1) : 0);
    run->reward.portalCrystals = GameCore::EarnedPortalCrystals;
    run->expBefore = {balance.Level, balance.Exp, levels.GetExpForLevel(balance.Level + 1)};

    Report(run->stats);
    // Its bar fills on the rewards screen, not over the victory pose.
    run->levelUp = Pay(run->reward, "simple_reward_arena", false);
    last = std::move(run);
}

bool RunReward::Pay(const MatchReward& amounts, std::string_view item, bool expShown) {
    PlayerData& player = *Core::Player;
    player.AddMoney(MoneyType::Soft, amounts.soft, "reward", item);
    const bool levelUp = player.AddExp(amounts.exp, expShown);
    Core::Achivements->AddMoney(amounts.soft);
    Core::Quests->Trigger(QuestType::q_earn_coins_in_game, amounts.soft);
    player.AddMoney(MoneyType::PortalCrystals, amounts.portalCrystals, "reward", item);
    // Neither the quiet period before a save, which waits for the match to be over, nor an ad in front of the game,
    // which stops it, stands between the player and the disk.
    player.SaveLocal();
    return levelUp;
}

}  // namespace Zorvane
