#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class Button;

// One reward a day out of a cycle, by the backend's calendar, and the next day's at once for an ad.
class UIDailyBonus : public UIBase {
public:
    void Init() override;
    // Shows it as soon as the lobby is on top, if a reward is due. That happens once in a run at the most.
    void Trigger();

    void Describe(Fields& fields) override;

private:
    static bool canShow();

    void checkTime();
    void onTime(bool ok, int64_t time);
    Routine showWhenPossible();
    void updateUI();
    void showNextDayUI();
    void collect();
    void collectNextDay();

    std::vector<Node*> days;
    std::vector<Node*> takenObjects;
    std::vector<Node*> currentObjects;
    Button* collectBtn = nullptr;
    Button* collectNextDayBtn = nullptr;
    Button* closeBtn = nullptr;

    int currentDayIndex = 0;
    bool firstRewardTaken = false;
    bool secondRewardTaken = false;
    bool checkInProgress = false;
    bool waitingForShow = false;
    bool isServerTimeLoaded = false;
    int64_t ServerTime = 0;
    int64_t LocalTime = 0;  // the device's UTC time when `ServerTime` arrived
};

}  // namespace Zorvane
