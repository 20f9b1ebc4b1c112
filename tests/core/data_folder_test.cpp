#include <fstream>
#include <functional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "core/build_settings.h"
#include "core/localization.h"
#include "core/string_cipher.h"
#include "engine/system/device_settings.h"
#include "engine/system/files.h"
#include "profile/player_data.h"
#include "services/in_app_store.h"
#include "support/game_test.h"
#include "support/held_to_permissions.h"

namespace Zorvane {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;
using DataFolder = GameTest;

// The mask that the game is started under, for as long as this object.
class Mask {
public:
    explicit Mask(mode_t mask) : previous(umask(mask)) {}
    ~Mask() { umask(previous); }

private:
    mode_t previous;
};

std::string Mode(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    return fmt::format("{:o}", status.st_mode & 07777);
}

// Held to permissions as a player is, since a file that root made read-only it would still write.
TEST_F(DataFolder, IsItsOwnersAloneToReadAndWriteWhateverTheMask) {
    const HeldToPermissions asAPlayer;
    for (const mode_t mask : {0, 0277}) {
        SCOPED_TRACE(fmt::format("mask {:o}", mask));
        const Mask held(mask);
        const fs::path folder = data.path / fmt::format("mask{:o}", mask) / "folder";
        config.device.dataDir = folder;
        const auto expectPrivate = [&] {
            EXPECT_EQ(Mode(folder.parent_path()), "700");
            EXPECT_EQ(Mode(folder), "700");
            for (const auto& entry : fs::directory_iterator(folder)) {
                EXPECT_EQ(Mode(entry.path()), "600") << entry.path().filename();
            }
            for (const char* name :
                 {"settings.json", "device-id", "zodidi", "analytics.jsonl", "backend.sqlite", "lock"}) {
                EXPECT_TRUE(fs::is_regular_file(folder / name)) << name;
            }
        };
        LaunchToLobby();
        Tap("UILobby/btnLeaderboards");  // which asks the backend
        Quit();
        expectPrivate();

        // As an older build would have left them, open to anyone; they are closed once the game writes to them again.
        for (const char* name : {"analytics.jsonl", "backend.sqlite"}) {
            ASSERT_EQ(chmod((folder / name).c_str(), 0666), 0);
        }
        LaunchToLobby();
        Tap("UILobby/btnLeaderboards");
        Quit();
        expectPrivate();
    }
}

TEST_F(DataFolder, ASaveGoesThroughNoLinkAndLeavesNothingBehind) {
    LaunchToLobby();
    Quit();
    const TemporaryFolder elsewhere;
    elsewhere.Write("profile", "someone's profile");
    elsewhere.Write("settings", "someone's settings");
    fs::create_symlink(elsewhere.path / "profile", data.path / "zodidi.tmp");
    fs::create_symlink(elsewhere.path / "settings", data.path / "settings.json.tmp");
    data.Write("zodidi.00c0ffee00c0ffee.tmp", "a save that a crash cut short");
    data.Write("notes.tmp", "a person's notes");

    LaunchToLobby();
    EXPECT_THAT(Unfinished(data.path), IsEmpty());
    Core::Player->Balance().SoftMoney = 5;
    Core::Player->CallOnChanged(PlayerDataField::Balance);
    DeviceSettings::SetInt("volume", 3);
    Quit();

    EXPECT_EQ(ReadFile(elsewhere.path / "profile"), "someone's profile");
    EXPECT_EQ(ReadFile(elsewhere.path / "settings"), "someone's settings");
    for (const char* name : {"zodidi", "settings.json"}) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data.path / name))) << name;
    }
    const std::string profile =
        StringCipher::Decrypt(ReadFile(data.path / "zodidi").value(), BuildSettings::Get().savePassPhrase);
    EXPECT_EQ(nlohmann::json::parse(profile)["BalanceSave"]["sm"], 5);
    EXPECT_THAT(ReadFile(data.path / "settings.json").value(), testing::HasSubstr("volume"));

    // Only what the game itself would have left is cleared away.
    EXPECT_THAT(Unfinished(data.path), IsEmpty());
    EXPECT_TRUE(fs::is_symlink(data.path / "zodidi.tmp"));
    EXPECT_EQ(ReadFile(data.path / "notes.tmp"), "a person's notes");
}

TEST_F(DataFolder, DeletedWhileTheGameRunsIsMadeAgainAndKeepsWhatIsEarnedFromThen) {
    const Mask openToAll(0);
    LaunchToLobby();
    const int64_t coins = Core::Player->Balance().SoftMoney;
    fs::remove_all(data.path);

    Core::Player->AddMoney(MoneyType::Soft, 7, "test", "test");
    DeviceSettings::SetInt("volume", 3);
    Tap("UILobby/btnLeaderboards");  // which asks the backend
    Do("run 3");
    EXPECT_EQ(Mode(data.path), "700");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data.path / "lock")));
    Quit();

    for (const char* name : {"zodidi", "settings.json", "analytics.jsonl", "backend.sqlite"}) {
        EXPECT_EQ(Mode(data.path / name), "600") << name;
    }
    EXPECT_THAT(RecordedEvents("add_money"), testing::Not(IsEmpty()));
    EXPECT_THAT(ReadFile(data.path / "settings.json").value(), testing::HasSubstr("volume"));
    LaunchToLobby();
    EXPECT_EQ(Core::Player->Balance().SoftMoney, coins + 7);
}

// Another game that made the folder again first may have played there since: this one writes nothing more in it, sells
// nothing that it could not keep, and tells the player that it may not save, rather than that it keeps trying.
TEST_F(DataFolder, TakenOverByAnotherGameGetsNothingMoreFromThisOne) {
    LaunchToLobby();
    fs::remove_all(data.path);
    data.Write("lock", "");

    Core::Player->AddMoney(MoneyType::Soft, 7, "test", "test");
    DeviceSettings::SetInt("volume", 3);
    Tap("UILobby/btnLeaderboards");
    Core::Store->Buy("zorvane.gems1");
    Tap("Store/buy");
    EXPECT_THAT(Do("texts")["texts"], testing::Contains(Translate("store_refused")));
    Tap("Store/close");
    Do("run 6");
    EXPECT_THAT(Do("texts")["texts"], testing::Contains(Translate("save_failed_denied")));
    Quit();
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("Another game has taken the data folder")));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(data.path)) names.push_back(entry.path().filename());
    EXPECT_THAT(names, testing::ElementsAre("lock"));
}

// Every file that the game keeps in its data folder, and those that SQLite keeps beside its own.
constexpr const char* kGameFiles[] = {
    "zodidi",          "settings.json",      "device-id",          "lock",
    "analytics.jsonl", "revenue.jsonl",      "attribution.jsonl",  "device.jsonl",
    "backend.sqlite",  "backend.sqlite-wal", "backend.sqlite-shm", "backend.sqlite-journal"};

// Those that a launch to the lobby and a look at the leaderboards leave alone.
constexpr std::string_view kNotOpenedHere[] = {"attribution.jsonl", "device.jsonl"};

// What may stand where a file of the game belongs, and what the game makes of it.
struct Standing {
    const char* name;
    std::function<void(const fs::path& place)> plant;
    const char* kind = nullptr;  // as the error lines name it, when it is damage to set aside
    std::function<bool(const fs::path& place)> isIt = [](const fs::path&) { return true; };
    std::vector<std::string_view> at = {std::begin(kGameFiles), std::end(kGameFiles)};
    bool anotherUser = false;  // which only root can plant
};

constexpr uid_t kAnotherUser = 65534;

void Plant(const fs::path& place, std::string_view text, mode_t mode, uid_t owner = ::geteuid()) {
    std::ofstream(place, std::ios::binary) << text;
    ASSERT_EQ(chmod(place.c_str(), mode), 0);
    if (owner != ::geteuid()) {
        ASSERT_EQ(chown(place.c_str(), owner, owner), 0);
    }
}

uid_t OwnerOf(const fs::path& place) {
    struct stat status {};
    EXPECT_EQ(lstat(place.c_str(), &status), 0) << place;
    return status.st_uid;
}

TEST_F(DataFolder, WhateverStandsInAFilesPlaceIsSetAsideUnlessItServesAndTheGamePlaysOn) {
    const TemporaryFolder outside;
    const std::vector<Standing> standings = {
        {.name = "a folder",
         .plant = [](const fs::path& place) { fs::create_directory(place); },
         .kind = "a folder",
         .isIt = [](const fs::path& place) { return fs::is_directory(fs::symlink_status(place)); }},
        {.name = "a pipe, which nobody writes",
         .plant = [](const fs::path& place) { ASSERT_EQ(mkfifo(place.c_str(), 0600), 0); },
         .kind = "a pipe",
         .isIt = [](const fs::path& place) { return fs::is_fifo(fs::symlink_status(place)); }},
        {.name = "a socket",
         .plant =
             [](const fs::path& place) {
                 const int bound = socket(AF_UNIX, SOCK_STREAM, 0);
                 sockaddr_un address{.sun_family = AF_UNIX};
                 ASSERT_LT(place.native().size(), sizeof address.sun_path);
                 place.native().copy(address.sun_path, sizeof address.sun_path - 1);
                 ASSERT_EQ(bind(bound, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
                 close(bound);
             },
         .kind = "a socket",
         .isIt = [](const fs::path& place) { return fs::is_socket(fs::symlink_status(place)); }},
        {.name = "a link to a place that is not there",
         .plant = [&](const fs::path& place) { fs::create_symlink(outside.path / "gone", place); },
         .kind = "a link",
         .isIt = [](const fs::path& place) { return fs::is_symlink(place); }},
        {.name = "another user's file, which this one may not open",
         .plant = [](const fs::path& place) { Plant(place, "someone's", 0600, kAnotherUser); },
         .kind = "another user's file",
         .isIt = [](const fs::path& place) { return OwnerOf(place) == kAnotherUser; },
         .anotherUser = true},
        // What a launch under a mask that took the owner's right to write, or under another user who left all the
        // right to read, would leave where the game writes in place: what it may use, it uses.
        {.name = "the player's own file, which a mask made read-only",
         .plant = [](const fs::path& place) { Plant(place, ReadFile(place).value_or(""), 0400); },
         .at = {"lock", "analytics.jsonl", "revenue.jsonl", "backend.sqlite"}},
        {.name = "another user's lock, which this one may read",
         .plant = [](const fs::path& place) { Plant(place, "", 0644, kAnotherUser); },
         .at = {"lock"},
         .anotherUser = true},
    };
    const HeldToPermissions asAPlayer;
    for (const Standing& standing : standings) {
        SCOPED_TRACE(standing.name);
        if (standing.anotherUser && ::geteuid() != 0) continue;
        const Watchdog watchdog(standing.name);
        for (const auto& entry : fs::directory_iterator(data.path)) fs::remove_all(entry);
        LaunchToLobby();
        Tap("UILobby/btnLeaderboards");
        Quit();
        for (const std::string_view name : standing.at) {
            const fs::path place = data.path / name;
            if (!standing.kind && !fs::exists(place)) continue;
            if (standing.kind) fs::remove(place);
            standing.plant(place);
        }

        LaunchToLobby();
        Core::Player->AddMoney(MoneyType::Soft, 7, "test", "test");
        DeviceSettings::SetInt("volume", 3);
        Tap("UILobby/btnLeaderboards");
        Do("run 3");
        const int64_t coins = Core::Player->Balance().SoftMoney;
        Quit();

        const std::vector<std::string> errors = log.TakeErrors();
        if (standing.kind) {
            EXPECT_THAT(errors,
                        testing::AllOf(testing::Not(IsEmpty()), testing::Each(testing::HasSubstr(standing.kind))));
        } else {
            EXPECT_THAT(errors, IsEmpty());
        }
        for (const std::string_view name : standing.at) {
            if (std::ranges::count(kNotOpenedHere, name)) continue;
            const fs::path place = data.path / name, spare = data.path / fmt::format("{}.damaged1", name);
            if (standing.kind) {
                EXPECT_TRUE(fs::exists(fs::symlink_status(spare)) && standing.isIt(spare)) << name;
            } else {
                EXPECT_FALSE(fs::exists(fs::symlink_status(spare))) << name;
            }
            // SQLite takes away what it keeps beside the database once it is closed.
            const bool gone = name.starts_with("backend.sqlite-") && !fs::exists(fs::symlink_status(place));
            if (standing.anotherUser && !standing.kind) {
                EXPECT_EQ(OwnerOf(place), kAnotherUser) << name;
            } else if (!gone) {
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(place))) << name;
                EXPECT_EQ(Mode(place), "600") << name;
            }
        }
        LaunchToLobby();
        EXPECT_EQ(Core::Player->Balance().SoftMoney, coins);
        EXPECT_EQ(DeviceSettings::GetInt("volume"), 3);
        Quit();
    }
}

}  // namespace
}  // namespace Zorvane
