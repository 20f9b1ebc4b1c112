#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/reward.h"
#include "engine/base/event.h"
#include "engine/scene/routine.h"
#include "profile/player_balance.h"
#include "profile/player_equipment.h"
#include "profile/profile_file.h"

namespace Zorvane {

enum class PlayerDataField { None, PlayerName, Equip, Balance };

using OnPlayerDataChanged = Event<>;

struct LevelUpReward {
    int level = 0;
    Reward reward;
};

// What reaching a level brings besides the level itself, and the occasion that the analytics know it by.
struct LevelUpGift {
    Reward reward;
    std::string_view item;
};

// All that the game remembers of its player. Loading replaces the records, so keep no reference to one past a call.
class PlayerData {
public:
    // The keys of the backend's copy.
    static constexpr const char* PLAYER_NAME = "PlayerName";
    static constexpr const char* EQUIPMENT = "Equipment";
    static constexpr const char* BALANCE = "Balance";
    // In 16-bit code units, as the name field counts them.
    static constexpr int kLongestName = 24;

    // A name as the game may show it: valid text on one line, no longer than the name field takes, cut between whole
    // characters. What the player types is held to it as it is taken, so that no later read finds it damaged.
    static std::string HeldName(std::string_view name);
    // The same for a name from outside, such as the file or the backend: one that had to change is logged as damaged,
    // with `whose` saying where it came from.
    static std::string HeldName(std::string_view name, std::string_view whose);

    std::string PlayerName;
    std::optional<PlayerEquipment> EquipmentSave;
    std::optional<PlayerBalance> BalanceSave;
    bool Initialized = false;
    OnPlayerDataChanged OnChanged;
    // What a newer version stored at the top of the file and this one does not read. Written back as it was.
    KeptJson newerKeys;
    // What a read on a worker repaired, for the main thread to log.
    std::vector<std::string> readRepairs;

    // A record is made when it is first asked for.
    PlayerBalance& Balance() { return BalanceSave ? *BalanceSave : BalanceSave.emplace(); }
    PlayerEquipment& Equipment() { return EquipmentSave ? *EquipmentSave : EquipmentSave.emplace(); }
    Zorvane::QuestsProgress& QuestsProgress() { return Balance().QuestsProgress; }
    PlayerTimers& Timers() { return Balance().Timers; }
    PlayerStats& Stats() { return Balance().Stats; }
    SkinsUpgrades& Skins() { return Balance().SkinsUpgrades; }
    int64_t Version() { return Balance().v; }
    // The rule by which the backend's copy of this profile replaces it: only a higher version does. The counter orders
    // copies of one history, and says nothing of which of two unrelated profiles holds more.
    bool IsOlderThan(int64_t version) { return Version() < version; }
    void SetVersion(int64_t version) { Balance().v = version; }

    // Ends every change: notes the part for the next upload, raises the version, then `OnChanged`.
    void CallOnChanged(PlayerDataField part);
    // The names of the parts changed since the last upload. They survive restarts.
    const std::vector<std::string>& GetChangedFields();
    void addChangedFields(PlayerDataField part);
    void ResetChangedFields();
    // Those parts as the backend keeps them; nothing when none has changed.
    std::optional<std::map<std::string, std::string>> GetDict();
    void LogInfo(std::string_view tag);

    // The file. Nothing is written from `SetDefaults` or `DeleteLocal` until the next `LoadLocal` has read it.
    void SetDefaults();
    // Ends once the file has been read, however long that takes: all that was done meanwhile would be done on a
    // profile that the read then replaces. A read that fails ends it too, and keeps the defaults. `whenSlow`, which may
    // be empty, is called once should the read take more than a few seconds.
    Routine LoadLocal(std::function<void()> whenSlow = nullptr);
    void Init() { Initialized = true; }
    // Writes on a worker, now or as soon as it can, and tries again after a failure.
    void SaveLocal();
    // The same, and calls `onDisk` on the main thread once a write that holds all that the profile holds now has
    // landed. It may never be called, when no write lands before the game ends.
    void SaveLocal(std::function<void()> onDisk);
    // How many saves in a row have failed, none since the last one landed, and why the last failed.
    int SavesFailedInARow() const { return file.FailuresInARow(); }
    std::error_code LastSaveFailure() const { return file.LastFailure(); }
    // Once a frame; sees saves through.
    void UpdateLocal();
    // For a quit or a pause: returns once every change, recorded or not, is on disk or has failed to get there.
    void FlushLocal();
    void DeleteLocal() { file.Delete(); }
    bool LocalSavingFinished() const { return !file.IsWriting(); }
    void CopyPlayerFrom(PlayerData& from);

    // Money. `source` and `item` name the occasion for the analytics.
    bool EnoughMoney(MoneyType type, int64_t number);
    bool EnoughMoney(Price price) { return EnoughMoney(price.priceType, price.priceValue); }
    void AddMoney(MoneyType type, int64_t number, std::string_view source, std::string_view item);
    // False, with no change, when there is not enough.
    bool SpendMoney(MoneyType type, int64_t number, std::string_view source, std::string_view item);
    bool SpendMoney(Price price, std::string_view source, std::string_view item);

    // Shows the experience screen, unless told not to. True when a level was gained, in which case the gifts of the
    // level reached are in the profile already: one set however many levels the addition spans.
    bool AddExp(int number, bool shown = true);
    static std::vector<LevelUpGift> LevelUpGifts(int level);
    std::vector<LevelUpReward> GetNextLevelRewards();

    // Heroes and weapons.
    int CurrentSkin();
    // Records no change, and does not ask whether the hero is owned.
    void SetCurrentSkin(int skinId) { Balance().CurrentSkin = skinId; }
    void ChooseSkin(int skinId);
    void UnlockSkin(int skinId, std::string_view source);
    bool HasSkin(int skinId);
    // Of the catalogue's heroes: an id that it lacks, which a newer version may have written, counts for nothing.
    int OwnedSkinsNumber();
    bool HasAllSkins();
    // Takes away the heroes that are not for sale, and replaces a current hero that cannot be played.
    void CheckNotAvailableSkins();
    // The catalogue's id.
    int CurrentWeapon();
    bool HasWeapon(int weaponId);

    // Arenas, in the current league unless one is given. Completing its last leads to the next league.
    bool CompleteArana(int arenaId);  // true the first time
    bool CheckLeagueComplete();       // true when it has moved on
    bool IsArenaComplete(int arenaId);
    bool IsArenaComplete(int arenaId, int leagueId);
    bool IsArenaUnlocked(int arenaId);
    int CompleteArenasNumber(int worldId);

    // For developers.
    void GiveMoney();
    void GiveAllWeapons();

private:
    void initChangedFields();
    void startWriting();
    void callThoseOnDisk();

    std::optional<std::vector<std::string>> changedFields;  // read from the device settings on first use

    ProfileFile file;
    struct OnDisk {
        uint64_t write;  // the number of the write that holds it, or 0 until one is started
        std::function<void()> call;
    };
    std::vector<OnDisk> onDisk;
    bool saveRequested = false;
};

}  // namespace Zorvane
