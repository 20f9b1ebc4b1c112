/*
 * Holds the player's profile in memory, notes what changed in it and carries it to and from the
 * disk. A change ends in `CallOnChanged`; the names it notes stay in the device settings until
 * `ResetChangedFields`, and `GetDict` picks the records to upload by them. Saving runs apart from
 * that: a request sets `saveRequested`, and `UpdateLocal` starts the write once the file is ready,
 * or again after a failure. Loading reads into a second `PlayerData`, repairs it there and copies
 * it over this one.
 */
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
constexpr int kSecondsOfAQuickRead = 3;

// A zero joins the two numbers, so 12345 and 67890 give `Player#12345067890`.
std::string DrawPlayerName() {
    RandomStream random(Clock::UtcTicks());
    const int first = random.Range(10'000, 9'999'999);
    const int second = random.Range(10'000, 9'999'999);
    return fmt::format("Player#{}0{}", first, second);
}

}  // namespace

namespace {

// The order of the steps matters. Invalid bytes become question marks first, as counting and
// cutting need valid text; control characters go next, so that they use up none of the length. A
// name of 24 letters and a line break loses the break alone, but still counts as changed.
struct NameRule {
    std::string held;
    bool valid = true;
    size_t controls = 0;
    int length = 0;  // before it was cut

    explicit NameRule(std::string_view name) {
        utf8::replace_invalid(name.begin(), name.end(), std::back_inserter(held), '?');
        // Valid text passes through the replacement as it was, so any difference means that the
        // input was not valid.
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

// Listeners run last, so they find the part noted and the version raised. The version lies in the
// balance record, which is therefore made even when only the equipment changed.
void PlayerData::CallOnChanged(PlayerDataField part) {
    addChangedFields(part);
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
    // Made before the setting is read, so that an empty setting still leaves a list and later
    // calls return at once.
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

// When the name alone has changed, this gives an empty map rather than nothing, since no record is
// written for `PlayerName`.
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

// The records are dropped, not filled: the next call of `Balance` or `Equipment` makes fresh ones.
// An earlier save request is dropped too, or `UpdateLocal` could act on it with these defaults.
void PlayerData::SetDefaults() {
    file.Close();
    saveRequested = false;
    EquipmentSave.reset();
    BalanceSave.reset();
    PlayerName = DrawPlayerName();
}

// Goes through the accessors, so a source that lacks a record hands over a default one. Noted
// changes and waiting calls are not copied.
void PlayerData::CopyPlayerFrom(PlayerData& from) {
    PlayerName = from.PlayerName;
    EquipmentSave = from.Equipment();
    BalanceSave = from.Balance();
    newerKeys = from.newerKeys;
}

Routine PlayerData::LoadLocal(std::function<void()> whenSlow) {
    file.StartReading(ProfileJson::ReadAsStored);
    for (int seconds = 1;; ++seconds) {
        // The first look comes after a second, so even a quick read takes that long. `seconds`
        // equals three just once, which keeps the warning to one.
        co_await Seconds(1);
        if (!file.IsReading()) break;
        if (seconds == kSecondsOfAQuickRead) {
            Log::Warning("The profile is slow to read; the game waits for it");
            if (whenSlow) whenSlow();
        }
    }
    file.FinishReading([this](PlayerData& stored) {
        ProfileJson::Repair(stored);
        CopyPlayerFrom(stored);
    });
}

void PlayerData::SaveLocal() {
    saveRequested = true;
    UpdateLocal();
}

void PlayerData::SaveLocal(std::function<void()> then) {
    // Queued before the save is asked for, because `SaveLocal` may start the write at once and
    // only calls already in the list get its number.
    onDisk.push_back({0, std::move(then)});
    SaveLocal();
}

void PlayerData::UpdateLocal() {
    if (file.TakeFailure()) saveRequested = true;
    callThoseOnDisk();
    if (saveRequested && file.IsReadyToWrite()) {
        // Cleared before the write starts, so a request made while it runs stands until a later
        // frame.
        saveRequested = false;
        startWriting();
    }
}

void PlayerData::FlushLocal() {
    file.WaitForWriter();
    // The result is dropped on purpose: the write that follows holds the whole profile, so an
    // earlier failure needs no retry of its own.
    file.TakeFailure();
    startWriting();
    file.WaitForWriter();
    if (file.TakeFailure()) saveRequested = true;
    callThoseOnDisk();
}

// Whoever waits for the profile as it is now waits for this write, or for the last when it held the same text.
void PlayerData::startWriting() {
    const uint64_t write = file.StartWriting(ProfileJson::Write(*this));
    if (write == 0) return;
    for (OnDisk& waiting : onDisk) {
        // Calls that already have a number keep it, since their write holds what they wait for.
        // With waits of 0 and 4, write 5 leaves 5 and 4.
        if (waiting.write == 0) waiting.write = write;
    }
}

// A write that lands holds all that the writes before it held, even those that failed.
void PlayerData::callThoseOnDisk() {
    // Collected first and called after the list is settled, because a call may save again and so
    // add to `onDisk`. If write 7 was the last to land, waits of 5 and 7 are due, while 8 and 0
    // stay.
    std::vector<std::function<void()>> due;
    std::erase_if(onDisk, [&](OnDisk& waiting) {
        if (waiting.write == 0 || waiting.write > file.LastLanded()) return false;
        due.push_back(std::move(waiting.call));
        return true;
    });
    for (const auto& call : due) call();
}

}  // namespace Zorvane
