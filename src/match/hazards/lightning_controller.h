#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace Zorvane {

class AudioSource;
class Character;

// A pooled spark that draws its bolt as it moves, and goes home when it is done.
class LightningController : public Component {
public:
    // Hops from that fighter to the nearest enemy of its owner not yet struck, hurting each but the first.
    void StartFrom(Character* newOwner, Character* from);
    // One harmless bolt.
    Routine StartFromTo(Vec3 from, Ref<Node> target);

    void Describe(Fields& fields) override;

private:
    void OnFrame(float dt) override;

    void appearAt(Vec3 position);
    void moveTo(Character* fighter);
    void drawZigzagTo(Vec3 end) const;
    Character* nextTarget() const;

    AudioSource* audioSource = nullptr;
    int maxMoves = 6;

    std::vector<Ref<Character>> chars;
    Ref<Character> owner;
    Ref<Character> currentTarget;
    float waitTime = 0;
    bool disableUpdate = false;
};

}  // namespace Zorvane
