/*
 * Follows the saved profile from the enciphered file into PlayerData and back, through damaged
 * files, full disks, slow reads and quits. ProfileOnDisk drives a PlayerData by hand, while
 * StoredProfile launches and quits the game over the same kind of file. Reads and writes run on
 * workers and their results are taken up in later frames, so tests let workers and frames settle
 * before they look. Stored() deciphers what lies on disk, which is then compared with the expected
 * JSON.
 */
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fstream>
#include <limits>
#include <mutex>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/build_settings.h"
#include "core/string_cipher.h"
#include "engine/base/json_input.h"
#include "engine/system/device_settings.h"
#include "engine/system/files.h"
#include "engine/system/worker.h"
#include "platform/platform.h"
#include "profile/miner_manager.h"
#include "profile/profile_json.h"
#include "support/engine_test.h"
#include "support/held_to_permissions.h"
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
    "s": {"p": ["x"], "g": 25, "a": 26, "b": 27, "s": 2, "l": 28, "i": 29, "o": ["v"]},
    "q": {"c": [0], "a": [[30, 31, 1], [32, 2, 0, 33, 34]], "t": 35},
    "sb": {"b": ["y", "z"], "k": [36, 37], "r": [38, 39]}, "su": {"p": 40, "i": [1, 4], "l": [41, 42], "c": [43, 44]},
    "i": 1, "h": 45, "p": 46, "o": 47, "mc": 54, "y": 48, "x": 49, "z": 0, "d": 1, "vv": "w", "m": 50, "k1": 51, "k2": 52,
    "l": 2, "a": [53], "cs": 4}})";

std::string Enciphered(std::string_view text) {
    return StringCipher::Encrypt(text, BuildSettings::Get().savePassPhrase);
}

// This process's threads, the test's own included.
std::ptrdiff_t ThreadCount() { return std::distance(fs::directory_iterator("/proc/self/task"), {}); }

// A missing file makes value() throw and a garbled text makes the parser throw, so neither can
// pass for an empty profile. The pass phrase is looked up at each call and follows a changed
// setting.
json Stored() {
    return json::parse(
        StringCipher::Decrypt(ReadFile(ProfileFile::Path()).value(), BuildSettings::Get().savePassPhrase));
}

// A disk on which every read of the profile by a worker waits until the test lets it go on.
class StalledDisk {
public:
    // The state is static because Stall has no object to work on, so only one StalledDisk can
    // stand at a time. The flag is cleared before the hook goes in, or a true left by an earlier
    // disk would let the first reader through.
    StalledDisk() {
        released = false;
        SetReadStall(&Stall);
    }
    // Readers are let go before the hook is removed, so none is left waiting on the condition. A
    // test may have called Release itself; the second call just finds the flag set.
    ~StalledDisk() {
        Release();
        SetReadStall(nullptr);
    }
    // Lets the readers go, and gives them the time that the game's clock, running on meanwhile, has taken from them.
    static void Release() {
        {
            // Setting the flag under the mutex keeps a reader from missing the notification
            // between checking the flag and falling asleep. The lock has to end before WaitForAll:
            // a woken reader needs the mutex to return from its wait, and would otherwise be stuck
            // until the 30 seconds ran out.
            const std::scoped_lock lock(mutex);
            released = true;
        }
        freed.notify_all();
        Worker::WaitForAll(std::chrono::seconds(30));
    }

private:
    static void Stall(const fs::path& path) {
        // Other files pass, and so do reads on the test's own thread, such as the one in Stored();
        // otherwise the test would wait for a release that only it can give.
        if (path.filename() != "zodidi" || std::this_thread::get_id() == testThread) return;
        std::unique_lock lock(mutex);
        freed.wait(lock, [] { return released; });
    }

    // Taken while statics are initialised, on the main thread, which also runs the test bodies.
    static inline const std::thread::id testThread = std::this_thread::get_id();
    static inline std::mutex mutex;
    static inline std::condition_variable freed;
    static inline bool released = false;
};

// As a full disk would, a write past this many bytes fails.
class FileSizeLimit {
public:
    // A write past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write returns EFBIG instead, so the signal is dealt with before the limit is
    // set.
    explicit FileSizeLimit(rlim_t bytes) : previousSignal(std::signal(SIGXFSZ, SIG_IGN)) {
        EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
        // Only the soft limit is lowered. An unprivileged process cannot raise its hard limit
        // again, and the destructor has to put the old limit back.
        const rlimit limited{bytes, unlimited.rlim_max};
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    ~FileSizeLimit() {
        // The limit goes first, so that no write can meet it once the previous signal handling is
        // back.
        setrlimit(RLIMIT_FSIZE, &unlimited);
        std::signal(SIGXFSZ, previousSignal);
    }

private:
    void (*previousSignal)(int);
    rlimit unlimited{};
};

// Replaces every number, at any depth, by -9223372036854775808, whose 20 characters are the most
// that a 64-bit integer takes in JSON. Iterating over an object gives its values, so keys stay as
// they are, and so do texts, booleans and nulls.
void Widen(json& value) {
    if (value.is_number()) value = std::numeric_limits<int64_t>::min();
    if (value.is_structured()) {
        for (json& inner : value) Widen(inner);
    }
}

// Works on a PlayerData of its own, so each test decides when frames run and when a finished read
// or write is taken up.
class ProfileOnDisk : public EngineTest {
protected:
    // Returns with the load still under way; it goes on as the caller runs frames, which lets a
    // test save or flush in the middle of it.
    void StartLoading() {
        player.SetDefaults();
        Node::Create("loader")->AddComponent<Component>()->StartRoutine(LoadNoting(&player, &slowReads, &loaded));
    }
    void Load() {
        // Init comes last, so that it works on what the file gave and not on the defaults set
        // before the load.
        StartLoading();
        Settle(1.1f);
        player.Init();
    }
    // UpdateLocal is called twice because the first call may take up a finished write and start
    // the one that was waiting behind it. The second wait and call then see that one through.
    void Settle(float seconds = 0) {
        Worker::WaitForAll();
        RunSeconds(seconds);
        player.UpdateLocal();
        Worker::WaitForAll();
        player.UpdateLocal();
    }

    const fs::path path = ProfileFile::Path();
    PlayerData player;
    int slowReads = 0;
    bool loaded = false;

private:
    // The pointers are copied into the coroutine's frame, so it can still note the end of the load
    // after StartLoading has returned. The callback counts how often a slow read is reported;
    // loaded stays false until the awaited load is over.
    static Routine LoadNoting(PlayerData* player, int* slowReads, bool* loaded) {
        co_await player->LoadLocal([slowReads] { ++*slowReads; });
        *loaded = true;
    }
};

TEST(PlayerName, AnyNameFromOutsideKeepsToTheNameFieldAndEndsOnAWholeCharacter) {
    // The limit counts UTF-16 units, of which this emoji takes two: 22 letters and the emoji make
    // 24 and are kept whole. After 23 letters it would end at 25, so all of it is dropped and 23
    // letters remain.
    const std::string longest = std::string(22, 'a') + "\U0001F600";
    const struct {
        std::string given, held;
    } names[] = {
        {"Игрок 勇者", "Игрок 勇者"},
        {longest, longest},
        {longest + "b", longest},
        {std::string(23, 'a') + "\U0001F600", std::string(23, 'a')},
        {std::string(30, '\xd0'), std::string(24, '?')},
        {"Ann\r\nLee\x7f", "AnnLee"},
    };
    LogCapture log;
    for (const auto& [given, held] : names) {
        EXPECT_EQ(PlayerData::HeldName(given, "in the test"), held) << given;
        // Taking the errors also empties the log, so each row counts only its own: one if the name
        // was altered, none if it was held as given.
        EXPECT_EQ(log.TakeErrors().size(), given == held ? 0u : 1u) << given;
    }
}

// A copy from the backend that is refused whole leaves nothing of what it repaired before it was refused to the read
// after it, which repairs nothing.
TEST(ProfileJson, WhatARefusedReadRepairedIsNotToldByTheNext) {
    LogCapture log;
    PlayerEquipment equipment;
    EXPECT_THAT([&] { ProfileJson::Read(R"({"n": 1.5, "d": "many"})", equipment); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("a text in place of a list")));
    ProfileJson::Read(R"({"n": 1})", equipment);
    // The log is taken once, after both reads, so this also shows that the refused read logged
    // nothing itself; its caller gets the exception instead.
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(ProfileOnDisk, EveryValueIsReadAndWrittenBack) {
    data.Write("zodidi", Enciphered(kFullProfile));
    Load();
    // This is 2^53 + 1, the first whole number that a double cannot hold: a detour through
    // floating point would give ...992.
    EXPECT_EQ(player.Balance().SoftMoney, 9007199254740993);
    EXPECT_EQ(player.Skins().GetCardsNumber(4), 44);
    // With the file gone, what Stored() finds can only be what FlushLocal wrote.
    fs::remove(path);
    player.FlushLocal();
    EXPECT_EQ(Stored(), json::parse(kFullProfile));
}

// The writer's own check, whatever its caller checked before: a save that no launch would read, too deep or too large,
// fails, and the file keeps the last one.
TEST_F(ProfileOnDisk, ATextThatNoLaunchWouldReadIsNeverWritten) {
    data.Write("zodidi", Enciphered(kFullProfile));
    ProfileFile file;
    file.StartReading(ProfileJson::ReadAsStored);
    Worker::WaitForAll();
    ASSERT_TRUE(file.FinishReading([](PlayerData&) {}));
    const std::optional<std::string> kept = ReadFile(path);
    // The brackets alone reach the depth limit, and the object around them adds one level more.
    // Likewise the padding of the next text alone is as long as the size limit, so the rest takes
    // it over.
    const std::string tooDeep = fmt::format(R"({{"PlayerName": "Ann", "zz": {}{}}})", std::string(kDeepestJson, '['),
                                            std::string(kDeepestJson, ']'));
    const std::string tooLarge =
        fmt::format(R"({{"PlayerName": "Ann", "zz": "{}"}})", std::string(ProfileFile::kMostBytesToRead, 'z'));
    for (const std::string& text : {tooDeep, tooLarge}) {
        file.StartWriting(text);
        file.WaitForWriter();
        EXPECT_TRUE(file.TakeFailure());
        // Comparing inside EXPECT_TRUE keeps the enciphered bytes out of the failure message.
        EXPECT_TRUE(ReadFile(path) == kept) << "written over";
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("deeper than"), HasSubstr("more than")));
}

TEST_F(ProfileOnDisk, ASaveDuringAWriteIsFollowedUpButOnlyAfterAChange) {
    Load();
    EXPECT_THAT(player.PlayerName, testing::MatchesRegex("Player#[0-9]{11,15}"));
    // No frame runs between these saves, so later ones can come while the first is still being
    // written. However many writes result, the last must hold 20.
    for (int coins = 1; coins <= 20; ++coins) {
        player.Balance().SoftMoney = coins;
        player.SaveLocal();
    }
    Settle();
    EXPECT_EQ(Stored()["BalanceSave"]["sm"], 20);

    const auto bytes = ReadFile(path);  // every write has a salt of its own
    player.SaveLocal();
    Settle();
    // Because of the salt even the same profile would give other bytes, so equal bytes prove that
    // nothing was written.
    EXPECT_EQ(ReadFile(path), bytes);
}

TEST_F(ProfileOnDisk, AFileThatMakesNoSenseIsKeptBesideTheNewOne) {
    const std::string good = Enciphered(kFullProfile);
    // The last three decipher properly and fail only afterwards, as text that is not JSON or has
    // the wrong shape. The noise needs its length of 9 spelled out, since its first byte is a zero
    // that would end a plain C string at once.
    const std::string files[] = {
        good.substr(0, good.size() / 2),
        std::string("\0\xff\x10 noise", 9),
        StringCipher::Encrypt(kFullProfile, "other"),
        Enciphered("{ not JSON"),
        Enciphered("[1]"),
        Enciphered(R"({"BalanceSave": "x"})"),
    };
    for (const std::string& bytes : files) {
        data.Write("zodidi", bytes);
        Load();
        EXPECT_FALSE(player.BalanceSave);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Cannot read the profile")));
        player.FlushLocal();
        EXPECT_EQ(Stored()["PlayerName"], player.PlayerName);
    }
    // Each unreadable file gets the next free number, so the six lie side by side as .damaged1 to
    // .damaged6, byte for byte as they were.
    for (size_t i = 0; i < std::size(files); ++i) {
        EXPECT_EQ(ReadFile(fmt::format("{}.damaged{}", path.string(), i + 1)), files[i]);
    }
}

TEST_F(ProfileOnDisk, AFullDiskLosesNothingAndTheSaveIsTriedAgain) {
    data.Write("zodidi", Enciphered(kFullProfile));
    Load();
    player.Balance().HardMoney = 99;
    player.Balance().Key1 = 1;
    {
        const FileSizeLimit full(100);
        player.SaveLocal();
        // The first round takes up the failed write, the second leaves time for another try. The
        // old save must be whole after both, so a new one may not be written over it in place.
        for (const float seconds : {0, 6}) {
            Settle(seconds);
            EXPECT_EQ(Stored(), json::parse(kFullProfile));
        }
    }
    // One error for the whole stay on the full disk, however many tries failed in it.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("File too large")));
    EXPECT_THAT(Unfinished(data.path), testing::IsEmpty());
    // Nobody calls SaveLocal again: once the limit is gone the pending save goes out by itself,
    // with 99 in place of the file's 12.
    Settle(6);
    EXPECT_EQ(Stored()["BalanceSave"]["hm"], 99);
}

TEST_F(ProfileOnDisk, ASlowReadIsWaitedForHoweverLongAndHoldsSavesTillItEnds) {
    data.Write("zodidi", Enciphered(kFullProfile));
    StalledDisk disk;
    StartLoading();
    RunSeconds(2.5f);
    EXPECT_EQ(slowReads, 0);
    RunSeconds(60);
    EXPECT_FALSE(loaded);
    // After 2.5 seconds nothing had been reported; a minute later there is one report, not one for
    // each frame.
    EXPECT_EQ(slowReads, 1);
    // The player holds only defaults while the read is out, so a write by either call would
    // destroy the save. Stored() can look at the file because the stall lets this thread pass.
    player.SaveLocal();
    player.FlushLocal();
    EXPECT_EQ(Stored(), json::parse(kFullProfile));

    disk.Release();
    Settle(1.1f);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(player.Balance().HardMoney, 12);
    player.CallOnChanged(PlayerDataField::Balance);
    player.SaveLocal();
    Settle();
    // The file had 70 and CallOnChanged adds one, so 71 shows that saves go out again after the
    // late read.
    EXPECT_EQ(Stored()["Version"], 71);
}

TEST_F(ProfileOnDisk, AFileFarLargerThanAnyProfileIsSetAsideUnread) {
    {
        std::ofstream junk(path, std::ios::binary);
        const std::string block(1 << 20, 'A');  // Base64 all through, the dearest junk to decipher
        for (int i = 0; i < 50; ++i) junk << block;
    }
    const auto start = std::chrono::steady_clock::now();
    Load();
    // This is real time, while Load runs 1.1 seconds of game time, so frames here have to pass
    // faster than the clock.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_FALSE(player.BalanceSave);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("more than")));
    EXPECT_EQ(fs::file_size(path.string() + ".damaged1"), 50u << 20);
    player.FlushLocal();
    EXPECT_EQ(Stored()["PlayerName"], player.PlayerName);

    std::error_code error;
    fs::resize_file(path, 1000);
    // The limit is inclusive: 1000 bytes pass a limit of 1000. With 999 the result is empty and an
    // error is set, rather than the first 999 bytes being returned.
    EXPECT_EQ(ReadFile(path, error, 1000).size(), 1000u);
    EXPECT_FALSE(error);
    EXPECT_EQ(ReadFile(path, error, 999), "");
    EXPECT_EQ(error, std::errc::file_too_large);
}

TEST_F(ProfileOnDisk, NothingIsWrittenBeforeTheLoadOrAfterADeletion) {
    data.Write("zodidi", Enciphered(kFullProfile));
    StartLoading();
    // The load has not ended and the player still holds defaults, so this flush must leave the
    // file alone. Version 70 afterwards is the file's own.
    player.FlushLocal();
    Settle(1.1f);
    EXPECT_EQ(player.Version(), 70);

    // This save may still be with a worker when the deletion comes. Neither it, nor the two calls
    // after the deletion, nor a later retry within the 6 seconds may bring the file back.
    player.SaveLocal();
    player.DeleteLocal();
    player.SaveLocal();
    player.FlushLocal();
    Settle(6);
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(ProfileOnDisk, ThePassPhraseIsASettingThatTheEnvironmentOverrides) {
    EXPECT_EQ(BuildSettings::Get().savePassPhrase, "zorvane-local-save");
    // Enciphered before the override, hence with the default phrase, which no longer fits after
    // the launch below.
    data.Write("zodidi", Enciphered(kFullProfile));

    // The destructor removes the variable even if the test is left by an exception; otherwise the
    // tests after it would run with this phrase.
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

// Goes through the whole game, from launch to quit, so what is tested are the saves that the game
// makes by itself.
class StoredProfile : public LobbyTest {
protected:
    // As `LaunchToLobby` does, but without waiting for the lobby.
    void LaunchAs(bool launchedBefore) {
        Launch();
        DeviceSettings::SetInt("cons", 1);
        launchedBefore ? DeviceSettings::SetInt("fs", 1) : DeviceSettings::Remove("fs");
    }
};

TEST_F(StoredProfile, ChangesThatNobodyRecordedSurviveAPauseAndAQuit) {
    // No CallOnChanged follows the unlocking, so the pause has to find the change without being
    // told.
    Balance().SpellBook.UnlockSpell("fireball");
    Do("pause 1");
    EXPECT_EQ(Stored()["BalanceSave"]["sb"]["b"], json::array({"fireball"}));

    for (const Reward& reward : Catalogue().TrophyRoad.freeRewards) reward.Take(false);
    Balance().SpellBook.AddKill("fireball");
    const auto withoutVersion = [&] {
        json profile = Do("state")["profile"];
        // The version is kept in two places and may rise with a launch. Both are set to 0 so that
        // everything else can be compared exactly.
        profile["Version"] = profile["BalanceSave"]["v"] = 0;
        return profile;
    };
    const json before = withoutVersion();
    LaunchToLobby();
    EXPECT_EQ(withoutVersion(), before);
}

TEST_F(StoredProfile, ASaveThatCannotBeReadIsTheProfileAgainOnceItCan) {
    Balance().SoftMoney = 777;
    Player().CallOnChanged(PlayerDataField::Balance);
    Quit();
    const fs::path path = data.path / "zodidi";
    const std::optional<std::string> saved = ReadFile(path);
    ASSERT_TRUE(saved);

    fs::permissions(path, fs::perms::none);
    {
        // Root can read a file whatever its permission bits say, hence this guard; the assertion
        // below makes sure that it took effect.
        const HeldToPermissions asAPlayer;
        ASSERT_FALSE(ReadFile(path));
        LaunchToLobby();
        EXPECT_EQ(Balance().SoftMoney, 0);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("nothing is saved")));
        Balance().SoftMoney = 5;
        Player().CallOnChanged(PlayerDataField::Balance);
        // The 5 coins are recorded as a change, so the running game, the pause and the quit each
        // have a reason to save. A write by any of them would replace the 777.
        Do("run 1\npause 1");
        Quit();
    }
    EXPECT_EQ(ReadFile(path), saved);
    // A file that cannot be opened is not treated as damaged: it stays in its place, so that a
    // later launch can read it.
    EXPECT_FALSE(fs::exists(path.string() + ".damaged1"));

    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    LaunchToLobby();
    EXPECT_EQ(Balance().SoftMoney, 777);
}

TEST_F(StoredProfile, AReadThatNeverEndsKeepsTheGameLoadingAndNeverHoldsUpTheQuit) {
    Balance().SoftMoney = 777;
    Player().CallOnChanged(PlayerDataField::Balance);
    Quit();
    const fs::path path = data.path / "zodidi";
    const std::optional<std::string> saved = ReadFile(path);
    ASSERT_TRUE(saved);
    StalledDisk disk;

    // Should the quit wait for the read, this ends it, so that the test fails instead of hanging.
    std::atomic<bool> released = false;
    std::jthread watchdog([&](std::stop_token done) {
        // 600 steps of 100 ms give the quit a minute. The stop token is checked at each step, so
        // joining takes about a tenth of a second.
        for (int tenths = 0; tenths < 600; ++tenths) {
            if (done.stop_requested()) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        released = true;
        StalledDisk::Release();
    });

    LaunchAs(true);
    Do("run 30\npause 1");
    EXPECT_EQ(Do("state")["scene"], "Preload");
    const auto start = std::chrono::steady_clock::now();
    Quit();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // The thread is joined before the flag is read, so its value is final. True would mean that
    // the quit ended only because the watchdog had let the reader go.
    watchdog.request_stop();
    watchdog.join();
    EXPECT_FALSE(released);

    EXPECT_EQ(ReadFile(path), saved);
    EXPECT_FALSE(fs::exists(path.string() + ".damaged1"));
    EXPECT_THAT(Unfinished(data.path), testing::IsEmpty());
    disk.Release();  // lets the reader end, and waits for it, so that no thread outlives the test
    // A thread that is ending may still be listed for a moment, so the count is polled for up to 5
    // seconds.
    for (int tenths = 0; tenths < 50 && ThreadCount() > 1; ++tenths)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(ThreadCount(), 1);
}

// However long the disk takes, the start waits for the save: a purchase made on the defaults meanwhile would be lost
// once the save landed, a backend copy taken instead would be written over it, and a veteran would be taken for a
// newcomer.
TEST_F(StoredProfile, ASlowReadHoldsTheStartAndThePlayerGoesOnFromTheSave) {
    constexpr int kHero = 15;
    constexpr const char* kHeroProduct = "zorvane.hero_15";
    const struct {
        const char* who;
        int64_t fileVersion;
        int64_t copyVersion;  // of a backend copy without the hero, or 0 for none
        bool launchedBefore;  // as far as the device remembers
    } cases[] = {
        {"a veteran", 206, 0, true},
        {"a veteran whose backend copy is older than the save", 20, 15, true},
        {"a veteran whose device forgot the first launch", 206, 0, false},
    };
    const fs::path path = data.path / "zodidi";
    for (const auto& [who, fileVersion, copyVersion, launchedBefore] : cases) {
        SCOPED_TRACE(who);
        // The game quits before its directory is emptied, since a running one could write its
        // profile there again.
        Quit();
        for (const auto& entry : fs::directory_iterator(data.path)) fs::remove_all(entry.path());
        LaunchToLobby();
        Player().UnlockSkin(kHero, "test");
        Balance().Stats.AddPurchasedProduct(kHeroProduct);
        if (copyVersion > 0) {
            // A copy of the balance without the hero and the product: if the backend's older
            // version won over the save, both would be missing after the release.
            PlayerBalance copy = Balance();
            copy.v = copyVersion;
            std::erase(copy.Skins, kHero);
            copy.Stats.purchasedProducts.clear();
            Platform::Services.backend->UpdateUserData(
                {{"Balance", ProfileJson::Write(copy)}}, [] {}, nullptr);
        }
        // CallOnChanged adds the last step, so 206 is reached from 205. The assertion after the
        // quit makes sure that the file really has that version.
        Player().SetVersion(fileVersion - 1);
        Player().CallOnChanged(PlayerDataField::Balance);
        Do("run 0.5");
        Quit();
        ASSERT_EQ(Stored()["Version"], fileVersion);
        const std::optional<std::string> saved = ReadFile(path);

        StalledDisk disk;
        LaunchAs(launchedBefore);
        Do("run 20");
        EXPECT_EQ(Do("state")["scene"], "Preload");
        // Without a button to tap, nothing can be bought on the defaults while the read is out.
        EXPECT_THAT(Do("buttons")["buttons"], testing::IsEmpty());
        EXPECT_THAT(Do("texts")["texts"], testing::Contains("Reading your progress..."));
        EXPECT_EQ(ReadFile(path), saved);
        // Only the first row meets this condition, so the picture is taken once.
        if (launchedBefore && copyVersion == 0) Look("loading_slow_read");

        disk.Release();
        Do("until uiState Lobby 30\nrun 0.5");
        EXPECT_TRUE(Player().HasSkin(kHero));
        EXPECT_THAT(Balance().Stats.purchasedProducts, testing::Contains(kHeroProduct));
        EXPECT_GT(Player().Version(), fileVersion);
        // A purchase made after the late read has to join the loaded save: the next launch must
        // find both the old hero and the new miner.
        Tap("UILobby/minerBtn");
        Tap("UIMiner/buyBtn");
        Tap("Store/buy");
        Do("run 1");
        ASSERT_TRUE(Core::MinerManager->IsActive());

        LaunchToLobby();
        EXPECT_TRUE(Player().HasSkin(kHero));
        EXPECT_THAT(Balance().Stats.purchasedProducts, testing::Contains(kHeroProduct));
        EXPECT_TRUE(Core::MinerManager->IsActive());
    }
}

// As long as the catalogue lets every list grow, as many items as are read, and every number as wide as a 64-bit one.
TEST_F(StoredProfile, NoProfileOutgrowsTheMeasureOfTheLargest) {
    PlayerData player;
    player.PlayerName.clear();
    // Four UTF-8 bytes each give 96 bytes, above the 72 that a held name can take: 24 UTF-16 units
    // at three bytes each.
    for (int i = 0; i < 24; ++i) player.PlayerName += "\U0001D56B";
    PlayerBalance& balance = player.Balance();
    size_t longestList = Catalogue().Skins.size();
    for (const SkinData& hero : Catalogue().Skins) {
        balance.Skins.push_back(hero.id);
        balance.SkinsUpgrades.entries.push_back({hero.id});
    }
    for (const LeagueData& league : Catalogue().Worlds.leagues) {
        for (const WorldData& world : league.worlds) {
            for (const ArenaData& arena : world.arenas) balance.completeAranas.push_back(arena.id);
        }
    }
    // Each quest gets as many distinct values as the longest of the heroes, arenas and weapons
    // lists has entries. They may be zeros here, since Widen later turns each into the widest
    // number.
    longestList = std::max({longestList, balance.completeAranas.size(), Core::WeaponsData->Weapons.size()});
    for (const AppStoreProduct& product : Catalogue().AppStoreData.products) {
        balance.Stats.purchasedProducts.push_back(product.androidId);
    }
    // The store's ids are as long as a sale book takes them.
    balance.Stats.grantedSales.assign(PlayerStats::kSalesKept, std::string(64, 'f'));
    for (const DailyQuestData& quest : Catalogue().DailyQuestsData.QuestsDaily) {
        balance.QuestsProgress.entries.push_back({.id = quest.id, .distinctValues = std::vector<int64_t>(longestList)});
    }
    balance.QuestsProgress.takenCases = {0, 1, 2};
    for (const SpellData& spell : Catalogue().Spells.all) balance.SpellBook.entries.push_back({spell.stringId});
    balance.vv = "";
    player.Equipment().itemsData.resize(ProfileJson::kLongestList);

    json widest = json::parse(ProfileJson::Write(player));
    // Widening the finished JSON reaches each number in it, whatever the type of its field. The
    // size is taken after enciphering, which makes the text longer.
    Widen(widest);
    EXPECT_LE(Enciphered(widest.dump()).size(), ProfileFile::kLargestProfileBytes);
}

// The dearest profile to read: valid all through, and as large as a file may be and still be read.
TEST_F(StoredProfile, ASaveAsLargeAsIsReadHoldsUpNoFrameOfTheLaunch) {
    Balance().SoftMoney = 321;
    json stuffed = json::parse(ProfileJson::Write(Player()));
    // What a newer build keeps, which this one reads, keeps and writes back at every save.
    json& newer = stuffed["BalanceSave"]["zn"] = json::array();
    const auto add = [&newer](size_t count) {
        for (size_t entry = newer.size(), end = entry + count; entry < end; ++entry) {
            newer.push_back({fmt::format("kept by a newer build {}", entry), 1'000'000'007 + entry});
        }
    };
    // The bytes for one entry are measured on 1000 of them and rounded up. With a limit of
    // 1,000,000, a bare size of 10,000 and 50 bytes each, 890,000 / 50 makes 17,800 entries, less
    // the 1000 already there. Later entries have longer numbers, which the spare tenth of the
    // limit takes up.
    const size_t bare = Enciphered(stuffed.dump()).size();
    add(1000);
    const size_t each = (Enciphered(stuffed.dump()).size() - bare) / 1000 + 1;
    add((ProfileFile::kMostBytesToRead * 9 / 10 - bare) / each - 1000);
    const size_t entries = newer.size();
    // The quit may save the profile, so the stuffed file is written after it and not before.
    Quit();
    data.Write("zodidi", Enciphered(stuffed.dump()));

    LaunchToLobby();
    Player().FlushLocal();
    const float longestMs = Do("timing")["maxMs"];
    EXPECT_EQ(Balance().SoftMoney, 321);
    EXPECT_EQ(Stored()["BalanceSave"]["zn"].size(), entries);
    // Sanitizers slow the code down, so the bound on the longest frame holds only for builds
    // without them.
    if (!kSanitized) {
        EXPECT_LT(longestMs, 250) << "with a save of " << fs::file_size(ProfileFile::Path()) << " bytes";
    }
}

// What a newer version stored may fill a save up to what is read; what the game adds then must not make it unreadable.
TEST_F(StoredProfile, WhatIsKeptForANewerVersionGivesWayToASaveThatCanBeReadBack) {
    Balance().SoftMoney = 321;
    // The padding alone is as long as the limit, so together with the rest of the profile it
    // cannot fit.
    Balance().newerKeys = KeptJson(nlohmann::ordered_json{{"zpad", std::string(ProfileFile::kMostBytesToRead, 'x')}});
    Quit();
    // Each alone would also pass on an empty list, so the first half demands at least one error.
    EXPECT_THAT(log.TakeErrors(),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(HasSubstr("would not be read back"))));
    EXPECT_LE(fs::file_size(ProfileFile::Path()), ProfileFile::kMostBytesToRead);
    LaunchToLobby();
    EXPECT_EQ(Balance().SoftMoney, 321);
}

TEST_F(StoredProfile, GapsAndUnknownIdsLeaveAPlayableProfile) {
    // The last row names item 77 in w, a and r1, has lists of 2, 1 and 3 entries in su where the
    // full profile has equal ones, and sets lv to the largest 32-bit integer, to which nothing can
    // be added without overflow.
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
        // The second row stores 2 for na, neither 0 nor 1, and that must not count as true.
        EXPECT_FALSE(Balance().NoAds);
        EXPECT_GT(Player().Equipment().GetStats().health, 0);
        EXPECT_EQ(Player().QuestsProgress().TotalProgress(), 200);
        EXPECT_TRUE(Catalogue().GetPortalReward(false));
        // Passes on an empty log too, so a row may load without a message; whatever is logged has
        // to be about the profile.
        EXPECT_THAT(log.TakeErrors(), testing::Each(testing::StartsWith("The profile")));
    }
}

}  // namespace
}  // namespace Zorvane
