#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace Zorvane {

// The shrinking safe circle. It scales its node on the first two axes, so that node lies on its back.
class BattleRoyaleRing : public Component {
public:
    // Picks its centre.
    void Init();

    Vec3 Center() const { return randomCenter; }
    float radius() const { return scale * baseRadius; }
    bool IsOutside(Vec3 point) const { return IsNotCloserThan(point, 1); }
    // As a share of the radius.
    bool IsNotCloserThan(Vec3 point, float percentage) const;
    const std::vector<Node*>& GetSpawnPoints() const { return spawnPoints->Children(); }

    void Describe(Fields& fields) override;

private:
    void OnFrame(float dt) override;
    void applyScale() { node->SetLocalScale({scale, scale, node->LocalScale().z}); }

    float startScale = 0;
    float scaleSpeed = 0;
    float minScale = 0;
    float baseRadius = 0.13f;
    Node* spawnPoints = nullptr;  // its children are the centres to pick from

    Vec3 randomCenter{0};
    float scale = 0;
    bool startScaling = false;
};

}  // namespace Zorvane
