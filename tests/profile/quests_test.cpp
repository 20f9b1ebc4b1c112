/*
 * Drives the daily quests through a running lobby: which packs each level draws, when a pack is
 * replaced, how reports turn into progress, and when something waits to be claimed. The tests
 * share one player's progress, which the fixture passes to Core::Quests, so they change the clock,
 * the level or the entries and then read the same object. Tests that address quests by slot must
 * call UsePack first.
 */
#include <set>

#include "data/lookup.h"
#include "profile/quests_manager.h"
#include "support/lobby_test.h"

namespace Zorvane {
namespace {

using enum QuestType;

class Quests : public LobbyTest {
protected:
    static QuestsProgress& Progress() { return Player().QuestsProgress(); }
    static void Update() { Core::Quests->UpdateDailyQuests(Progress()); }

    // Makes these the whole catalogue and the current pack, in order.
    static void UsePack(std::vector<std::tuple<QuestType, int, int>> kindsTargetsAndPoints) {
        // The assignment yields the emptied catalogue list itself, so the pushes below change what
        // the game reads.
        auto& catalogue = Catalogue().DailyQuestsData.QuestsDaily = {};
        Progress().reset();
        // Ids start at 1, so the quest in slot 0 has id 1.
        for (int id = 1; const auto& [kind, target, points] : kindsTargetsAndPoints) {
            catalogue.push_back({{id, kind, target}, 0, 1000, points});
            Progress().Add(id++);
        }
        Update();
    }
};

TEST_F(Quests, EveryLevelDrawsItsOwnSetsOfSuitableQuests) {
    // The loop variable is the player's own level, which is how the draw gets to see it.
    for (int& level = Balance().Level; level <= 30; ++level) {
        std::set<QuestsManager::PointSet> drawn;
        for (int i = 0; i < 80; ++i) {
            QuestsManager::PointSet set{};
            std::set<QuestType> kinds;
            for (const int id : QuestsManager::getRandomPack()) {
                const DailyQuestData& quest = *Catalogue().GetDailyQuest(id);
                EXPECT_TRUE(kinds.insert(quest.questType).second);
                EXPECT_TRUE(quest.minLevel <= level && level <= quest.maxLevel);
                // Counts the pack's quests by point value, since a true comparison adds 1.
                for (size_t value = 0; value < set.size(); ++value)
                    set[value] += QuestsManager::kPointValues[value] == quest.progressPoints;
            }
            drawn.insert(set);
        }
        // Only the first sets of setsTypes are open: one at level 1, two at 5, four at 10, five
        // from 11.
        const int open = level < 2 ? 1 : level < 6 ? 2 : level < 11 ? 4 : 5;
        EXPECT_THAT(drawn, testing::UnorderedElementsAreArray(QuestsManager::setsTypes, open)) << level;
    }
}

TEST_F(Quests, APackLastsEightHoursOrUntilOneOfItsQuestsIsGone) {
    MoveClock(8 * kHour);
    Update();
    // A taken case marks the current pack, as a new one starts with none.
    Progress().takenCases = {0};
    MoveClock(8 * kHour - 1);
    Update();
    EXPECT_EQ(Progress().takenCases.size(), 1u);
    MoveClock(1);
    Update();
    EXPECT_TRUE(Progress().takenCases.empty());

    Progress().entries[2].id = 9999;
    EXPECT_FALSE(Core::Quests->HasActions());
    Update();
    EXPECT_EQ(Progress().TotalProgress(), 200);
}

TEST_F(Quests, ReportsAreSummedKeptAtTheirBestOrCountedOnce) {
    UsePack({{q_make_n_kills, 10, 20},
             {q_kill_in_the_first_n_seconds, 20, 20},
             {q_kill_with_n_different_weapons, 3, 20},
             {q_reach_level, 5, 20},
             {q_be_alive_n_seconds, 60, 20}});
    QuestsManager& quests = *Core::Quests;
    // 9 and 5 make 14, held at the target of 10.
    for (const int kills : {9, 5}) quests.Trigger(q_make_n_kills, kills);
    EXPECT_EQ(Progress().GetQuestNumber(0), 10);

    // The lowest second wins, and a report of 0 is kept as 1.
    for (const auto& [second, best] : {std::pair{25, 25}, {40, 25}, {12, 12}, {0, 1}}) {
        quests.Trigger(q_kill_in_the_first_n_seconds, second);
        EXPECT_EQ(Progress().GetQuestNumber(1), best);
        EXPECT_EQ(Progress().IsQuestDone(1), best <= 20);
    }

    for (const int weapon : {3, 3, 7}) quests.Trigger(q_kill_with_n_different_weapons, 1, weapon);
    EXPECT_EQ(Progress().GetQuestNumber(2), 2);

    quests.Trigger(q_reach_level, 3);
    quests.Trigger(q_be_alive_n_seconds, 60);
    // Level 3 of 5 is unfinished and falls back to 0, while the finished 60 seconds stay.
    quests.ResetOneGameQuests();
    EXPECT_EQ(Progress().GetQuestNumber(3), 0);
    EXPECT_TRUE(Progress().IsQuestDone(4));
}

TEST_F(Quests, ADoneQuestAndThenTheChestItsStarsOpenWaitToBeClaimed) {
    UsePack({{q_make_n_kills, 1, 80}, {q_make_n_hits, 1, 120}});
    EXPECT_FALSE(Core::Quests->HasActions());
    Core::Quests->Trigger(q_make_n_kills, 1);
    EXPECT_TRUE(Core::Quests->HasActions());
    EXPECT_FALSE(Progress().IsChestDue(0));
    // Stars count towards the chest only once the quest is claimed.
    Progress().SetTaken(0, true);
    EXPECT_TRUE(Core::Quests->HasActions());
    Progress().takenCases.push_back(0);
    EXPECT_FALSE(Core::Quests->HasActions());
}

}  // namespace
}  // namespace Zorvane
