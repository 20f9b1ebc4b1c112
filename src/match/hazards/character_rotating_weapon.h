#pragma once

#include <vector>

#include "data/perk_type.h"
#include "engine/scene/component.h"

namespace Zorvane {

class Character;

// The weapons that circle a fighter, one for each level of that perk. They hurt the fighter's enemies that touch them.
class CharacterRotatingWeapon : public Component {
public:
    void SetChar(Character* fighter);
    Character* GetChar() const { return character; }
    void CheckLevel();
    void ResetWeapon() { setPointsNumber(0); }

    bool IsDamageApplyed(const Character* touched) const;
    int GetDamage() const { return 40 + 10 * activePointsNumber; }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFrame(float dt) override;
    void OnDestroy() override { ResetWeapon(); }

    void setPointsNumber(int number);
    void placePoints();

    Character* character = nullptr;
    int maxPoints = 5;
    float rotatingSpeed = 1;  // turns a second

    std::vector<Node*> points;
    int activePointsNumber = 0;
    float rotatingValue = 0;  // radians
    float lastFrameRotation = 0;
};

}  // namespace Zorvane
