#include <sys/stat.h>

#include "core/build_settings.h"
#include "core/string_cipher.h"
#include "engine/system/device_settings.h"
#include "engine/system/files.h"
#include "profile/player_data.h"
#include "support/game_test.h"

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

TEST_F(DataFolder, IsItsOwnersAloneWhateverTheMask) {
    const Mask openToAll(0);
    const fs::path folder = data.path / "new" / "folder";
    config.device.dataDir = folder;
    const auto expectPrivate = [&] {
        EXPECT_EQ(Mode(data.path / "new"), "700");
        EXPECT_EQ(Mode(folder), "700");
        for (const auto& entry : fs::directory_iterator(folder)) {
            EXPECT_EQ(Mode(entry.path()), "600") << entry.path().filename();
        }
        for (const char* name : {"settings.json", "device-id", "zodidi", "analytics.jsonl", "backend.sqlite"}) {
            EXPECT_TRUE(fs::is_regular_file(folder / name)) << name;
        }
    };
    LaunchToLobby();
    Quit();
    expectPrivate();

    // As an older build would have left them, open to anyone; they are closed once the game writes to them again.
    for (const char* name : {"analytics.jsonl", "backend.sqlite"}) ASSERT_EQ(chmod((folder / name).c_str(), 0666), 0);
    LaunchToLobby();
    Quit();
    expectPrivate();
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
    Quit();

    for (const char* name : {"zodidi", "settings.json", "analytics.jsonl", "backend.sqlite"}) {
        EXPECT_EQ(Mode(data.path / name), "600") << name;
    }
    EXPECT_THAT(RecordedEvents("add_money"), testing::Not(IsEmpty()));
    EXPECT_THAT(ReadFile(data.path / "settings.json").value(), testing::HasSubstr("volume"));
    LaunchToLobby();
    EXPECT_EQ(Core::Player->Balance().SoftMoney, coins + 7);
}

}  // namespace
}  // namespace Zorvane
