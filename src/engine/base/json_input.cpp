#include "engine/base/json_input.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Zorvane {
namespace {

// An object of this many keys or fewer looks for a repeated key one by one; a wider one through a table.
constexpr size_t kKeysWithoutTable = 16;

// Builds the value as the parser reads it. A key costs the same however wide its object is: the parser's own builder
// looks through every key of an ordered object before it adds one, which makes a wide object quadratic. Here a key is
// added at once, and a key that came twice is settled when its object closes.
template <class Json>
class Builder {
public:
    using Number = typename Json::number_integer_t;
    using Unsigned = typename Json::number_unsigned_t;
    using Float = typename Json::number_float_t;
    using String = typename Json::string_t;

    Json result;

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Number value) { return Put(value); }
    bool number_unsigned(Unsigned value) { return Put(value); }
    bool number_float(Float value, const String&) { return Put(value); }
    bool string(String& value) { return Put(std::move(value)); }
    bool binary(typename Json::binary_t& value) { return Put(Json::binary(std::move(value))); }

    bool start_object(size_t) { return Open(Json::object()); }
    bool start_array(size_t) { return Open(Json::array()); }
    bool end_object() {
        if constexpr (kOrdered) Settle(EntriesOf(*levels.back()));
        return Close();
    }
    bool end_array() { return Close(); }

    bool key(String& key) {
        if constexpr (kOrdered) {
            next = &EntriesOf(*levels.back()).emplace_back(std::move(key), nullptr).second;
        } else {
            next = &(levels.back()->template get_ref<typename Json::object_t&>()[std::move(key)] = nullptr);
        }
        return true;
    }

    [[noreturn]] bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) {
        // Past the position comes what was read last, which may be any part of the text, however long.
        std::string_view problem = error.what();
        if (const size_t tag = problem.find("] "); tag != problem.npos) problem.remove_prefix(tag + 2);
        problem = problem.substr(0, problem.find("; last read"));
        throw JsonError(fmt::format("is not valid JSON: {}", problem));
    }

private:
    static constexpr bool kOrdered = std::is_same_v<Json, nlohmann::ordered_json>;
    using Entries = std::vector<std::pair<const String, Json>>;

    static Entries& EntriesOf(Json& object) requires kOrdered {
        return object.template get_ref<typename Json::object_t&>();
    }

    // A key that came twice keeps its first place and its last value, as the parser's own builder has it.
    static void Settle(Entries& entries) {
        std::vector<size_t> repeated;  // where each key came first, or where it came before
        if (entries.size() <= kKeysWithoutTable) {
            for (size_t place = 1; place < entries.size(); ++place) {
                for (size_t before = 0; before < place; ++before) {
                    if (entries[before].first == entries[place].first) {
                        repeated.push_back(place);
                        break;
                    }
                }
            }
        } else {
            std::unordered_set<std::string_view> seen;
            seen.reserve(entries.size());
            for (size_t place = 0; place < entries.size(); ++place) {
                if (!seen.insert(entries[place].first).second) repeated.push_back(place);
            }
        }
        if (repeated.empty()) return;
        std::unordered_map<std::string_view, size_t> first;
        for (size_t place = 0; place < entries.size(); ++place) first.try_emplace(entries[place].first, place);
        for (const size_t place : repeated)
            entries[first.at(entries[place].first)].second = std::move(entries[place].second);
        Entries settled;
        settled.reserve(entries.size() - repeated.size());
        size_t skip = 0;
        for (size_t place = 0; place < entries.size(); ++place) {
            if (skip < repeated.size() && repeated[skip] == place) {
                ++skip;
            } else {
                settled.emplace_back(entries[place].first, std::move(entries[place].second));
            }
        }
        entries.swap(settled);
    }

    // Where the value that begins goes: the top, the key just read, or the end of a list.
    Json* Place() {
        if (levels.empty()) return &result;
        if (levels.back()->is_array()) return &levels.back()->emplace_back();
        return next;
    }
    bool Put(Json value) {
        *Place() = std::move(value);
        return true;
    }
    // The parser keeps its place without recursion, and so does this, so that the bound is the only limit.
    bool Open(Json empty) {
        if (levels.size() >= static_cast<size_t>(kDeepestJson))
            throw JsonError(fmt::format("nests deeper than {} levels", kDeepestJson));
        Json* value = Place();
        *value = std::move(empty);
        levels.push_back(value);
        return true;
    }
    bool Close() {
        levels.pop_back();
        return true;
    }

    std::vector<Json*> levels;  // the lists and objects being read, the innermost last
    Json* next = nullptr;
};

template <class Json>
Json Parse(std::string_view text) {
    Builder<Json> builder;
    Json::sax_parse(text, &builder);
    return std::move(builder.result);
}

}  // namespace

nlohmann::json ParseJson(std::string_view text) { return Parse<nlohmann::json>(text); }
nlohmann::ordered_json ParseOrderedJson(std::string_view text) { return Parse<nlohmann::ordered_json>(text); }

}  // namespace Zorvane
