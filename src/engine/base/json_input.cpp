#include "engine/base/json_input.h"

#include <charconv>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Zorvane {
namespace {

// A double's largest, written so that it reads back as exactly that.
constexpr std::string_view kLargestDouble = "1.7976931348623157e308";
// The power of ten of a double's largest.
constexpr int kLargestPowerOfTen = 308;
constexpr size_t kLongestNumberTold = 40;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where the text that opens at `at` ends, at its closing quote; an escaped quote is a letter of it.
size_t EndOfText(std::string_view text, size_t at) {
    for (++at; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] == '\\') ++at;
    }
    return at;
}

// The number that starts at `at`, by the grammar of JSON: a sign, whole digits with no leading zero, a fraction and an
// exponent. Empty when there is none, as in text that is no JSON.
std::string_view NumberAt(std::string_view text, size_t at) {
    size_t end = at;
    const auto digits = [&] {
        const size_t start = end;
        while (end < text.size() && IsDigit(text[end])) ++end;
        return end - start;
    };
    if (end < text.size() && text[end] == '-') ++end;
    const size_t wholeStart = end;
    const size_t whole = digits();
    if (whole == 0 || (whole > 1 && text[wholeStart] == '0')) return {};
    if (end < text.size() && text[end] == '.') {
        ++end;
        if (digits() == 0) return {};
    }
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        ++end;
        if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
        if (digits() == 0) return {};
    }
    return text.substr(at, end - at);
}

// Whether a number of JSON lies past the range of a double. Its power of ten decides, and only at a double's own does
// the conversion need to be asked.
bool IsHuge(std::string_view number) {
    const size_t exponentAt = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, exponentAt);
    int power = 0;
    if (exponentAt != number.npos) {
        std::string_view exponent = number.substr(exponentAt + 1);
        const bool negative = exponent.starts_with('-');
        if (exponent.starts_with('-') || exponent.starts_with('+')) exponent.remove_prefix(1);
        while (exponent.size() > 1 && exponent.front() == '0') exponent.remove_prefix(1);
        // Ten digits of exponent are past any double either way, which the mantissa cannot undo.
        if (exponent.size() > 9) return !negative && mantissa.find_first_of("123456789") != mantissa.npos;
        std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
        if (negative) power = -power;
    }
    // The place of the first digit that is not zero.
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = mantissa.find_first_of("123456789");
    if (first == mantissa.npos) return false;
    const int64_t place =
        first < point ? static_cast<int64_t>(point - first - 1) : -static_cast<int64_t>(first - point);
    const int64_t magnitude = place + power;
    if (magnitude != kLargestPowerOfTen) return magnitude > kLargestPowerOfTen;
    double value = 0;
    return std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc::result_out_of_range;
}

// The text with each number past a double's range written as the largest double of its sign, which the parser would
// otherwise fail the whole text on; the text as it stands when it has none, as nearly always.
std::string_view HoldHugeNumbers(std::string_view text, std::string& held, HugeNumbers& huge) {
    size_t copied = 0;
    for (size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (c == '"') {
            at = EndOfText(text, at) + 1;
            continue;
        }
        if (c != '-' && !IsDigit(c)) {
            ++at;
            continue;
        }
        const std::string_view number = NumberAt(text, at);
        if (number.empty()) {
            ++at;
            continue;
        }
        if (IsHuge(number)) {
            if (huge.count++ == 0) huge.first = number.substr(0, kLongestNumberTold);
            held.append(text.substr(copied, at - copied));
            if (c == '-') held += '-';
            held.append(kLargestDouble);
            copied = at + number.size();
        }
        at += number.size();
    }
    if (huge.count == 0) return text;
    held.append(text.substr(copied));
    return held;
}

// An object of this many keys or fewer looks for a repeated key one by one; a wider one through its keys in order.
constexpr size_t kKeysLookedThroughOneByOne = 16;

using OrderedEntries = nlohmann::ordered_json::object_t::Container;

// The keys of an object in order, each with its place; the places of a key that comes twice in order too. Sorting
// costs n log n whatever the keys are, where a hash that anyone can work out lets chosen keys make a table quadratic.
std::vector<std::pair<std::string_view, size_t>> SortedKeys(const OrderedEntries& entries) {
    std::vector<std::pair<std::string_view, size_t>> keys;
    keys.reserve(entries.size());
    for (size_t place = 0; place < entries.size(); ++place) keys.emplace_back(entries[place].first, place);
    std::ranges::sort(keys);
    return keys;
}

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
        std::vector<bool> repeated;  // by place: whether the key came before
        if (entries.size() <= kKeysLookedThroughOneByOne) {
            for (size_t place = 1; place < entries.size(); ++place) {
                for (size_t before = 0; before < place; ++before) {
                    if (entries[before].first != entries[place].first) continue;
                    if (repeated.empty()) repeated.resize(entries.size());
                    entries[before].second = std::move(entries[place].second);
                    repeated[place] = true;
                    break;
                }
            }
        } else {
            const auto keys = SortedKeys(entries);
            for (size_t at = 1; at < keys.size(); ++at) {
                if (keys[at].first != keys[at - 1].first) continue;
                if (repeated.empty()) repeated.resize(entries.size());
                repeated[keys[at].second] = true;
            }
            // Each key that came again takes the value that it came with last.
            for (size_t at = 0, end; at < keys.size(); at = end) {
                for (end = at + 1; end < keys.size() && keys[end].first == keys[at].first;) ++end;
                if (end - at > 1) entries[keys[at].second].second = std::move(entries[keys[end - 1].second].second);
            }
        }
        if (repeated.empty()) return;
        Entries settled;
        settled.reserve(entries.size());
        for (size_t place = 0; place < entries.size(); ++place) {
            if (!repeated[place]) settled.emplace_back(entries[place].first, std::move(entries[place].second));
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
Json Parse(std::string_view text, HugeNumbers* huge) {
    HugeNumbers found;
    std::string held;
    const std::string_view parsed = HoldHugeNumbers(text, held, found);
    if (huge) *huge = std::move(found);
    Builder<Json> builder;
    Json::sax_parse(parsed, &builder);
    return std::move(builder.result);
}

}  // namespace

nlohmann::json ParseJson(std::string_view text, HugeNumbers* huge) { return Parse<nlohmann::json>(text, huge); }
nlohmann::ordered_json ParseOrderedJson(std::string_view text, HugeNumbers* huge) {
    return Parse<nlohmann::ordered_json>(text, huge);
}

JsonKeyIndex::JsonKeyIndex(const nlohmann::ordered_json& object)
    : places(SortedKeys(object.get_ref<const nlohmann::ordered_json::object_t&>())) {}

std::optional<size_t> JsonKeyIndex::Find(std::string_view key) const {
    const auto found = std::ranges::lower_bound(places, key, {}, &std::pair<std::string_view, size_t>::first);
    if (found == places.end() || found->first != key) return std::nullopt;
    return found->second;
}

int JsonDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        switch (text[at]) {
            case '"': at = EndOfText(text, at); break;
            case '[':
            case '{': deepest = std::max(deepest, ++depth); break;
            case ']':
            case '}': --depth; break;
            default: break;
        }
    }
    return deepest;
}

}  // namespace Zorvane
