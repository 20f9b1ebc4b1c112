#pragma once

#include <string>
#include <string_view>

namespace Zorvane {

class PlayerData;
struct PlayerBalance;
struct PlayerEquipment;

// The stored form of the profile, and of the two records that the backend keeps.
namespace ProfileJson {

std::string Write(const PlayerData& player);
std::string Write(const PlayerBalance& balance);
std::string Write(const PlayerEquipment& equipment);

// Each fills a fresh record. What is missing or null keeps its default, and what is out of range is brought back
// into it, the catalogue's once it is loaded; an item that the catalogue lacks is left out. Each repair logs an error.
// Text that is no JSON object, nests deeper than kDeepestJson, or holds a value of the wrong type, throws
// std::runtime_error.
void Read(std::string_view text, PlayerData& player);
void Read(std::string_view text, PlayerBalance& balance);
void Read(std::string_view text, PlayerEquipment& equipment);

// `Read` in two halves, for a profile read on a worker: the first only takes the text as it stands, and is safe on any
// thread; the second makes the repairs, on the main thread, since it logs them and asks the catalogue.
void ReadAsStored(std::string_view text, PlayerData& player);
void Repair(PlayerData& player);

}  // namespace ProfileJson
}  // namespace Zorvane
