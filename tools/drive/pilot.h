#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace Zorvane {

class Character;

// The thumbs of a competent player, for one life in one arena. It only looks, and says what to press; it fights
// what is on the screen.
class Pilot {
public:
    struct Thumbs {
        Vec2 stick{0};
        bool fire = false;
        bool skills[2]{};
    };

    explicit Pilot(Character& hero);

    // Null once its scene is gone.
    const Character* Hero() const { return me; }
    Thumbs Decide(float dt);

private:
    void look(float dt);
    Vec3 leadPoint() const;
    bool hasClearShot() const;
    bool wantsSkill(size_t slot) const;

    // Where the hero would like to go, and the nearest thing to that which is safe.
    Vec3 wish() const;
    std::optional<Vec3> errand() const;
    Vec3 wayTo(Vec3 goal) const;
    Vec3 safestCourse(Vec3 wished) const;
    float dangerAt(Vec3 point) const;

    Ref<Character> me;
    std::vector<Vec3> traps;
    Vec3 teleport{0};

    Ref<Character> target;
    Vec3 targetWasAt{0}, targetVelocity{0};
    float secondsAlone = 0;

    Vec3 course{0};
    float untilNextThought = 0;
    float followThrough = 0;  // a spell leaves the hand a moment after the press
};

}  // namespace Zorvane
