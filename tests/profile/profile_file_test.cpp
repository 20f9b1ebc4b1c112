#include <fstream>

#include <sys/stat.h>

#include "core/build_settings.h"
#include "core/string_cipher.h"
#include "engine/system/files.h"
#include "engine/system/worker.h"
#include "profile/profile_json.h"
#include "support/engine_test.h"
#include "support/lobby_test.h"

namespace Zorvane {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

// Every key, each with a value of its own.
constexpr const char* kFullProfile = R"({
  "PlayerName": "Игрок 勇者", "Initialized": true, "Version": 70, "LocalSavingFinished": true,
  "EquipmentSave": {"w": 1, "a": 2, "r1": 3, "r2": 4, "n": 5, "d": [[1, 6, 0, 7], [2, 8, 2, 9], [3, 10, 1, 11]]},
  "BalanceSave": {
    "v": 70, "sm": 9007199254740993, "hm": 12, "na": 1, "c": 0, "lv": 13, "e": 14, "pc": 15, "ra": 16, "ss": [1, 4],
    "t": {"t1": 17, "h1": 18, "t2": 19, "h2": 20, "t3": 21, "h3": 22, "l": 23, "d": 24},
    "s": {"p": ["x"], "g": 25, "a": 26, "b": 27, "s": 2, "l": 28, "i": 29},
    "q": {"c": [0], "a": [[30, 31, 1], [32, 2, 0, 33, 34]], "t": 35},
    "sb": {"b": ["y", "z"], "k": [36, 37], "r": [38, 39]}, "su": {"p": 40, "i": [1, 4], "l": [41, 42], "c": [43, 44]},
    "i": 1, "h": 45, "p": 46, "o": 47, "y": 48, "x": 49, "z": 0, "d": 1, "vv": "w", "m": 50, "k1": 51, "k2": 52,
    "l": 2, "a": [53], "cs": 4}})";

std::string Enciphered(std::string_view text) {
    return StringCipher::Encrypt(text, BuildSettings::Get().savePassPhrase);
}

json Stored() {
    return json::parse(
        StringCipher::Decrypt(ReadFile(ProfileFile::Path()).value(), BuildSettings::Get().savePassPhrase));
}

class ProfileOnDisk : public EngineTest {
protected:
    void StartLoading() {
        player.SetDefaults();
        Node::Create("loader")->AddComponent<Component>()->StartRoutine(player.LoadLocal());
    }
    void Load() {
        StartLoading();
        Settle(1.1f);
        player.Init();
    }
    void Settle(float seconds = 0) {
        Worker::WaitForAll();
        RunSeconds(seconds);
        player.UpdateLocal();
        Worker::WaitForAll();
        player.UpdateLocal();
    }

    const fs::path path = ProfileFile::Path();
    PlayerData player;
};

TEST_F(ProfileOnDisk, EveryValueIsReadAndWrittenBack) {
    data.Write("zodidi", Enciphered(kFullProfile));
    Load();
    EXPECT_EQ(player.Balance().SoftMoney, 9007199254740993);
    EXPECT_EQ(player.Skins().GetCardsNumber(4), 44);
    fs::remove(path);
    player.FlushLocal();
    EXPECT_EQ(Stored(), json::parse(kFullProfile));
}

TEST_F(ProfileOnDisk, ASaveDuringAWriteIsFollowedUpButOnlyAfterAChange) {
    Load();
    EXPECT_THAT(player.PlayerName, testing::MatchesRegex("Player#[0-9]{11,15}"));
    for (int coins = 1; coins <= 20; ++coins) {
        player.Balance().SoftMoney = coins;
        player.SaveLocal();
    }
    Settle();
    EXPECT_EQ(Stored()["BalanceSave"]["sm"], 20);

    const auto bytes = ReadFile(path);  // every write has a salt of its own
    player.SaveLocal();
    Settle();
    EXPECT_EQ(ReadFile(path), bytes);
}

TEST_F(ProfileOnDisk, AFileThatMakesNoSenseIsKeptBesideTheNewOne) {
    const std::string good = Enciphered(kFullProfile);
    const std::string files[] = {
        good.substr(0, good.size() / 2),
        std::string("\0\xff\x10 noise", 9),
        StringCipher::Encrypt(kFullProfile, "other"),
        Enciphered("{ not JSON"),
        Enciphered("[1]"),
        Enciphered(R"({"BalanceSave": {"sm": "x"}})"),
    };
    for (const std::string& bytes : files) {
        data.Write("zodidi", bytes);
        Load();
        EXPECT_FALSE(player.BalanceSave);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Cannot read the profile")));
        player.FlushLocal();
        EXPECT_EQ(Stored()["PlayerName"], player.PlayerName);
    }
    for (size_t i = 0; i < std::size(files); ++i) {
        EXPECT_EQ(ReadFile(fmt::format("{}.damaged{}", path.string(), i + 1)), files[i]);
    }
}

TEST_F(ProfileOnDisk, AFullDiskLosesNothingAndTheSaveIsTriedAgain) {
    data.Write("zodidi", Enciphered(kFullProfile));
    Load();
    player.Balance().HardMoney = 99;
    player.Balance().Key1 = 1;
    for (int attempt = 0; attempt < 2; ++attempt) {
        fs::create_symlink("/dev/full", path.string() + ".tmp");
        if (attempt == 0) player.SaveLocal();
        Settle(attempt == 0 ? 0 : 6);
        EXPECT_EQ(Stored(), json::parse(kFullProfile));
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("No space left")));
    Settle(6);
    EXPECT_EQ(Stored()["BalanceSave"]["hm"], 99);
}

TEST_F(ProfileOnDisk, ALateReaderHoldsSavesAndItsProfileWins) {
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);  // reading it blocks until the test writes
    StartLoading();
    RunSeconds(4);
    player.SaveLocal();
    player.FlushLocal();
    ASSERT_TRUE(fs::is_fifo(path));

    std::ofstream(path) << Enciphered(kFullProfile);
    Settle();
    EXPECT_EQ(player.Balance().HardMoney, 12);
    ASSERT_FALSE(fs::is_fifo(path));
    EXPECT_EQ(Stored()["BalanceSave"]["hm"], 12);
}

TEST_F(ProfileOnDisk, NothingIsWrittenBeforeTheLoadOrAfterADeletion) {
    data.Write("zodidi", Enciphered(kFullProfile));
    StartLoading();
    player.FlushLocal();
    Settle(1.1f);
    EXPECT_EQ(player.Version(), 70);

    player.SaveLocal();
    player.DeleteLocal();
    player.SaveLocal();
    player.FlushLocal();
    Settle(6);
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(ProfileOnDisk, ThePassPhraseIsASettingThatTheEnvironmentOverrides) {
    EXPECT_EQ(BuildSettings::Get().savePassPhrase, "zorvane-local-save");
    data.Write("zodidi", Enciphered(kFullProfile));

    struct Override {
        Override() { setenv("ZORVANE_SAVE_PASSPHRASE", "a phrase of our own", 1); }
        ~Override() { unsetenv("ZORVANE_SAVE_PASSPHRASE"); }
    } override;
    Launch();
    Load();
    EXPECT_FALSE(player.BalanceSave);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Cannot read the profile")));
    player.FlushLocal();
    EXPECT_NO_THROW(StringCipher::Decrypt(ReadFile(path).value(), "a phrase of our own"));
}

using StoredProfile = LobbyTest;

TEST_F(StoredProfile, ChangesThatNobodyRecordedSurviveAPauseAndAQuit) {
    Balance().SpellBook.UnlockSpell("fireball");
    Do("pause 1");
    EXPECT_EQ(Stored()["BalanceSave"]["sb"]["b"], json::array({"fireball"}));

    for (const Reward& reward : Catalogue().TrophyRoad.freeRewards) reward.Take(false);
    Balance().SpellBook.AddKill("fireball");
    const auto withoutVersion = [&] {
        json profile = Do("state")["profile"];
        profile["Version"] = profile["BalanceSave"]["v"] = 0;
        return profile;
    };
    const json before = withoutVersion();
    LaunchToLobby();
    EXPECT_EQ(withoutVersion(), before);
}

TEST_F(StoredProfile, GapsAndUnknownIdsLeaveAPlayableProfile) {
    const char* profiles[] = {
        "{}",
        R"({"PlayerName": null, "BalanceSave": {"ss": null, "t": null, "q": {"a": null}, "na": 2}, "EquipmentSave": {}})",
        R"({"BalanceSave": {"cs": 77, "ss": [1, 29, 77], "l": -3, "lv": 2147483647, "y": -1, "a": [999],
            "q": {"a": [[], [9999], null], "t": 3155378975999999999}, "sb": {"b": ["gone", "fireball"], "k": [1]},
            "su": {"p": -1, "i": [1, 77], "l": [900], "c": [1, 2, 3]}},
            "EquipmentSave": {"w": 1, "a": 2, "r1": 3, "d": [[1, 77, 0], [2, 77, 2, 0], [3, 77, 1, 5], [], [4, 1, 9]]}})",
    };
    for (const char* profile : profiles) {
        Quit();
        data.Write("zodidi", Enciphered(profile));
        LaunchToLobby();
        EXPECT_EQ(Player().CurrentSkin(), 1);
        EXPECT_EQ(Player().CurrentWeapon(), 1);
        EXPECT_FALSE(Balance().NoAds);
        EXPECT_GT(Player().Equipment().GetStats().health, 0);
        EXPECT_EQ(Player().QuestsProgress().TotalProgress(), 200);
        EXPECT_TRUE(Catalogue().GetPortalReward(false));
        EXPECT_THAT(log.TakeErrors(), testing::Each(HasSubstr("not found weapon")));
    }
}

}  // namespace
}  // namespace Zorvane
