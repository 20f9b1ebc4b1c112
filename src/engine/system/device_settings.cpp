/*
 * Keeps one JSON object in memory that the getters read and the setters edit, and moves it to and
 * from a single file. `Open` has to run first, since it sets the path and resets the flags. `Save`
 * then writes the whole object, but does nothing until a setter or `Remove` has changed something.
 * A damaged file is moved away and the store starts empty, while one that cannot be read blocks
 * saving until the next `Open`.
 */
#include "engine/system/device_settings.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_input.h"
#include "engine/system/files.h"
#include "engine/system/log.h"

namespace Zorvane::DeviceSettings {
namespace {

using nlohmann::json;

// Some hundred bytes in play; far more is no settings file, and is not read on to its end.
constexpr size_t kMostBytes = 256 * 1024;

std::filesystem::path path;
json values = json::object();
bool changed = false;
bool lastSaveFailed = false;
bool held = false;  // the file could not be read

// A number of the wrong kind costs its own setting at most. It is told once, since it is kept as what it reads as.
template <class Value>
void Repaired(std::string_view key, json& stored, Value held) {
    Log::Warning("The device setting {} holds {}, which is taken as {}", key, stored.dump(), held);
    // The next read finds a valid number and logs nothing. `changed` is left alone, so the file
    // gets the new number only when another change is saved.
    stored = held;
}

void Set(std::string_view key, json value) {
    json& stored = values[std::string(key)];
    // A new key starts as null, which no setter passes, so it counts as a change; storing an equal
    // value does not, and an earlier unsaved change stays marked.
    changed |= stored != value;
    stored = std::move(value);
}

}  // namespace

bool Has(std::string_view key) { return values.contains(key); }

int GetInt(std::string_view key, int fallback) {
    const auto found = values.find(key);
    if (found == values.end() || !found->is_number()) return fallback;
    bool repaired = false;
    const int number = WholeNumber<int>(*found, repaired);
    if (repaired) Repaired(key, *found, number);
    return number;
}

float GetFloat(std::string_view key, float fallback) {
    const auto found = values.find(key);
    if (found == values.end() || !found->is_number()) return fallback;
    constexpr double kMost = std::numeric_limits<float>::max();
    const double number = found->get<double>();
    if (std::abs(number) <= kMost) return static_cast<float>(number);
    // A stored 1e39 comes back as about 3.4e38, and -1e39 as the same with a minus sign.
    const auto held = static_cast<float>(std::copysign(kMost, number));
    Repaired(key, *found, held);
    return held;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto found = values.find(key);
    return found != values.end() && found->is_string() ? found->get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, value); }
void Remove(std::string_view key) { changed |= values.erase(std::string(key)) > 0; }

void Open(std::filesystem::path file) {
    path = std::move(file);
    changed = lastSaveFailed = held = false;
    values = json::object();
    std::error_code error;
    const std::string text = ReadFile(path, error, kMostBytes);
    if (error == std::errc::no_such_file_or_directory) return;
    std::string damage;
    if (error == std::errc::file_too_large) {
        damage = fmt::format("holds more than {} bytes", kMostBytes);
    } else if (IsDamage(error)) {
        damage = fmt::format("is {}", error.message());
    } else if (error) {
        // What could not be read may still hold the player's settings: it stays as it is, and nothing replaces it.
        Log::Error("Cannot read the device settings from {}, so none are saved until the game is started again: {}",
                   path.filename().string(), error.message());
        // Setters still work in memory for this run, but `Save` returns at once.
        held = true;
        return;
    } else {
        try {
            HugeNumbers huge;
            values = ParseJson(text, &huge);
            if (!values.is_object()) damage = "holds no object";
            if (huge.count) {
                Log::Warning(
                    "The device settings hold {} numbers past the range of any, such as {}, each taken as the "
                    "largest of its sign",
                    huge.count, huge.first);
            }
        } catch (const JsonError& error) {
            damage = error.what();
        }
    }
    if (!damage.empty()) {
        Log::Warning(
            "The device settings are damaged, so they are kept under another name; starting with none: the file {}",
            damage);
        // A file holding `[1, 2]` parses, which leaves an array in `values`; it must be an object
        // again before a key is looked up.
        values = json::object();
        if (!SetAside(path)) Log::Error("Cannot move the damaged device settings away");
    }
}

void Save() {
    if (!changed || held) return;
    // With `replace`, a string that is not valid UTF-8 is written with substitute characters,
    // where the default handler would throw.
    const auto error = WriteFileAtomically(path, values.dump(1, ' ', false, json::error_handler_t::replace));
    if (error && !lastSaveFailed) Log::Error("Cannot save the device settings: {}", error.message());
    // After a failure `changed` stays set, so the next call tries again, and the error is not
    // logged again until a save has succeeded.
    changed = lastSaveFailed = static_cast<bool>(error);
}

}  // namespace Zorvane::DeviceSettings
