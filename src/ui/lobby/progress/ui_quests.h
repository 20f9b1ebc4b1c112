#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class Button;
class DailyQuestItem;
class Image;
class Text;

// The current pack of quests, the time until the next, and the three chests that its stars open.
class UIQuests : public UIBase {
public:
    struct ProgressCaseItem {
        void Describe(Fields& fields);

        Button* btn = nullptr;
        Animation* caseAnimation = nullptr;
        Node* caseLight1 = nullptr;
        Node* checkMark = nullptr;
    };

    void Init() override;
    void Show() override;
    void updateUI();

    void Describe(Fields& fields) override;

private:
    // `self` marks the second pass, after the pack was replaced.
    void updateTimer(bool self);
    void updateQuestsList();
    void updateProgress();
    void collect(int quest);
    void openChest(int chest);

    Text* starsField = nullptr;
    Image* starsProgressImage = nullptr;
    std::vector<ProgressCaseItem> progressCases;
    DailyQuestItem* questItemTemplate = nullptr;
    Text* timerField = nullptr;
    std::vector<DailyQuestItem*> items;
};

}  // namespace Zorvane
