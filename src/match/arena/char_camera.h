#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

class Camera;
class Character;

// The scene's camera rig. It sits on the player; the angle and distance of the view come from the nodes below it.
class CharCamera : public Component {
public:
    // Null leaves the rig where it is.
    static void SetCharacter(Character* character);
    // A larger fighter gets a wider view, slowly.
    static void SetScale(float scale);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void follow(float dt);

    static inline Ref<CharCamera> instance;

    Ref<Character> target;
    Camera* cam = nullptr;
    float defailtCamSize = 0;
    float targetCamSize = 0;
};

}  // namespace Zorvane
