#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "profile/player_data.h"
#include "support/game_test.h"
#include "ui/lobby/progress/ui_daily_bonus.h"
#include "ui/ui_core.h"

namespace Zorvane {

// The lobby, for tests of the screens of heroes, equipment and offers.
class CollectionTest : public GameTest {
protected:
    void SetUp() override {
        LaunchToLobby();
        Do("run 0.5");
        CloseDailyBonus();
        Balance().SoftMoney = Balance().HardMoney = Balance().PortalCrystals = 0;
    }

    static void CloseDailyBonus() { Core::UI->dailyBonus->Hide(); }
    static PlayerBalance& Balance() { return Core::Player->Balance(); }
    static PlayerEquipment& Equipment() { return Core::Player->Equipment(); }
    static SkinsUpgrades& Heroes() { return Core::Player->Skins(); }

    static bool Reads(std::string_view text) { return std::ranges::count(Canvases::VisibleTexts(), text) > 0; }

    // Lets the screen settle, checks that every label fits, and keeps a picture.
    void Look(std::string_view name, float seconds = 0.6f) {
        Do(fmt::format("run {}", seconds));
        GameTest::Look(name);
    }

    using ProfileChange = std::map<std::string, nlohmann::json>;

    // What differs between two states of the saved profile, by the path of each value: the new value, or null
    // where one is gone. The counters of changes, which move with every change, are left out.
    static ProfileChange Difference(const nlohmann::json& before, const nlohmann::json& after) {
        const nlohmann::json was = before.flatten(), is = after.flatten();
        ProfileChange change;
        for (const auto& [path, value] : is.items()) {
            if (!was.contains(path) || was[path] != value) change[path] = value;
        }
        for (const auto& [path, value] : was.items()) {
            // An empty list has a path of its own only while it is empty.
            if (!is.contains(path) && !value.empty()) change[path] = nullptr;
        }
        change.erase("/BalanceSave/v");
        change.erase("/Version");
        return change;
    }
    // The four numbers of an item that was added to the inventory at that place.
    static ProfileChange ItemAdded(int place, std::array<int, 4> numbers) {
        ProfileChange change;
        for (size_t i = 0; i < numbers.size(); ++i)
            change[fmt::format("/EquipmentSave/d/{}/{}", place, i)] = numbers[i];
        return change;
    }
    nlohmann::json Profile() { return Do("state")["profile"]; }
    // What a tap changes in the profile.
    ProfileChange ChangeOf(std::string_view path) {
        const nlohmann::json before = Profile();
        Tap(path);
        return Difference(before, Profile());
    }

    // Cancels once, which must change nothing, and then pays. Returns what the payment changed.
    ProfileChange CancelThenBuy(std::string_view button) {
        const nlohmann::json before = Profile();
        Tap(button);
        Tap("Store/cancel");
        Do("run 0.2");
        EXPECT_EQ(Profile(), before);
        Tap(button);
        Tap("Store/buy");
        Do("run 0.2");
        ProfileChange change = Difference(before, Profile());
        EXPECT_EQ(change.erase("/BalanceSave/s/l"), 1) << "the time of the purchase";
        EXPECT_EQ(std::erase_if(change, [](const auto& entry) { return entry.first.starts_with("/BalanceSave/s/o/"); }),
                  1)
            << "the store's id of the sale";
        return change;
    }
    // A product's record in the profile, as the store names it.
    static std::string Recorded(std::string_view product) { return fmt::format("zorvane.{}", product); }

    // Closes the reward pop-up and says how many rewards it showed.
    int CountRewards() {
        int count = 0;
        for (Do("run 0.1"); IsShown("UIRewardPopup"); ++count) Tap("UIRewardPopup/okBtn");
        return count;
    }
};

}  // namespace Zorvane
