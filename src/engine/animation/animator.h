#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator_parameter.h"
#include "engine/animation/puppet.h"
#include "engine/scene/component.h"

namespace Zorvane {

struct AnimatorController;

// Blends between clips by the states and transitions of a kit's <Controller>. It keeps its state while disabled, and
// ignores parameters that the controller does not have.
class Animator : public Component {
public:
    void SetBool(AnimatorParameter parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetFloat(AnimatorParameter parameter, float value);
    // Holds until a transition uses it.
    void SetTrigger(AnimatorParameter parameter) { SetBool(parameter, true); }
    // Back to the authored pose, the first state and the parameters' defaults.
    void WriteDefaultValues();

    void Describe(Fields& fields) override;
    // Takes the joints back from whatever moved them in the meantime, such as a ragdoll.
    void OnEnable() override;
    void OnAnimate(float dt) override;

private:
    struct ControllerField {
        const AnimatorController* controller = nullptr;
    };
    friend void Parse(std::string_view text, ControllerField& field);

    struct Playing {
        int state = 0;
        float phase = 0;
        float weight = 1;
        float fade = 0;
    };
    struct Layer {
        std::vector<Puppet::Take> takes;  // one for each state
        std::vector<Playing> stack;       // the current state last, over those that are still fading out
    };

    void BindOnce();
    void Rewind();
    void FollowTransition(size_t layer);
    void Advance(size_t layer, float dt);
    void Blend(const Layer& layer);

    ControllerField authored;
    std::vector<float> values;
    std::vector<Layer> layers;

    Puppet puppet;
    std::vector<int> drivenSlots;
    Puppet::Pose pose, below, sampled;
};

}  // namespace Zorvane
