#pragma once

#include <string_view>
#include <vector>

#include "data/kill_effect_settings.h"
#include "engine/scene/component.h"

namespace Zorvane {

class Animation;
class Image;
class Text;

// One row of the kill feed. Names are shown letter for letter.
class KillActionItemUI : public Component {
public:
    static constexpr int maxNameLength = 15;

    void Show(std::string_view name1, std::string_view name2, int weaponId);
    void Show(std::string_view name, EffectType type);

    void Describe(Fields& fields) override;

private:
    void appear(bool asStreak);

    Text* nameField1 = nullptr;
    Text* nameField2 = nullptr;
    Image* weaponImage = nullptr;
    Text* streakField = nullptr;
};

// The kill feed: the newest entry takes the oldest one's row. It is silent in the tutorial.
class KillsActionsUI : public Component {
public:
    void Show(std::string_view name1, std::string_view name2, int weaponId);
    void ShowStreak(std::string_view name, EffectType streak);

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    KillActionItemUI& nextRow() { return *items[currentItemIndex++ % items.size()]; }

    std::vector<KillActionItemUI*> items;
    size_t currentItemIndex = 0;
};

// The big word for the player's own feats. A new one cuts the last short.
class KillStrickEffects : public Component {
public:
    void ShowEffect(EffectType type);

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    Text* textField = nullptr;
    Animation* anim = nullptr;
    Node* parentObject = nullptr;
};

}  // namespace Zorvane
