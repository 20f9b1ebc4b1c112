/*
 * Logs in to the backend by device id, merges its copy of the profile into the local one, and
 * later sends local changes and the player's name back. Authenticate leads through readUserData to
 * Merge, and a login or read that fails reports false through OnAuthComplete. SavePlayerData
 * writes the local file before it decides on an upload, so that file depends on neither login nor
 * waiting time. The last upload's time and the last pushed name are kept in device settings.
 */
#include "services/auth_manager.h"

#include "core/core.h"
#include "engine/base/random.h"
#include "engine/system/clock.h"
#include "engine/system/device.h"
#include "engine/system/device_settings.h"
#include "engine/system/log.h"
#include "platform/platform.h"
#include "profile/player_data.h"
#include "profile/profile_file.h"
#include "profile/profile_json.h"
#include "services/upload_stamp.h"

namespace Zorvane {
namespace {

using Platform::BackendError;
using Platform::Services;

constexpr UploadStamp kLastUpload{"weutbev7tvbe33333333", 48 * Clock::kTicksPerHour};
constexpr std::string_view kLastSavedNameKey = "LastSavedPlayerName";
constexpr int kShortestName = 3;

void LogUpdated() { Log::Info("Successfully updated user data"); }

void LogUpdateFailure(const BackendError& error) {
    Log::Error("Got error setting user data");
    Log::Error("{}", error.report);
}

// A copy is held to the size of a readable file, which is far above any profile's, and read on the main thread.
template <class Record>
std::optional<Record> ParseRecord(const Platform::UserData& data, const char* key) {
    // A missing record is no error: without a balance TakeIfNewer changes nothing, and without
    // equipment the local equipment stays.
    if (!data.contains(key)) return std::nullopt;
    if (const size_t size = data.at(key).size(); size > ProfileFile::kMostBytesToRead) {
        throw std::runtime_error(
            fmt::format("the backend's copy of {} holds {} bytes, more than any profile", key, size));
    }
    Record record;
    ProfileJson::Read(data.at(key), record);
    return record;
}

// Both records are parsed, and the save that they lead to is made, before either is taken, so a damaged one, or one
// that would make a save that no launch reads, leaves the whole local profile as it is.
void TakeIfNewer(const Platform::UserData& data, PlayerData& player) {
    auto balance = ParseRecord<PlayerBalance>(data, PlayerData::BALANCE);
    // The version in the balance record decides for the equipment and the name too, so neither is
    // looked at unless the local profile is older.
    if (!balance || !player.IsOlderThan(balance->v)) return;
    auto equipment = ParseRecord<PlayerEquipment>(data, PlayerData::EQUIPMENT);
    std::string name = data.contains(PlayerData::PLAYER_NAME)
                           ? PlayerData::HeldName(data.at(PlayerData::PLAYER_NAME), "in the backend's copy")
                           : player.PlayerName;

    const auto exchange = [&] {
        std::swap(player.BalanceSave, balance);
        if (equipment) std::swap(player.EquipmentSave, equipment);
        std::swap(player.PlayerName, name);
    };
    exchange();
    // The trial save is written from the whole player, so the new records have to be in place
    // first. An empty text means that the save can be read.
    if (const std::string problem = ProfileFile::Unreadable(ProfileJson::Write(player, ProfileJson::Kept::Stays));
        !problem.empty()) {
        exchange();
        throw std::runtime_error(fmt::format("the backend's copy is left there, since in a save {}", problem));
    }
}

// False means that taking the copy threw. A copy that is not newer, or holds no balance, also
// gives true, and Init and CallOnChanged run then as well, so listeners must cope with a call that
// brought no change.
bool Merge(const Platform::UserData& data) {
    PlayerData& player = *Core::Player;
    try {
        TakeIfNewer(data, player);
    } catch (const std::exception& failure) {
        Log::Error("Process user data error: {}", failure.what());
        return false;
    }
    player.Init();
    player.CallOnChanged(PlayerDataField::None);
    return true;
}

}  // namespace

std::string AuthManager::GetDeviceId() { return Device.UniqueId(); }

void AuthManager::Authenticate() {
    const auto loggedIn = [this](const std::string& playerId) {
        PlayFabUserId = playerId;
        Log::Info("login success {}", playerId);
        readUserData();
    };
    Services.backend->LoginWithDeviceId(GetDeviceId(), Guarded(this, loggedIn),
                                        Guarded(this, [this](const BackendError& error) { onLoginError(error); }));
}

void AuthManager::readUserData() {
    const auto received = [this](const Platform::UserData& data) {
        Log::Info("Got user data success");
        OnAuthComplete.Raise(Merge(data));
    };
    const auto failed = [this](const BackendError& error) {
        Log::Info("Got error retrieving user data:");
        onLoginError(error);
    };
    Services.backend->GetUserData(PlayFabUserId, Guarded(this, received), Guarded(this, failed));
}

void AuthManager::onLoginError(const BackendError& error) {
    if (!error.report.empty()) Log::Error("{}", error.report);
    OnAuthComplete.Raise(false);
}

// The first look starts the clock, so a new install uploads two days after its first save.
int64_t AuthManager::lastSaveDataOnServer() {
    if (!DeviceSettings::Has(kLastUpload.key)) kLastUpload.Set(Clock::UtcTicks());
    return kLastUpload.Get();
}

bool AuthManager::savedOnServer() {
    // Called for its side effect: it stores a time when there is none, so that IsRecent has one to
    // judge by.
    lastSaveDataOnServer();
    return kLastUpload.IsRecent();
}

void AuthManager::ResetSaveDate() { kLastUpload.Set(0); }

// FinishSave is called here unless upload has started a request, whose handlers then call it;
// doing both would finish one save twice.
void AuthManager::SavePlayerData() {
    Core::Player->SaveLocal();
    if (!Services.backend->IsLoggedIn()) {
        Log::Warning("You are trying to save user data without user login");
    } else if (savedOnServer()) {
        // Whole hours, rounded down: 10.5 hours after an upload 37.5 are left, and the log says
        // 37.
        const int64_t ticksLeft = lastSaveDataOnServer() + kLastUpload.periodTicks - Clock::UtcTicks();
        Log::Warning("Save data after {} hours", ticksLeft / Clock::kTicksPerHour);
    } else if (upload()) {
        return;
    }
    Core::Instance->FinishSave();
}

// False when there is nothing to send. A failed upload counts as never sent.
bool AuthManager::upload() {
    const auto changedFields = Core::Player->GetChangedFields();
    auto records = Core::Player->GetDict();
    if (changedFields.empty() || !records) {
        Log::Write(Log::Level::Warning, changedFields.empty() ? "You are trying to save empty data" : "Data is empty");
        return false;
    }

    const auto succeeded = [] {
        LogUpdated();
        Core::Instance->FinishSave();
    };
    // The stamp's old time is captured before it is overwritten below. Putting it back lets a
    // later save try again without waiting 48 hours, and the unsent fields join those that have
    // changed meanwhile.
    const auto failed = [changedFields, previousUpload = lastSaveDataOnServer()](const BackendError& error) {
        LogUpdateFailure(error);
        kLastUpload.Set(previousUpload);
        for (const std::string& name : changedFields) {
            if (const auto part = EnumFromName<PlayerDataField>(name)) Core::Player->addChangedFields(*part);
        }
        Core::Instance->FinishSave();
    };
    // Stamp and fields are reset before sending, so a save made meanwhile finds a recent stamp,
    // and a field that changes during the request stays marked for the next upload.
    kLastUpload.Set(Clock::UtcTicks());
    Core::Player->ResetChangedFields();
    Services.backend->UpdateUserData(std::move(*records), Guarded(this, succeeded), Guarded(this, failed));
    return true;
}

std::string AuthManager::LastSavedPlayerName() { return DeviceSettings::GetString(kLastSavedNameKey); }

void AuthManager::UpdatePlayerName() {
    std::string& name = Core::Player->PlayerName;
    name = CutToUtf16Length(name, PlayerData::kLongestName);
    // Comes before the length check, so an empty name gets a number and does not become just xxx.
    if (name.empty()) name = fmt::format("Player#{}", Random.Range(1000, 9'999'999));
    // Al, with 2 UTF-16 units, becomes Alxxx; a name of 3 stays as it is.
    if (Utf16Length(name) < kShortestName) name += "xxx";

    if (Services.backend->IsLoggedIn() && name != LastSavedPlayerName()) pushName(name);
    Core::Player->SaveLocal();
}

// The name counts as pushed only when both requests have succeeded.
void AuthManager::pushName(const std::string& name) {
    // The handlers hold copies, so they share the count through a pointer. The name is copied
    // because the player's own may change before the answers come. If a request fails the count
    // never reaches 0, nothing is stored, and the next UpdatePlayerName can send both again.
    const auto countSuccess = [name, pending = std::make_shared<int>(2)] {
        if (--*pending == 0) DeviceSettings::SetString(kLastSavedNameKey, name);
    };
    const auto renamed = [=] {
        Log::Info("User name updated");
        countSuccess();
    };
    const auto stored = [=] {
        LogUpdated();
        countSuccess();
    };
    Services.backend->UpdateDisplayName(name, renamed,
                                        [](const BackendError& error) { Log::Error("{}", error.report); });
    Services.backend->UpdateUserData({{std::string(PlayerData::PLAYER_NAME), name}}, stored, LogUpdateFailure);
}

}  // namespace Zorvane
