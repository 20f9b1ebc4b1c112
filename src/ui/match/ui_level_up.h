#pragma once

#include <vector>

#include "ui/ui_base.h"

namespace Zorvane {

class Button;
class Image;
class Text;

// Fills the player's experience bar, and shows the key that the next level brought when the bar reaches it.
class UILevelUp : public UIBase {
public:
    struct UILevelUpReward {
        void Describe(Fields& fields);

        Node* parent = nullptr;
        Node* check = nullptr;
    };

    using UIBase::Show;
    // As things stood before the experience was added. The fill stops at the end of one level.
    void Show(int level, int exp, int added, int needed);

    void Init() override;
    void Describe(Fields& fields) override;

private:
    void OnFrame(float dt) override;

    void showLevel(int level);
    void showExp();
    void celebrate();

    Text *levelField{}, *expField{};
    Image* expImage = nullptr;
    Button* okButton = nullptr;
    Animation* levelUpAnimation = nullptr;
    std::vector<UILevelUpReward> rewards;
    float speed = 2;

    int addExp = 0, currentExp = 0, targetExp = 0, expForNextLevel = 0;
    bool go = false;
    bool animationEnded = true;
};

}  // namespace Zorvane
