#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

class Button;
class Image;
class Text;
struct QuestsProgress;

// One row of the quests.
class DailyQuestItem : public Component {
public:
    // The catalogue must know that quest.
    void Show(const QuestsProgress& pack, int index);

    void Describe(Fields& fields) override;

    Button* goBtn = nullptr;
    Button* collectBtn = nullptr;

private:
    Image* iconImage = nullptr;
    Text* questBodyField = nullptr;
    Text* progressField = nullptr;
    Image* progressImage = nullptr;
    Text* startField = nullptr;  // the stars
    Text* secondRewardField = nullptr;
    Image* secondRewardImage = nullptr;
    Node* checkmarkImage = nullptr;
};

}  // namespace Zorvane
