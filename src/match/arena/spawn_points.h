#pragma once

#include "match/arena/point_set.h"

namespace Zorvane {

class SpawnPoints : public PointSet {
public:
    void Init() {}
    void RandomizePoints() {}

    // Inside the ring, and if possible away from other fighters and well away from the player.
    Node* GetRandomPoint() const;
    // The first is the player's; a bot takes the first that is free.
    Node* GetTutorialSpawnPoint(bool isMine) const;

    static bool isPlayerInRadius(Vec3 point, float radius);
    static bool isObstaclesInRadus(Vec3 point, float radius);
    bool isPointsInRadius(Vec3 point, float radius) const;

    void Describe(Fields& fields) override;

private:
    Node* tutorialGroup = nullptr;
};

}  // namespace Zorvane
