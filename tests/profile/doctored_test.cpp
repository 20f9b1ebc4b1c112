/*
 * Launches the game on a data folder in which the save, the backend's rows or another file has
 * been altered, and checks that it still gets as far as a match and logs no error but those that
 * name the damage. Each row of the table in the test is one case: a first launch makes a healthy
 * profile, `Doctor` edits it while the game is closed, a second launch reads it, the row's `check`
 * looks at the outcome and `PlayOn` plays. The functions before the fixture build the `plant` step
 * of a row, which runs last of the edits.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include <sys/stat.h>

#include "core/build_settings.h"
#include "core/local_settings.h"
#include "core/string_cipher.h"
#include "data/game_settings.h"
#include "engine/base/json_input.h"
#include "engine/scene/node.h"
#include "engine/system/device.h"
#include "engine/system/files.h"
#include "platform/embedded/database.h"
#include "profile/miner_manager.h"
#include "profile/profile_file.h"
#include "profile/profile_json.h"
#include "services/time_manager.h"
#include "support/lobby_journey.h"
#include "ui/lobby/progress/ui_trophy_road.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A save or a backend copy that someone has edited, and what the game must make of it.
struct Damage {
    // Also the name under which a failure is traced and the watchdog runs.
    const char* name;
    // Merged as a JSON merge patch: records are merged key by key, while a list replaces the
    // stored one whole. So {"su": {"p": 99}} changes `p` and keeps the rest of `su`, and {"ss":
    // []} leaves no hero. A null directly under a key would remove that key, which is why the
    // nulls in the table stand inside lists, where they are kept.
    json balance = json::object();    // merged into the stored balance
    json equipment = json::object();  // merged into the stored inventory
    // Where the damage lies: in the file, in a newer copy on the backend, or in the backend's rows (SQL, with ?1 the
    // player's account).
    enum class In { File, BackendCopy, BackendRows } in = In::File;
    // Runs after the edits whatever `in` says, so a row can damage the file and the backend
    // together. Empty means that there is nothing to run.
    const char* sql = "";
    // Anything else done to the data folder after the edits above, just before the launch.
    std::function<void(const std::filesystem::path&)> plant = [](const std::filesystem::path&) {};
    const char* error = nullptr;  // what every error logged names; without it, none may be
    std::function<void(PlayerData&)> check = [](PlayerData&) {};
};

// A list inside a list, and so on, far deeper than the stack can follow, in a few hundred kilobytes.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Writes `number` in place of each "#n" in the stored profile: a number as a hand or another program may write it,
// which no JSON value here can hold.
std::function<void(const std::filesystem::path&)> Spelled(std::string number) {
    // The number is moved into the function because that runs much later, when the row is planted.
    return [number = std::move(number)](const std::filesystem::path& folder) {
        const std::string passPhrase = BuildSettings::Get().savePassPhrase;
        // The work is done on the text and not on parsed JSON: parsing and writing again would
        // change the spelling, and a number such as 1e400 does not parse into a value at all.
        std::string stored = StringCipher::Decrypt(ReadFile(folder / "zodidi").value(), passPhrase);
        for (size_t at = stored.find(R"("#n")"); at != stored.npos; at = stored.find(R"("#n")", at)) {
            // The four characters replaced are #n and its two quotes, so "sm":"#n" becomes
            // "sm":1.5 with the number bare. The search goes on from the same place, which ends
            // because no number put in contains the mark itself.
            stored.replace(at, 4, number);
        }
        // The write reports a failure by a value that tests as true, hence the ASSERT_FALSE here
        // and in the other places.
        ASSERT_FALSE(WriteFileAtomically(folder / "zodidi", StringCipher::Encrypt(stored, passPhrase)));
    };
}

// An object of as many keys as a newer build might write, each with a whole number.
json Wide(size_t keys) {
    json wide = json::object();
    for (size_t key = 0; key < keys; ++key) wide[fmt::format("w{}", key)] = key;
    return wide;
}

// As many such keys as a save may hold and still be read, with room for the rest of the profile.
size_t MostWideKeys() {
    // What one key adds to an object: {"w99999":99999} has 16 characters, less two braces and plus
    // one comma, which makes 15. Keys with a shorter number take less, so the result errs on the
    // small side as long as there are no more than 100,000 keys.
    const size_t perKey = json{{"w99999", 99999}}.dump().size() - 1;
    // Enciphering turns three bytes into four, so three quarters of the limit is left for plain
    // text, and 4096 bytes of that go to the rest of the profile. A limit of 1,500,000, say, would
    // give (1,125,000 - 4,096) / 15 = 74,726 keys.
    return (ProfileFile::kMostBytesToRead / 4 * 3 - 4096) / perKey;
}

// Those keys of an object.
json WideKeysOf(const json& object) {
    json wide = json::object();
    for (const auto& [key, value] : object.items()) {
        // Goes by the first letter alone, so a key of the profile's own that began with w in the
        // same object would be taken along and spoil the comparison.
        if (key.starts_with('w')) wide[key] = value;
    }
    return wide;
}

// Keys added at the top of the save.
std::function<void(const std::filesystem::path&)> AtTop(json keys) {
    return [keys = std::move(keys)](const std::filesystem::path& folder) {
        const std::string passPhrase = BuildSettings::Get().savePassPhrase;
        json stored = json::parse(StringCipher::Decrypt(ReadFile(folder / "zodidi").value(), passPhrase));
        // Replaces a key that is there already instead of merging into it, so this serves for
        // damage to a known key, such as a number for PlayerName, as well as for adding unknown
        // ones.
        stored.update(keys);
        ASSERT_FALSE(WriteFileAtomically(folder / "zodidi", StringCipher::Encrypt(stored.dump(), passPhrase)));
    };
}

// A pipe in a file's place: whatever opens it to read or to write waits for the other end, unless it looks first.
std::function<void(const std::filesystem::path&)> Pipe(const char* name) {
    return [=](const std::filesystem::path& folder) {
        // mkfifo fails if the name is taken, so the file goes first. Removing a file that does not
        // exist is no error, which lets a row name one that has not been made yet.
        std::filesystem::remove(folder / name);
        ASSERT_EQ(mkfifo((folder / name).c_str(), 0600), 0);
    };
}

// Takes a std::string so that the bytes may include a zero, at which a C string would end, and
// writes in binary mode so that they arrive unaltered.
std::function<void(const std::filesystem::path&)> DeviceId(std::string bytes) {
    return [=](const std::filesystem::path& folder) { std::ofstream(folder / "device-id", std::ios::binary) << bytes; };
}

// Every file that the game keeps in its data folder, and those that SQLite keeps beside its own.
constexpr const char* kGameFiles[] = {
    "zodidi",          "settings.json",      "device-id",          "lock",
    "analytics.jsonl", "revenue.jsonl",      "attribution.jsonl",  "device.jsonl",
    "backend.sqlite",  "backend.sqlite-wal", "backend.sqlite-shm", "backend.sqlite-journal"};

// Each file in the folder: its mode, its size and a hash of what it holds.
std::map<std::string, std::string> Listing(const std::filesystem::path& folder) {
    // Two listings are equal only if no file was added, removed, rewritten or given another mode
    // in between. The hash need not be the same from one run of the program to the next, since
    // both listings are made in the same one.
    std::map<std::string, std::string> listing;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        struct stat status {};
        // lstat describes the entry itself; stat would follow a link and report on its target.
        EXPECT_EQ(lstat(entry.path().c_str(), &status), 0);
        // A file that cannot be read is listed as "?", so it still takes part in the comparison.
        const std::string content = ReadFile(entry.path()).value_or("?");
        listing[entry.path().filename().string()] =
            fmt::format("{:o} {} {:x}", status.st_mode & 07777, content.size(), std::hash<std::string>()(content));
    }
    return listing;
}

class DoctoredSave : public LobbyJourney {
protected:
    // Left empty so that nothing set up by the base class comes before the test: each row empties
    // the folder and launches for itself.
    void SetUp() override {}

    // The profile as the file holds it.
    json Stored() { return json::parse(StringCipher::Decrypt(ReadFile(data.path / "zodidi").value(), PassPhrase())); }
    static std::string PassPhrase() { return BuildSettings::Get().savePassPhrase; }

    // Needs a folder in which the game has run and been closed: it reads the stored save and the
    // one account that the launch made, and at(0) throws if there is none.
    void Doctor(const Damage& damage) {
        const std::string passPhrase = PassPhrase();
        json stored = Stored();
        // A reference into `stored`, so the merge below edits the profile that is written back.
        json& balance = stored["BalanceSave"];
        balance.merge_patch(damage.balance);
        stored["EquipmentSave"].merge_patch(damage.equipment);

        {
            // The block closes the database before `plant` runs, since that step may open the same
            // file, or put a pipe or a link in its place.
            Platform::Database backend(data.path / "backend.sqlite");
            const int64_t account = backend.Run("SELECT id FROM accounts").at(0).Number(0).value();
            if (damage.in == Damage::In::BackendCopy) {
                json copy = balance;
                // The copy is made 100 versions newer than the save, 7 becoming 107, so that the
                // launch prefers it. In this case the save file is not written, so the edits can
                // reach the game through the backend alone.
                copy["v"] = balance["v"].get<int64_t>() + 100;
                backend.Run("REPLACE INTO user_data VALUES (?, 'Balance', ?)", {account, copy.dump()});
                backend.Run("REPLACE INTO user_data VALUES (?, 'Equipment', ?)",
                            {account, stored["EquipmentSave"].dump()});
            } else if (damage.in == Damage::In::File) {
                data.Write("zodidi", StringCipher::Encrypt(stored.dump(), passPhrase));
            }
            if (*damage.sql) backend.Run(damage.sql, {account});
        }
        // Comes last because it may build on the edits above: `Spelled` looks for its mark in the
        // save that was just written.
        damage.plant(data.path);
    }

    // What a player does first: a summon at the portal, a look at the lobby's screens, and a match.
    void PlayOn() {
        // Exactly the price of one summon, so the balance must be 0 afterwards. Setting it here
        // also makes this step independent of the money that the damaged profile was left with.
        Balance().PortalCrystals = 10;
        Core::UI->SetState(UIState::Portal);
        Tap("UISkinsPortal/commonCallBtn");
        Tap("UISkinsPortal/commonCard");
        EXPECT_EQ(Balance().PortalCrystals, 0);
        Tap("UISkinsPortal/commonClose");
        Core::UI->SetState(UIState::Lobby);

        for (const char* screen : {"UILobby/btnTrophy", "UILobby/btnQuests", "UILobby/btnSpellbook"}) {
            Tap(screen);
            Do("run 0.5");
            GoBack();
        }
        Tap("UILobby/btnLeaderboards");
        Tap("UILeaderboards/totalBtn");
        Do("run 1");
        GoBack();

        Tap("UILobby/btnPlay");
        Tap("UIGameWorlds/world1");
        // Goes on for three seconds after the match has begun, so that an error raised by the
        // first moments of play is logged before the row's errors are counted.
        Do("until uiState Game 10\nrun 3");
        EXPECT_EQ(Do("state")["match"]["state"], "Game");
    }
};

TEST_F(DoctoredSave, EachReachesAMatchWithNoErrorButThoseThatNameTheDamage) {
    using In = Damage::In;
    namespace fs = std::filesystem;
    // 100,000 lists are 200,000 characters, so it is the depth that stops the reading and not the
    // size.
    const std::string deep = Nested(100'000);
    // Kept in a variable of its own because the row holds no more than a pointer to the text. The
    // version 999999 makes the copy newer than the save, so a version below that in the check
    // shows that the copy was not taken.
    const std::string deepCopy =
        fmt::format("REPLACE INTO user_data VALUES (?1, 'Balance', '{{\"v\":999999,\"x\":{}}}')", deep);
    // A file that cannot be used is not deleted but renamed with .damaged1 at its end, and this
    // checks that the launch did so.
    const auto setAside = [](const char* name) {
        return
            [name](PlayerData&) { EXPECT_TRUE(fs::exists(Device.dataDir / fmt::format("{}.damaged1", name))) << name; };
    };
    // What a newer version may have written: a weapon, an armour and a ring that this one lacks, an item of no type,
    // and one of a type that it does not know. Only the weapon of the catalogue, and the armour that the game gives for
    // want of one, may be worn; the others stay as they are, save after save.
    const json unknownItems = {{1, 999, 0, 0}, {2, 999, 2, 0}, {3, 999, 1, 0}, {4, 5, 3, 0}, {6, 2, 7, 4}};
    json newerInventory = unknownItems;
    // Item 5, a weapon of the catalogue, goes in at its place in the order of the ids. The row has
    // the slots point at unknown items, so the game must choose this weapon by itself.
    newerInventory.insert(newerInventory.begin() + 4, json::array({5, 1, 0, 0}));
    const auto keepsUnknownItems = [&](PlayerData&) {
        // The second round reads what the first one wrote, which would show a loss that happens in
        // saving. The player is fetched again in each round, since a launch stands between them.
        for (int launch = 0; launch < 2; ++launch) {
            const PlayerEquipment& equipment = Player().Equipment();
            // This is the weapon's number in the catalogue and not its item id, which is 5. The
            // armour given by the game takes the next id after 6, hence 7, and these two are the
            // known items counted below.
            EXPECT_EQ(Player().CurrentWeapon(), 1);
            EXPECT_EQ(equipment.GetItem(PlayerEquipSlotType::armor)->i, 7);
            EXPECT_FALSE(equipment.GetItem(PlayerEquipSlotType::ring1));
            EXPECT_EQ(std::ranges::distance(equipment.KnownItems()), 2);
            Player().FlushLocal();
            for (const json& row : unknownItems) EXPECT_THAT(Stored()["EquipmentSave"]["d"], Contains(row));
            Quit();
            LaunchToLobby();
        }
    };
    // One unknown key at the top of the balance, one inside the known record `t` and one in the
    // inventory, since each level has to keep its own.
    const json newerBalance = {{"zz", {{"deep", 1}}}, {"t", {{"t9", 5}}}}, newerEquipment = {{"am", 4}};
    const auto keepsNewerKeys = [&](PlayerData& player) {
        player.FlushLocal();
        json stored = Stored();
        EXPECT_EQ(stored["BalanceSave"]["zz"], newerBalance["zz"]);
        EXPECT_EQ(stored["BalanceSave"]["t"]["t9"], 5);
        EXPECT_EQ(stored["EquipmentSave"]["am"], 4);
    };
    // Each file a second name of another outside the folder, with what it holds and its mode.
    const TemporaryFolder outside;
    // Filled by the row's `plant` and compared in its `check`; both capture it by reference, so it
    // has to outlive the table.
    std::map<std::string, std::string> outsideBefore;
    // The id that a launch makes in place of a damaged one is kept, and so is the account that it names.
    const auto keepsANewDeviceId = [&](PlayerData&) {
        // Opens the backend's file directly, so it is called between Quit and the next launch.
        const auto accounts = [&] {
            return Platform::Database(data.path / "backend.sqlite").Run("SELECT id FROM accounts");
        };
        EXPECT_TRUE(fs::exists(data.path / "device-id.damaged1"));
        const std::string id = Device.UniqueId();
        EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
        Quit();
        // If the next launch made up another id, it would register a second account and the count
        // would grow.
        const size_t known = accounts().size();
        LaunchToLobby();
        EXPECT_EQ(Device.UniqueId(), id);
        Quit();
        EXPECT_EQ(ReadFile(data.path / "device-id"), id);
        EXPECT_EQ(accounts().size(), known);
        LaunchToLobby();
    };
    json manyItems = json::array();
    // The second element runs through the catalogue from 1 to 15 and starts over: item 14 gets 15,
    // item 15 gets 1.
    for (int i = 1; i <= 50'000; ++i) manyItems.push_back({i, i % 15 + 1, 0, 0});
    // A number of the wrong kind, or a value of the wrong type, in a count, in a list of ids and in a row of the
    // inventory, and what each reads as. A value of the wrong type costs itself alone, and a save holds more.
    const auto wrongNumber = [](const char* name, const char* number, int64_t coins, int id, int points) {
        // The same number goes into three places that read it differently, so each call gives
        // three expected values. The 42 beside the damaged count shows that its neighbour
        // survives, and the leading 1 in the list does the same for the arenas.
        return Damage{.name = name,
                      .balance = {{"sm", "#n"}, {"hm", 42}, {"a", {1, "#n"}}},
                      .equipment = {{"d", {{1, 1, 0, "#n"}}}, {"w", 1}, {"n", 1}},
                      .plant = Spelled(number),
                      .error = "The profile",
                      .check = [=](PlayerData& player) {
                          EXPECT_EQ(player.Balance().SoftMoney, coins);
                          EXPECT_EQ(player.Balance().HardMoney, 42);
                          EXPECT_THAT(player.Balance().completeAranas, ElementsAre(1, id));
                          EXPECT_EQ(player.Equipment().GetItem(PlayerEquipSlotType::weapon)->p, points);
                      }};
    };
    // Where a number is too large for its field, the field takes the most that it accepts: this
    // many coins, the largest int for an id, and a million points for an item.
    constexpr int64_t kMostCoins = 1'000'000'000'000'000'000;
    constexpr int kMostPoints = 1'000'000, kLastId = std::numeric_limits<int>::max();
    // A value that is no number at all keeps its place in a list of ids as the least int, whereas
    // a count or an item's points read as 0.
    constexpr int kNoId = std::numeric_limits<int>::min();
    // A copy that would make a save that no launch reads is left on the backend, and the next launch reads the save.
    const auto refusedAndReadAgain = [&](int64_t copyVersion) {
        return [&, copyVersion](PlayerData& player) {
            // A version below the copy's shows that the copy was not taken. Rows edited by
            // `Doctor` pass 100, since their copy is the save's version plus 100; a row that
            // writes its own copy passes the version given there.
            EXPECT_LT(player.Version(), copyVersion);
            player.FlushLocal();
            Quit();
            LaunchToLobby();
            EXPECT_FALSE(fs::exists(Device.dataDir / "zodidi.damaged1"));
            EXPECT_LT(Player().Version(), copyVersion);
        };
    };
    json deepest = json::array();
    // Ends one level short of the bound. The balance around it adds the last level allowed, so the
    // copy can be read by itself, but in the save it would lie one deeper again, inside
    // BalanceSave. With a bound of 10 that is 9 lists, 10 levels in the copy and 11 in the save.
    for (int level = 2; level < kDeepestJson; ++level) deepest = json::array({deepest});
    const auto keepsItemsPastTheBound = [&](PlayerData&) {
        for (int launch = 0; launch < 2; ++launch) {
            // With the armour that the game gives, since they are all weapons; the one given before lies past the
            // bound.
            const PlayerEquipment& equipment = Player().Equipment();
            EXPECT_EQ(equipment.itemsData.size(), ProfileJson::kLongestList + 1);
            // The first launch gives an armour with an id above 50,000. The second does not see
            // that one and gives another, whose id must be above 50,001.
            EXPECT_GT(equipment.GetItem(PlayerEquipSlotType::armor)->i, 50'000 + launch);
            Player().FlushLocal();
            const json stored = Stored()["EquipmentSave"]["d"];
            // The iterators below count back from the end, so the list has to be long enough
            // before they are formed.
            ASSERT_GT(stored.size(), 50'000u);
            const auto past = static_cast<std::ptrdiff_t>(ProfileJson::kLongestList);
            // Compared from the end, because the armour given is stored after the items that were
            // read and before those that were not. However many are put in there, the last rows
            // remain the original ones past the bound.
            EXPECT_EQ(json(stored.end() - (50'000 - past), stored.end()),
                      json(manyItems.begin() + past, manyItems.end()));
            Quit();
            LaunchToLobby();
        }
    };
    // A save as wide as it may be and be read, and a copy on the backend as wide: each is read in time, holds up no
    // frame, and keeps the keys. The money shows that the profile was read, and not lost.
    const json wide = Wide(MostWideKeys());
    json wideBalance = wide;
    wideBalance["sm"] = 4321;
    const auto readsWide = [&](std::function<json(const json& stored)> where) {
        return [&, where](PlayerData& player) {
            // Taken before anything else, so that the longest frame is one of the launch and not
            // of the checks that follow.
            const float longestMs = Do("timing")["maxMs"];
            // A build with sanitizers runs much slower, so the time is not held against it.
            if (!kSanitized) {
                EXPECT_LT(longestMs, 250);
            }
            EXPECT_EQ(player.Balance().SoftMoney, 4321);
            player.FlushLocal();
            EXPECT_EQ(WideKeysOf(where(Stored())), wide);
        };
    };
    const auto balanceOf = [](const json& stored) { return stored["BalanceSave"]; };
    const json newerTop = {{"zt", {{"deep", {1, 2}}}}, {"Zz", "text"}};
    const json longerRows = {{1, 1, 0, 0, "newer", {{"x", 1}}}, {2, 2, 0, 3, {5}}};
    // Runs the check after each of two launches: the first shows that the save was written without
    // loss, the second that reading it back and writing it again loses nothing either.
    const auto keepsAsStored = [&](std::function<void(const json& stored)> check) {
        return [&, check](PlayerData&) {
            for (int launch = 0; launch < 2; ++launch) {
                Player().FlushLocal();
                check(Stored());
                Quit();
                LaunchToLobby();
            }
        };
    };
    // Fills the list up to the bound with "none", so the two entries added after it are exactly
    // the ones that are not read and yet have to be kept.
    json purchases(ProfileJson::kLongestList, "none");
    purchases.push_back("kept 1");
    purchases.push_back("kept 2");
    // The clock counts in ticks, so a day is its seconds times the ticks in each. The stamp lies
    // 1,825 days after the time at which the test's clock starts.
    const int64_t day = 24 * 3600 * Clock::kTicksPerSecond, inFiveYears = config.utcTicks + 5 * 365 * day;
    // The rows do not depend on one another, since each starts in an emptied folder. A check that
    // quits must launch again before it returns, because play goes on from there, and it must then
    // ask for Player() anew instead of using its argument.
    const Damage damages[] = {
        {.name = "a league past the last",
         .balance = {{"l", 3}},
         .error = "league",
         .check = [](PlayerData& player) { EXPECT_EQ(player.Balance().currentLeague, 2); }},
        {.name = "no hero at all",
         .balance = {{"ss", json::array()}, {"cs", 4}, {"su", {{"p", 99}}}},
         .error = "hero",
         .check = [](PlayerData& player) { EXPECT_THAT(player.Balance().Skins, ElementsAre(1)); }},
        {.name = "only heroes that are not in the game",
         .balance = {{"ss", {77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92}},
                     {"cs", 77},
                     {"su", {{"p", 99}}}},
         .error = "hero",
         .check =
             [](PlayerData& player) {
                 // None of the sixteen ids is in the game, so hero 1 is given and worn. The length
                 // of the list must not pass for sixteen heroes owned.
                 EXPECT_EQ(player.CurrentSkin(), 1);
                 EXPECT_EQ(player.OwnedSkinsNumber(), 1);
                 EXPECT_FALSE(player.HasAllSkins());
             }},
        {.name = "a null among the heroes' levels",
         .balance = {{"ss", {1, 4}},
                     {"su", {{"p", 99}, {"i", {1, nullptr, 4}}, {"l", {5, 7, 9}}, {"c", {1, 2, nullptr}}}}},
         .check =
             [](PlayerData& player) {
                 // The lists belong together by position. Hero 4 is third in `i`, so its level is
                 // the third in `l`, 9, and its cards are the null, which reads as 0. Dropping the
                 // null from `i` alone would shift hero 4 to level 7.
                 EXPECT_EQ(player.Skins().GetSkinLevel(4), 9);
                 EXPECT_EQ(player.Skins().GetCardsNumber(4), 0);
             }},
        {.name = "a null in the spell book",
         .balance = {{"sb", {{"b", {nullptr, "fireball"}}, {"k", {nullptr, 120}}, {"r", {3, nullptr}}}}},
         .check = [](PlayerData& player) { EXPECT_EQ(player.Balance().SpellBook.GetKills("fireball"), 120); }},
        {.name = "a null item",
         .equipment = {{"d", {nullptr, {7, 1, 0, 3}}}, {"w", 7}, {"n", 7}},
         .check = [](PlayerData& player) { EXPECT_EQ(player.CurrentWeapon(), 1); }},
        {.name = "the last item id at the limit",
         .equipment = {{"n", 2147483647}},
         .error = "item",
         .check =
             [](PlayerData& player) {
                 // A new item needs an id above the last one, and no int is above 2147483647. The
                 // check can hold only if the launch has brought `n` down from there.
                 const int before = player.Equipment().n;
                 EXPECT_GT(player.Equipment().AddWeapon(2).i, before);
             }},
        {.name = "items that this version does not know",
         .equipment = {{"d", newerInventory}, {"w", 1}, {"a", 2}, {"r1", 3}, {"r2", 4}, {"n", 6}},
         .check = keepsUnknownItems},
        {.name = "sums at the limit",
         .balance = {{"sm", 9223372036854775807}},
         .error = "coins",
         .check =
             [](PlayerData& player) {
                 // One coin more than the stored sum would already overflow a signed 64-bit
                 // number, so the addition has to stop at a bound to leave the sum positive.
                 player.AddMoney(MoneyType::Soft, 100, "test", "test");
                 EXPECT_GT(player.Balance().SoftMoney, 0);
             }},
        {.name = "a copy on the backend with a league past the last",
         .balance = {{"l", 7}},
         .in = In::BackendCopy,
         .error = "league"},
        {.name = "a copy on the backend without heroes",
         .balance = {{"ss", json::array()}, {"su", {{"p", 99}}}},
         .in = In::BackendCopy,
         .error = "hero"},
        {.name = "a null in the backend's user data",
         .in = In::BackendRows,
         .sql = "REPLACE INTO user_data VALUES (?1, 'Balance', NULL)",
         .error = "Balance"},
        {.name = "a blob in the backend's user data",
         .in = In::BackendRows,
         .sql = "REPLACE INTO user_data VALUES (?1, 'Equipment', x'00ff')",
         .error = "Equipment"},
        {.name = "text in a score",
         .in = In::BackendRows,
         .sql = "INSERT INTO scores VALUES (?1, 'Kills', 0, 'plenty')",
         .error = "left out"},
        {.name = "a save that nests deeper than the stack can follow",
         .plant =
             [&](const fs::path& folder) {
                 const std::string passPhrase = BuildSettings::Get().savePassPhrase;
                 std::string stored = StringCipher::Decrypt(ReadFile(folder / "zodidi").value(), passPhrase);
                 // Put in as text right behind the opening brace, so the save is still well-formed
                 // JSON and nothing but its depth is wrong.
                 stored.insert(1, fmt::format(R"("deep":{},)", deep));
                 EXPECT_FALSE(WriteFileAtomically(folder / "zodidi", StringCipher::Encrypt(stored, passPhrase)));
             },
         .error = "deeper",
         .check = setAside("zodidi")},
        {.name = "a copy on the backend that nests as deep",
         .in = In::BackendRows,
         .sql = deepCopy.c_str(),
         .error = "deeper",
         .check = [](PlayerData& player) { EXPECT_LT(player.Version(), 999999); }},
        {.name = "device settings of ten megabytes",
         .plant =
             [](const fs::path& folder) {
                 EXPECT_FALSE(WriteFileAtomically(
                     folder / "settings.json", fmt::format(R"({{"Sound":0,"x":"{}"}})", std::string(10 << 20, ' '))));
             },
         .check = setAside("settings.json")},
        {.name = "device settings that nest as deep",
         .plant =
             [&](const fs::path& folder) {
                 EXPECT_FALSE(
                     WriteFileAtomically(folder / "settings.json", fmt::format(R"({{"Sound":0,"deep":{}}})", deep)));
             },
         .check = setAside("settings.json")},
        {.name = "a rival's name of 800 000 characters on the leaderboard",
         .plant =
             [](const std::filesystem::path& folder) {
                 Platform::Database backend(folder / "backend.sqlite");
                 // The blob's hex form is 1,600,000 zeros, and each pair of them becomes one
                 // letter of two bytes in UTF-8. The row has no check of its own: `PlayOn` opens
                 // the leaderboards, where this account has a score.
                 backend.Run(
                     "INSERT INTO accounts VALUES (99, 'another device',"
                     " replace(hex(zeroblob(800000)), '00', 'Ж'), 'RU', 0)");
                 backend.Run("INSERT INTO scores VALUES (99, 'Kills', 0, 1000)");
             },
         .error = "name"},
        {.name = "a name of two lines and 100 000 characters in the profile",
         .plant =
             [](const std::filesystem::path& folder) {
                 const std::string passPhrase = BuildSettings::Get().savePassPhrase;
                 json stored = json::parse(StringCipher::Decrypt(ReadFile(folder / "zodidi").value(), passPhrase));
                 // The line break is dropped and the rest is cut to 24 characters, which leaves
                 // Ann and 21 of the W.
                 stored["PlayerName"] = "Ann\n" + std::string(100'000, 'W');
                 ASSERT_FALSE(WriteFileAtomically(folder / "zodidi", StringCipher::Encrypt(stored.dump(), passPhrase)));
             },
         .error = "name",
         .check = [](PlayerData& player) { EXPECT_EQ(player.PlayerName, "Ann" + std::string(21, 'W')); }},
        {.name = "a name in a newer copy on the backend that is not valid text",
         .in = In::BackendCopy,
         .sql = "REPLACE INTO user_data VALUES (?1, 'PlayerName', 'Ann' || char(9) || 'Lee' || x'ff' || '😀')",
         .error = "name",
         .check = [](PlayerData& player) { EXPECT_EQ(player.PlayerName, "AnnLee?😀"); }},
        {.name = "a pipe for the device settings", .plant = Pipe("settings.json"), .check = setAside("settings.json")},
        {.name = "a pipe for the device id",
         .plant = Pipe("device-id"),
         .error = "device-id",
         .check = keepsANewDeviceId},
        {.name = "a device id of five kilobytes",
         .plant = DeviceId(std::string(5 << 10, '7')),
         .error = "device-id",
         .check = keepsANewDeviceId},
        {.name = "a device id of binary bytes",
         .plant = DeviceId(std::string("\x00\xff\x1b\x80id", 6)),
         .error = "device-id",
         .check = keepsANewDeviceId},
        {.name = "links to files outside the folder in place of every file of the game, one of them a hard link",
         .plant =
             [&](const fs::path& folder) {
                 for (const char* name : kGameFiles) {
                     const std::string target = (outside.path / name).string();
                     // A file that the first launch did not make gets its target's path as
                     // content, so every link leads to an existing file that holds something.
                     std::ofstream(target, std::ios::binary) << ReadFile(folder / name).value_or(target);
                     // Gives each target a known mode, so that a launch that changed the mode
                     // through a link would show in the listing.
                     ASSERT_EQ(chmod(target.c_str(), 0644), 0);
                     fs::remove(folder / name);
                     if (name == std::string_view("revenue.jsonl")) {
                         // A hard link does not look like a link: it is a regular file that has a
                         // second name, so asking whether the entry is a symbolic link would not
                         // find it.
                         fs::create_hard_link(target, folder / name);
                     } else {
                         fs::create_symlink(target, folder / name);
                     }
                 }
                 // Taken when all the targets are in place and before the launch that must leave
                 // them alone.
                 outsideBefore = Listing(outside.path);
             },
         .error = "link",
         .check =
             [&](PlayerData&) {
                 const std::string id = Device.UniqueId();
                 Quit();
                 // Compared after the game has quit, so that what it writes on closing is covered
                 // too.
                 EXPECT_EQ(Listing(outside.path), outsideBefore);
                 for (const char* name : {"zodidi", "settings.json", "device-id", "analytics.jsonl", "revenue.jsonl",
                                          "backend.sqlite", "lock"}) {
                     // symlink_status looks at the entry itself. The link is moved aside as it is,
                     // and the check must not depend on what it leads to.
                     EXPECT_TRUE(fs::exists(fs::symlink_status(data.path / fmt::format("{}.damaged1", name)))) << name;
                 }
                 for (const char* name :
                      {"settings.json", "device-id", "analytics.jsonl", "revenue.jsonl", "backend.sqlite", "lock"}) {
                     // In place of the links there must be files of the folder's own; through a
                     // link this test would be met by the target.
                     EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data.path / name))) << name;
                 }
                 LaunchToLobby();
                 EXPECT_EQ(Device.UniqueId(), id);
             }},
        {.name = "a pipe for the analytics journal", .plant = Pipe("analytics.jsonl"), .error = "analytics.jsonl"},
        {.name = "a pipe for the revenue journal", .plant = Pipe("revenue.jsonl"), .error = "revenue.jsonl"},
        {.name = "a pipe for the profile", .plant = Pipe("zodidi"), .error = "profile", .check = setAside("zodidi")},
        {.name = "a pipe for the backend's file", .plant = Pipe("backend.sqlite"), .error = "backend.sqlite"},
        {.name = "a copy on the backend with items that this version does not know",
         .equipment = {{"d", newerInventory}, {"w", 1}, {"a", 2}, {"r1", 3}, {"r2", 4}, {"n", 6}},
         .in = In::BackendCopy,
         .check = keepsUnknownItems},
        {.name = "the version at its limit, and an older copy on the backend",
         .balance = {{"v", 9223372036854775807}},
         .sql = R"(REPLACE INTO user_data VALUES (?1, 'Balance', '{"v": 5, "sm": 777}'))",
         .error = "version",
         .check =
             [&](PlayerData&) {
                 for (int launch = 0; launch < 2; ++launch) {
                     // The version stays at the last one allowed and does not wrap around, for a
                     // wrapped version would be lower than the copy's 5 and let its 777 coins in.
                     EXPECT_EQ(Player().Version(), PlayerBalance::kLastVersion);
                     EXPECT_NE(Balance().SoftMoney, 777);
                     Quit();
                     LaunchToLobby();
                 }
             }},
        {.name = "whole numbers too wide for their fields",
         .balance = {{"lv", 4294967301}, {"cs", 4294967301}, {"q", {{"c", {4294967296}}}}},
         .error = "out of range",
         .check =
             [](PlayerData& player) {
                 // Cut down to 32 bits, 4294967301 would be 5, since it is 2^32 + 5, and
                 // 4294967296 would be 0. So level 5, hero 5 or a taken chest 0 would show that
                 // the number had been cut instead of refused.
                 EXPECT_NE(player.Balance().Level, 5);
                 EXPECT_EQ(player.CurrentSkin(), 1);
                 EXPECT_FALSE(player.QuestsProgress().IsChestTaken(0));
             }},
        {.name = "an inventory far larger than play can make, in a copy on the backend",
         .equipment = {{"d", manyItems}, {"n", 50'000}},
         .in = In::BackendCopy,
         .error = "more than the game can make",
         .check = keepsItemsPastTheBound},
        {.name = "a copy on the backend far larger than any profile",
         .in = In::BackendRows,
         .sql = "REPLACE INTO user_data VALUES (?1, 'Balance',"
                " '{\"v\":999999,\"x\":\"' || hex(zeroblob(2000000)) || '\"}')",
         .error = "bytes",
         .check = [](PlayerData& player) { EXPECT_LT(player.Version(), 999999); }},
        {.name = "nulls among the heroes and the taken chests",
         .balance = {{"ss", {1, nullptr, 4}}, {"q", {{"c", {nullptr}}}}},
         .check =
             [&](PlayerData& player) {
                 // A null must not be read as 0, which would make it hero 0 or the first chest.
                 // The heroes owned are 1 and 4.
                 EXPECT_FALSE(player.HasSkin(0));
                 EXPECT_EQ(player.OwnedSkinsNumber(), 2);
                 EXPECT_FALSE(player.QuestsProgress().IsChestTaken(0));
                 player.FlushLocal();
                 // What cannot be used is still written back in its place.
                 EXPECT_EQ(Stored()["BalanceSave"]["ss"], json({1, nullptr, 4}));
             }},
        {.name = "keys that this version does not know",
         .balance = newerBalance,
         .equipment = newerEquipment,
         .check = keepsNewerKeys},
        {.name = "a copy on the backend with keys that this version does not know",
         .balance = newerBalance,
         .equipment = newerEquipment,
         .in = In::BackendCopy,
         .check = keepsNewerKeys},
        {.name = "a miner's run that began at the least whole number",
         .balance = {{"h", std::numeric_limits<int64_t>::min()}},
         .error = "miner",
         .check = [](PlayerData&) { EXPECT_FALSE(Core::MinerManager->IsActive()); }},
        // Five years past the clock, and kept beside them a time past any date.
        {.name = "miner stamps later than the clock could have made them",
         .balance = {{"h", 642'010'320'000'000'000}, {"p", 642'010'320'000'000'000}, {"mc", 9223372036854775807}},
         .error = "miner",
         .check =
             [](PlayerData&) {
                 MinerManager& miner = *Core::MinerManager;
                 EXPECT_TRUE(miner.IsActive());
                 // A start in the future cannot have dug anything yet, so the chest is empty. The
                 // run counts from now on, and three periods later there are three crystals.
                 EXPECT_EQ(miner.CrystalsInside(), 0);
                 MoveClock(3 * Core::GameSettings->Miner.restorePeriodSec * Clock::kTicksPerSecond);
                 EXPECT_EQ(miner.CrystalsInside(), 3);
             }},
        // Only the time of the miner's last stamp tells how far the clock went back since, and that can be no further
        // than to the run's purchase.
        {.name = "the time of the miner's last stamp at the last date, and its stamps five years ahead",
         .balance = {{"h", inFiveYears}, {"p", inFiveYears}, {"mc", TimeManager::kLastTime}},
         .check =
             [&](PlayerData& player) {
                 EXPECT_TRUE(Core::MinerManager->IsActive());
                 // Unlike in the row before, the stamps are not later than the time kept beside
                 // them, so they stand as they are, no error is logged and the chest is full.
                 EXPECT_EQ(player.Balance().MinerStart, inFiveYears);
                 EXPECT_EQ(Core::MinerManager->CrystalsInside(), Core::GameSettings->Miner.maxMinerChest);
             }},
        // Dug since that time, and not since a claim that no clock can have stamped.
        {.name = "a miner's claim later than the time of its last stamp",
         .balance = {{"h", config.utcTicks - 2 * day},
                     {"p", config.utcTicks + 100 * day},
                     {"mc", config.utcTicks - day}},
         .error = "miner's last claim",
         .check =
             [](PlayerData& player) {
                 // The claim lies 100 days ahead, but the last stamp was a day ago. Counting from
                 // that day fills the chest, and the claim has to end up in the past.
                 EXPECT_EQ(Core::MinerManager->CrystalsInside(), Core::GameSettings->Miner.maxMinerChest);
                 EXPECT_LT(player.Balance().MinerLastClaim, Clock::UtcTicks());
             }},
        {.name = "a copy on the backend with a legendary hero that has no level yet",
         .balance = {{"ss", {1, 13}}, {"cs", 13}, {"su", {{"p", 99}, {"i", {1}}, {"l", {4}}, {"c", {0}}}}},
         .in = In::BackendCopy,
         .check = [](PlayerData& player) { EXPECT_EQ(player.Skins().GetSkinLevel(13), 41); }},
        wrongNumber("a whole number written as a fraction", "900000.0", 900'000, 900'000, 900'000),
        wrongNumber("a fraction where a whole number belongs", "1.5", 1, 1, 1),
        wrongNumber("a whole number past 2^64", "100000000000000000000", kMostCoins, kLastId, kMostPoints),
        wrongNumber("a number past the range of a double", "1e400", kMostCoins, kLastId, kMostPoints),
        wrongNumber("a text where numbers belong", R"("12")", 0, kNoId, 0),
        wrongNumber("true where numbers belong", "true", 0, kNoId, 0),
        wrongNumber("a list where numbers belong", "[12]", 0, kNoId, 0),
        wrongNumber("a record where numbers belong", R"({"n": 12})", 0, kNoId, 0),
        {.name = "a flag, a record, a list and a name of the wrong type",
         .balance = {{"na", true}, {"t", "later"}, {"su", {{"i", 4}, {"l", {5}}}}, {"lv", 3}, {"sm", 55}},
         .plant = AtTop({{"PlayerName", 12}}),
         .error = "The profile",
         .check =
             [](PlayerData& player) {
                 // The wrong values cost no more than themselves: the save is not set aside, and
                 // the level and the coins next to them are read.
                 EXPECT_FALSE(fs::exists(Device.dataDir / "zodidi.damaged1"));
                 EXPECT_FALSE(player.Balance().NoAds);
                 EXPECT_EQ(player.Balance().Level, 3);
                 EXPECT_EQ(player.Balance().SoftMoney, 55);
                 // The level 5 has no hero to belong to, since the list of ids beside it is a
                 // plain number.
                 EXPECT_NE(player.Skins().GetSkinLevel(4), 5);
                 EXPECT_THAT(player.PlayerName, testing::StartsWith("Player#"));
             }},
        {.name = "experience and other counts at the least of their type",
         .balance = {{"e", std::numeric_limits<int>::min()},
                     {"sb", {{"b", {"fireball"}}, {"k", {std::numeric_limits<int64_t>::min()}}, {"r", {-1}}}},
                     {"s", {{"b", std::numeric_limits<int64_t>::min()}, {"s", std::numeric_limits<int>::min()}}}},
         .equipment = {{"d", {{1, 1, 0, std::numeric_limits<int>::min()}}}, {"w", 1}, {"n", 1}},
         .error = "out of range",
         .check =
             [&](PlayerData& player) {
                 // The counts come back as 0 and not as the negative numbers stored, so the 5
                 // points of experience added next make exactly 5.
                 EXPECT_EQ(player.Balance().Exp, 0);
                 EXPECT_EQ(player.Balance().SpellBook.GetKills("fireball"), 0);
                 EXPECT_EQ(player.Equipment().GetItem(PlayerEquipSlotType::weapon)->p, 0);
                 // The level-up screen fills its bar from what there was to what there is.
                 player.AddExp(5);
                 Do("run 2");
                 EXPECT_EQ(player.Balance().Exp, 5);
                 Tap("UILevelUp/okButton");
                 // A player's first royal chest is a rare one, and a purchase deepens the discounts for a while.
                 for (int draw = 0; draw < 20; ++draw)
                     EXPECT_EQ(Settings().Chests.GetRandomQualityForCase(MoneyType::Key2), Quality::q3);
                 player.Stats().AddPurchasedProduct("zorvane.respawn");
                 EXPECT_EQ(player.Stats().GetStoreLevel(), PlayerStats::GetMinStoreLevel());
             }},
        {.name = "a value of the wrong type in a newer copy on the backend",
         .balance = {{"na", true}, {"sm", 55}},
         .in = In::BackendCopy,
         .error = "in place of",
         .check = refusedAndReadAgain(100)},
        {.name = "numbers of the wrong kind in a copy on the backend",
         .in = In::BackendRows,
         .sql = R"(REPLACE INTO user_data VALUES (?1, 'Balance', '{"v":999999,"sm":-1e400,"hm":4.0,"ss":[1,4.5]}'))",
         .error = "The profile",
         .check =
             [](PlayerData& player) {
                 // Here the copy is taken, whereas one with a value of the wrong type is refused.
                 // Its numbers are brought to what fits: -1e400 becomes the least 64-bit number,
                 // 4.0 becomes 4, and 4.5 among the heroes becomes hero 4.
                 EXPECT_GE(player.Version(), 999999);
                 EXPECT_EQ(player.Balance().SoftMoney, std::numeric_limits<int64_t>::min());
                 EXPECT_EQ(player.Balance().HardMoney, 4);
                 EXPECT_TRUE(player.HasSkin(4));
             }},
        {.name = "a null among the won arenas",
         .balance = {{"a", {nullptr}}},
         .check =
             [](PlayerData&) {
                 // Read as 0, the null could pass for an arena that was won and mark the first
                 // league as complete.
                 Core::UI->SetState(UIState::TrophyRoad);
                 const Node* league = Core::UI->trophyRoad->node->Find("league0");
                 EXPECT_FALSE(league->Find("progressComplete")->IsActiveInHierarchy());
                 Core::UI->SetState(UIState::Lobby);
             }},
        {.name = "a copy on the backend that nests as deep as a file may",
         .balance = {{"zz", deepest}},
         .in = In::BackendCopy,
         .error = "deeper",
         .check = refusedAndReadAgain(100)},
        {.name = "a copy on the backend that is smaller than a file may be, but not once enciphered",
         .in = In::BackendRows,
         .sql = "REPLACE INTO user_data VALUES (?1, 'Balance',"
                " '{\"v\":999999,\"zz\":\"' || hex(zeroblob(600000)) || '\"}')",
         .error = "bytes",
         .check = refusedAndReadAgain(999999)},
        {.name = "device settings with numbers of the wrong kind",
         .plant =
             [](const fs::path& folder) {
                 // The number for Music is 2^32 + 1 and would be 1, or on, if it were cut to 32
                 // bits; the check wants it off. The 1e400 gives way to a sensitivity of 1, and
                 // 2.5 loses its fraction.
                 EXPECT_FALSE(WriteFileAtomically(folder / "settings.json",
                                                  R"({"Sound":0.0,"Music":4294967297,"SENS":1e400,"LANGUAGE":2.5})"));
             },
         .check =
             [](PlayerData&) {
                 EXPECT_FALSE(fs::exists(Device.dataDir / "settings.json.damaged1"));
                 EXPECT_FALSE(Core::LocalSettings->Sound());
                 EXPECT_FALSE(Core::LocalSettings->Music());
                 EXPECT_EQ(Core::LocalSettings->Sens(), 1);
                 EXPECT_EQ(Core::LocalSettings->Language(), 2);
             }},
        {.name = "a save that newer keys fill to just under what is read, and that play makes larger",
         .plant =
             [](const fs::path& folder) {
                 const std::string passPhrase = BuildSettings::Get().savePassPhrase;
                 json stored = json::parse(StringCipher::Decrypt(ReadFile(folder / "zodidi").value(), passPhrase));
                 stored["BalanceSave"]["zn"] = "";
                 // The size is measured with the new key empty, so that the filling can be worked
                 // out from the room that is left.
                 const size_t bare = StringCipher::EncryptedSize(stored.dump().size());
                 // Three quarters of the free bytes is what fits in plain text, and 200 characters
                 // are left open. With 400,000 bytes free that is 300,000 - 200 = 299,800
                 // characters. The rows of the twenty weapons added in the check use up that rest.
                 stored["BalanceSave"]["zn"] = std::string((ProfileFile::kMostBytesToRead - bare) * 3 / 4 - 200, 'n');
                 ASSERT_FALSE(WriteFileAtomically(folder / "zodidi", StringCipher::Encrypt(stored.dump(), passPhrase)));
             },
         .error = "bytes",
         .check =
             [&](PlayerData& player) {
                 // What the newer version kept gives way, rather than the weapons or the whole save.
                 const size_t items = player.Equipment().itemsData.size() + 20;
                 for (int weapon = 0; weapon < 20; ++weapon) player.Equipment().AddWeapon(2);
                 // The weapons were added to the inventory directly, so the change is announced by
                 // hand before the save is written.
                 player.CallOnChanged(PlayerDataField::Equip);
                 player.FlushLocal();
                 Quit();
                 LaunchToLobby();
                 EXPECT_FALSE(fs::exists(Device.dataDir / "zodidi.damaged1"));
                 EXPECT_EQ(Player().Equipment().itemsData.size(), items);
                 // The unknown key was given up to bring the save back under the limit, which the
                 // error about bytes reports.
                 EXPECT_TRUE(Player().Balance().newerKeys.empty());
             }},
        {.name = "a balance as wide as a save may be", .balance = wideBalance, .check = readsWide(balanceOf)},
        {.name = "a record within the balance as wide",
         .balance = {{"sm", 4321}, {"t", wide}},
         .check = readsWide([](const json& stored) { return stored["BalanceSave"]["t"]; })},
        {.name = "the top of the save as wide",
         .balance = {{"sm", 4321}},
         .plant = AtTop(wide),
         .check = readsWide([](const json& stored) { return stored; })},
        {.name = "a copy on the backend as wide",
         .balance = wideBalance,
         .in = In::BackendCopy,
         .check = readsWide(balanceOf)},
        {.name = "keys at the top of the save that this version does not know",
         .plant = AtTop(newerTop),
         .check = keepsAsStored([&](const json& stored) {
             // A key that was lost reads as null here, so the comparison fails and names the key,
             // where at() would throw.
             for (const auto& [key, value] : newerTop.items()) EXPECT_EQ(stored.value(key, json()), value) << key;
         })},
        {.name = "items stored with more than their four elements",
         .equipment = {{"d", longerRows}, {"w", 1}, {"n", 2}},
         .check = keepsAsStored([&](const json& stored) {
             EXPECT_EQ(Player().CurrentWeapon(), 1);
             for (const json& row : longerRows) EXPECT_THAT(stored["EquipmentSave"]["d"], Contains(row));
         })},
        {.name = "purchases past the longest list that is read",
         .balance = {{"s", {{"p", purchases}}}},
         .error = "more than the game can make",
         .check = keepsAsStored([&](const json& stored) { EXPECT_EQ(stored["BalanceSave"]["s"]["p"], purchases); })},
        {.name = "an unknown item among items to number afresh",
         .equipment = {{"d", {{9, 999, 0, 0}, {3, 1, 0, 0}, {4, 2, 0, 0}}}, {"w", 3}, {"n", 9}},
         .check = keepsAsStored([&](const json& stored) {
             // The two known weapons may get new ids, but the unknown item keeps 9. The weapon
             // worn must follow its item through the change, and a new item has to take an id
             // above 9 so as not to meet the unknown one.
             EXPECT_THAT(stored["EquipmentSave"]["d"], Contains(json{9, 999, 0, 0}));
             EXPECT_EQ(Player().CurrentWeapon(), 1);
             EXPECT_GT(Player().Equipment().AddWeapon(3).i, 9);
         })},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // One for each row, so a launch that hangs, on a pipe for instance, is reported under the
        // row's name.
        const Watchdog watchdog(damage.name);
        // An exception ends its own row and is recorded as a failure; the rows after it still run.
        try {
            Quit();
            // The game is closed first, since these are files that it works with while it runs.
            for (const auto& entry : std::filesystem::directory_iterator(data.path)) std::filesystem::remove_all(entry);
            // This launch makes the healthy save and the backend's account that `Doctor` then
            // edits.
            LaunchToLobby();
            Quit();
            Doctor(damage);

            LaunchToLobby();
            damage.check(Player());
            PlayOn();
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
        // Read after the catch, so the errors of a row that threw are taken too and do not count
        // against the next one.
        const std::vector<std::string> errors = log.TakeErrors();
        if (damage.error) {
            // An empty list would satisfy Each, so it is ruled out separately: the damage has to
            // be reported at least once, and nothing else may be.
            EXPECT_THAT(errors, AllOf(Not(IsEmpty()), Each(HasSubstr(damage.error))));
        } else {
            EXPECT_THAT(errors, IsEmpty());
        }
    }
}

}  // namespace
}  // namespace Zorvane
