/*
 * Reads a JSON resource into a document and holds the parts of the reader that need no template.
 * The pointer overloads first read a plain key through the ordinary `Read`, then look it up in the
 * catalogue. A failure surfaces as a ContentError whose text starts with the file or the place.
 */
#include "data/catalogue_reader.h"

#include "data/game_data.h"
#include "data/lookup.h"
#include "engine/base/json_input.h"
#include "engine/system/resources.h"

namespace Zorvane {

nlohmann::json CatalogueReader::ParseFile(const std::string& file) {
    const auto text = Resources::Read(file);
    if (!text) throw ContentError(file + " is missing");
    HugeNumbers huge;
    nlohmann::json document;
    try {
        document = ParseJson(*text, &huge);
    } catch (const JsonError& error) {
        throw ContentError(fmt::format("{}: {}", file, error.what()));
    }
    // What is authored is held to what it means, and no number means that.
    if (huge.count) throw ContentError(fmt::format("{}: has a number past the range of any, {}", file, huge.first));
    return document;
}

// The catalogue is dereferenced unchecked, so a record with such a pointer can be loaded only when
// `Load` was given one.
void CatalogueReader::Read(const PerkData*& perk) {
    PerkType type{};
    Read(type);
    perk = FindBy(catalogue->Perks.Perks, &PerkData::type, type);
    Expect(perk, "a perk of the catalogue");
}

void CatalogueReader::Read(const SpellData*& spell) {
    std::string id;
    Read(id);
    spell = catalogue->Spells.Find(id);
    Expect(spell, "a spell that is listed earlier");
}

void CatalogueReader::Read(const EquipItemData*& armor) {
    int id = 0;
    Read(id);
    // The type is part of the lookup: a ring with the same id does not match.
    armor = catalogue->Equip.GetItem(id, PlayerEquipmentItemType::a);
    Expect(armor, "an armour of the catalogue");
}

// `Optional` adds each key to `knownKeys` even when it is absent, so this must run after
// `Describe`. Nested records get their own reader from `Within`, so their keys never mix with
// these.
void CatalogueReader::RejectUnknownKeys() const {
    for (const auto& entry : value.items()) {
        if (Contains(knownKeys, entry.key())) continue;
        Fail(fmt::format("has the unknown key \"{}\"; try {}", entry.key(), fmt::join(knownKeys, ", ")));
    }
}

// The offending value is quoted as JSON, cut to 60 characters so that a large object does not
// swamp the message.
void CatalogueReader::Expect(bool holds, std::string_view expected) const {
    if (!holds) Fail(fmt::format("must be {}, not {:.60}", expected, value.dump()));
}

void CatalogueReader::Fail(std::string_view problem) const { throw ContentError(fmt::format("{} {}", place, problem)); }

}  // namespace Zorvane
