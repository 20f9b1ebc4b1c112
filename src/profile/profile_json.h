#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Zorvane {

class PlayerData;
struct PlayerBalance;
struct PlayerEquipment;

// The stored form of the profile, and of the two records that the backend keeps.
namespace ProfileJson {

// What a newer version stored and this one keeps gives way, logged, where the save would otherwise be more than the
// reader takes, unless it is to stay, as when a copy from elsewhere is checked as it would be stored.
enum class Kept { GivesWay, Stays };
std::string Write(const PlayerData& player, Kept kept = Kept::GivesWay);
std::string Write(const PlayerBalance& balance);
std::string Write(const PlayerEquipment& equipment);

// No list is read past this many entries: an inventory ten times larger than a thousand items, which no play reaches,
// while every other list is bounded by the catalogue far below it. A grid of this many items still costs a frame a few
// milliseconds, and the largest profile that it allows is what the size of a readable file is measured from.
inline constexpr size_t kLongestList = 10'000;

// Each fills a fresh record. What is missing or null keeps its default, and what is out of range is brought back
// into it, a whole number into its field's type before it is narrowed, and into the catalogue's range once that is
// loaded; each repair logs an error. What the catalogue lacks, as a newer version may have written it, is kept as it
// is, and so are the keys of the balance and the inventory that this version does not read, and a null in a list of
// ids, which names nothing. In a profile, a value of the wrong type costs itself alone: it reads as if it were not
// there, logged, and the rest of the save is still the player's; its balance and inventory must be records, or null.
// A balance or an inventory read on its own, as a copy from the backend is, is refused whole for one. Text that is no
// JSON object, nests deeper than kDeepestJson, or holds a value of the wrong type where it is refused, throws
// std::runtime_error.
void Read(std::string_view text, PlayerData& player);
void Read(std::string_view text, PlayerBalance& balance);
void Read(std::string_view text, PlayerEquipment& equipment);

// `Read` in two halves, for a profile read on a worker: the first only takes the text as it stands, and is safe on any
// thread, and keeps what it repaired in `readRepairs`; the second logs that and makes the other repairs, on the main
// thread, since it asks the catalogue.
void ReadAsStored(std::string_view text, PlayerData& player);
void Repair(PlayerData& player);

}  // namespace ProfileJson
}  // namespace Zorvane
