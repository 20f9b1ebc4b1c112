#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Zorvane {

class Animation;
class Button;
class Image;
class Text;
struct Reward;
struct SkinData;

// A card of the hero portal. It only reveals a reward that is in the profile already.
class PortalCardUI : public Component {
public:
    // Lays it face down. It appears after the cards that come before it.
    void SetReward(const Reward& reward);
    // Does nothing unless it is lying face down.
    void Open();
    // Takes it off the table, turned or not.
    void Discard() { skinData = nullptr; }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    Routine appear();

    Button* openBtn = nullptr;
    Node* newHero = nullptr;
    Text* heroNameField = nullptr;
    Image* heroIcon = nullptr;
    Image* bgImage = nullptr;
    Node* closed = nullptr;  // the back
    Animation* fadeIn = nullptr;
    std::vector<Node*> qualityParticles;
    std::vector<Node*> openParticles;
    Node* closedContainer = nullptr;  // the face
    const SkinData* skinData = nullptr;
};

}  // namespace Zorvane
