#include "profile/player_data.h"

#include <utf8cpp/utf8.h>

#include "data/lookup.h"
#include "engine/base/names.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/system/clock.h"
#include "engine/system/device_settings.h"
#include "engine/system/log.h"
#include "profile/profile_json.h"

namespace Zorvane {
namespace {

constexpr std::string_view kChangedFieldsSetting = "changedFields";
constexpr int kMaxSecondsToRead = 3;

std::string DrawPlayerName() {
    RandomStream random(Clock::UtcTicks());
    const int first = random.Range(10'000, 9'999'999);
    const int second = random.Range(10'000, 9'999'999);
    return fmt::format("Player#{}0{}", first, second);
}

}  // namespace

namespace {

struct NameRule {
    std::string held;
    bool valid = true;
    size_t controls = 0;
    int length = 0;  // before it was cut

    explicit NameRule(std::string_view name) {
        utf8::replace_invalid(name.begin(), name.end(), std::back_inserter(held), '?');
        valid = held == name;
        controls = std::erase_if(held, [](unsigned char byte) { return byte < ' ' || byte == 0x7f; });
        length = Utf16Length(held);
        held = CutToUtf16Length(held, PlayerData::kLongestName);
    }
    bool Changed() const { return !valid || controls > 0 || length > PlayerData::kLongestName; }
};

}  // namespace

std::string PlayerData::HeldName(std::string_view name) { return NameRule(name).held; }

std::string PlayerData::HeldName(std::string_view name, std::string_view whose) {
    NameRule rule(name);
    if (rule.Changed()) {
        Log::Error("The name {} is damaged ({} bytes{}{}{}), and is taken as \"{}\"", whose, name.size(),
                   rule.valid ? "" : ", not valid text", rule.controls > 0 ? ", control characters" : "",
                   rule.length > kLongestName ? fmt::format(", {} characters long", rule.length) : "", rule.held);
    }
    return std::move(rule.held);
}

void PlayerData::CallOnChanged(PlayerDataField part) {
    addChangedFields(part);
    changedSinceDefaults = true;
    int64_t& version = Balance().v;
    if (version < PlayerBalance::kLastVersion) ++version;
    OnChanged.Raise();
}

void PlayerData::addChangedFields(PlayerDataField part) {
    initChangedFields();
    if (Contains(*changedFields, EnumName(part))) return;
    changedFields->emplace_back(EnumName(part));
    DeviceSettings::SetString(kChangedFieldsSetting, fmt::to_string(fmt::join(*changedFields, ",")));
}

const std::vector<std::string>& PlayerData::GetChangedFields() {
    initChangedFields();
    return *changedFields;
}

void PlayerData::initChangedFields() {
    if (changedFields) return;
    changedFields.emplace();
    const std::string stored = DeviceSettings::GetString(kChangedFieldsSetting);
    if (stored.empty()) return;
    for (const std::string_view name : Split(stored, ',')) {
        if (!name.empty()) changedFields->emplace_back(name);
    }
}

void PlayerData::ResetChangedFields() {
    changedFields.emplace();
    DeviceSettings::Remove(kChangedFieldsSetting);
}

std::optional<std::map<std::string, std::string>> PlayerData::GetDict() {
    const std::vector<std::string>& changed = GetChangedFields();
    if (changed.empty()) return std::nullopt;
    std::map<std::string, std::string> records;
    if (Contains(changed, EnumName(PlayerDataField::Balance))) records[BALANCE] = ProfileJson::Write(Balance());
    if (Contains(changed, EnumName(PlayerDataField::Equip))) records[EQUIPMENT] = ProfileJson::Write(Equipment());
    return records;
}

void PlayerData::LogInfo(std::string_view tag) {
    try {
        Log::Info("Player data ({}): sm={} hm={} lvl={} equip items={}", tag, Balance().SoftMoney, Balance().HardMoney,
                  Balance().Level, Equipment().itemsData.size());
    } catch (const std::exception& error) {
        Log::Error("Player data log error: {}", error.what());
    }
}

void PlayerData::SetDefaults() {
    file.Close();
    saveRequested = readerIsLate = changedSinceDefaults = false;
    EquipmentSave.reset();
    BalanceSave.reset();
    PlayerName = DrawPlayerName();
}

void PlayerData::CopyPlayerFrom(PlayerData& from) {
    PlayerName = from.PlayerName;
    EquipmentSave = from.Equipment();
    BalanceSave = from.Balance();
    newerKeys = from.newerKeys;
}

Routine PlayerData::LoadLocal() {
    file.StartReading(ProfileJson::ReadAsStored);
    for (int waits = 0; waits < kMaxSecondsToRead; ++waits) {
        co_await Seconds(1);
        if (file.IsReading()) continue;
        TakeOverStoredProfile();
        co_return;
    }
    Log::Warning("The profile is slow to read; nothing is saved until it has been");
    readerIsLate = true;
}

bool PlayerData::TakeOverStoredProfile() {
    bool taken = false;
    file.FinishReading([&](PlayerData& stored) {
        ProfileJson::Repair(stored);
        // A read that ended late may find the backend's copy or what was earned since in the defaults' place.
        if (changedSinceDefaults && !IsOlderThan(stored.Version())) {
            Log::Info("The profile read late (version {}) is older than the one held (version {}), which replaces it",
                      stored.Version(), Version());
            saveRequested = true;
            return;
        }
        CopyPlayerFrom(stored);
        taken = true;
    });
    return taken;
}

void PlayerData::SaveLocal() {
    saveRequested = true;
    UpdateLocal();
}

void PlayerData::UpdateLocal() {
    if (readerIsLate && !file.IsReading()) {
        readerIsLate = false;
        if (TakeOverStoredProfile()) CallOnChanged(PlayerDataField::None);
    }
    if (file.TakeFailure()) saveRequested = true;
    if (saveRequested && file.IsReadyToWrite()) {
        saveRequested = false;
        file.StartWriting(ProfileJson::Write(*this));
    }
}

void PlayerData::FlushLocal() {
    file.WaitForWriter();
    file.TakeFailure();
    file.StartWriting(ProfileJson::Write(*this));
    file.WaitForWriter();
    if (file.TakeFailure()) saveRequested = true;
}

}  // namespace Zorvane
