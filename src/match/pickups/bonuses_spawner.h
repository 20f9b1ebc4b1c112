#pragma once

#include <map>
#include <vector>

#include "engine/scene/node.h"

namespace Zorvane {

class PowerUp;

struct Corners {
    Node* leftBottom = nullptr;
    Node* rightTop = nullptr;
};

// Keeps the arena strewn with pellets: one at most near each point of a grid with a step of two.
class BonusesSpawner : public Component {
public:
    void prewarm();
    // Fills the field, and tops it up from then on.
    void OnJoinedRoomCustom();
    // Takes that cell's pellet, if it has one.
    bool TryToGetPoint(int x, int z);
    // The first power-up stand within reach that has something on it.
    Node* GetBonusInRaius(Vec3 position, float radius) const;

    // A cell's pellet, or an empty reference; the key is `Utils::Pairing`.
    const std::map<int, Ref<Node>>& Pellets() const { return points; }

    void Describe(Fields& fields) override;

    Corners corners;

private:
    void OnStart() override;
    void OnStep(float) override;
    void OnDestroy() override;

    void trySpawnPellet();
    void place(int key, Vec3 position);

    int MaxBonuses = 3000;
    int minx = 0, maxx = 0, minz = 0, maxz = 0;
    bool isEnabled = false;
    std::map<int, Ref<Node>> points;
    int pointsNumber = 0;
    std::vector<PowerUp*> powerUps;
};

}  // namespace Zorvane
