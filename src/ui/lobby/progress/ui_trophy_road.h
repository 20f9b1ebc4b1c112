#pragma once

#include "engine/base/math.h"
#include "ui/ui_base.h"

namespace Zorvane {

class ScrollView;
class TrophyRoadLeague;
class TrophyRoadWorld;

// One road through every arena of every league, with a free and a VIP reward at each. A lane is claimed in order.
class UITrophyRoad : public UIBase {
public:
    void Init() override;
    void Show() override;
    static bool HasNotTakenRewards();
    static Rect GetScreenCoordinates(const RectTransform& uiElement);

    void Describe(Fields& fields) override;

    // The road glides until this is in the middle of the screen.
    RectTransform* targetItem = nullptr;

private:
    void OnFrame(float dt) override;
    void onPlayerChanged();

    TrophyRoadLeague* leagueTemplate = nullptr;
    TrophyRoadWorld* worldTemplate = nullptr;
    Node* activateVipBtn = nullptr;
    CanvasGroup* vipLine = nullptr;
    ScrollView* scroll = nullptr;
    std::vector<TrophyRoadWorld*> worldsUIs;
};

}  // namespace Zorvane
