#pragma once

#include <cstdint>
#include <string>

namespace Zorvane {

// One fighter's figures in a match.
struct CharacterStats {
    float GameTime = 0;
    std::string PlayerName;
    int SkinId = 0;
    int Kills = 0;
    int Deaths = 0;
    int Hits = 0;
    int64_t Damage = 0;
    int Level = 0;
    bool IsMine = false;
    float TimeOfLastKill = 0;
    int TakenBottles = 0;
    float MetersRun = 0;
    int BattleRoyalePlace = 0;

    int Score() const { return (Hits + TakenBottles) * 10 + (Kills + Level) * 100; }

    // Takes over what carries from one arena of a world into the next.
    void CopyFrom(const CharacterStats& stats) {
        Kills += stats.Kills;
        Level = stats.Level;
        GameTime += stats.GameTime;
    }
    void Reset() { *this = {.PlayerName = PlayerName, .SkinId = SkinId, .IsMine = IsMine}; }
};

}  // namespace Zorvane
