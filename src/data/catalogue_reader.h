#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/parse.h"

namespace Zorvane {

class GameData;
struct EquipItemData;
struct PerkData;
struct Reward;
struct SpellData;

// Fills records from the JSON below content/Data/. A record names each key once, in a free function
// `Describe(CatalogueReader&, Record&)`; the field's type decides what is expected:
//   a number, bool or text        the same
//   an enumeration                an enumerator's name or number
//   a sprite, clip, template...   a text for its `Parse`
//   a vector or array             a list
//   a pointer into the catalogue  a perk's type, a spell's id or an armour's id, which must have been read before
//   a record                      an object
// Anything else, an unknown key included, is a ContentError that names the file and the place in it.
class CatalogueReader {
public:
    template <class Record>
    static void Load(std::string_view name, Record& record, const GameData* catalogue = nullptr) {
        const std::string file = fmt::format("Data/{}.json", name);
        const nlohmann::json document = ParseFile(file);
        CatalogueReader(document, file + ": ", catalogue).Read(record);
    }

    template <class T>
    void Required(std::string_view key, T& field) {
        if (!value.contains(key)) Fail(fmt::format("lacks \"{}\"", key));
        Optional(key, field);
    }

    // Keeps its value when nothing is authored.
    template <class T>
    void Optional(std::string_view key, T& field) {
        knownKeys.push_back(key);
        if (const auto found = value.find(key); found != value.end()) Within(*found, key).Read(field);
    }

    template <class T>
    void NonEmpty(std::string_view key, std::vector<T>& list) {
        Required(key, list);
        if (list.empty()) Fail(fmt::format("has nothing in \"{}\"", key));
    }

    // Fails when two records of a list agree in `identity`.
    template <class Record, class Identity>
    void RequireDistinct(std::string_view key, const std::vector<Record>& list, Identity identity) const {
        for (size_t i = 0; i < list.size(); ++i) {
            const auto first = std::ranges::find(list, std::invoke(identity, list[i]), identity) - list.begin();
            if (std::cmp_less(first, i)) Fail(fmt::format("has the same id at {0}/{1} and {0}/{2}", key, first, i));
        }
    }

private:
    CatalogueReader(const nlohmann::json& value, std::string place, const GameData* catalogue)
        : value(value), place(std::move(place)), catalogue(catalogue) {}

    template <class Step>
    CatalogueReader Within(const nlohmann::json& child, Step step) const {
        return {child, fmt::format("{}/{}", place, step), catalogue};
    }

    template <class T>
    void Read(T& field) {
        if constexpr (requires { Describe(*this, field); }) {
            Expect(value.is_object(), "an object");
            Describe(*this, field);
            RejectUnknownKeys();
        } else if constexpr (std::is_same_v<T, bool>) {
            Expect(value.is_boolean(), "true or false");
            value.get_to(field);
        } else if constexpr (std::is_integral_v<T>) {
            Expect(value.is_number_integer() && std::in_range<T>(value.get<int64_t>()), "a whole number");
            value.get_to(field);
        } else if constexpr (std::is_floating_point_v<T>) {
            Expect(value.is_number(), "a number");
            value.get_to(field);
        } else {
            ReadByName(field);
        }
    }

    template <class T>
    void ReadByName(T& field) {
        if constexpr (std::is_enum_v<T>) {
            if (value.is_number_unsigned() && value.get<size_t>() < kEnumNames<T>.size()) {
                field = static_cast<T>(value.get<size_t>());
                return;
            }
        }
        Expect(value.is_string(), "a name");
        try {
            Parse(value.get_ref<const std::string&>(), field);
        } catch (const ContentError& error) {
            Fail(fmt::format("is wrong: {}", error.what()));
        }
    }

    template <class T>
    void Read(std::vector<T>& list) {
        Expect(value.is_array(), "a list");
        list.resize(value.size());
        for (size_t i = 0; i < list.size(); ++i) Within(value[i], i).Read(list[i]);
    }

    template <class T, size_t Size>
    void Read(std::array<T, Size>& list) {
        Expect(value.is_array() && value.size() == Size, fmt::format("a list of {}", Size));
        for (size_t i = 0; i < Size; ++i) Within(value[i], i).Read(list[i]);
    }

    void Read(const PerkData*& perk);
    void Read(const SpellData*& spell);
    void Read(const EquipItemData*& armor);

    static nlohmann::json ParseFile(const std::string& file);
    void RejectUnknownKeys() const;
    void Expect(bool holds, std::string_view expected) const;
    [[noreturn]] void Fail(std::string_view problem) const;

    const nlohmann::json& value;
    std::string place;
    const GameData* catalogue;
    std::vector<std::string_view> knownKeys;
};

// The one record that both the catalogue and the settings hold.
void Describe(CatalogueReader& in, Reward& reward);

}  // namespace Zorvane
