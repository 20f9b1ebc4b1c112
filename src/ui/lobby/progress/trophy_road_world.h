#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

class CanvasGroup;
class Image;
class LayoutElement;
class RectTransform;
class Text;
class TrophyRoadSlot;
struct WorldData;

// One world's stretch of the trophy road. Its lists have room for the longest world.
class TrophyRoadWorld : public Component {
public:
    // `rewardStartIndex` is the place of its first arena on the whole road.
    void Init(const WorldData& world, int rewardStartIndex, int league);
    // Unless the road has a target already, also gives it one: a reward to claim, else the next arena to win.
    void updateUI();
    void onShown() { updateUI(); }

    void Describe(Fields& fields) override;

private:
    void OnLateFrame(float) override;
    void showName();
    void fitTitleLines();

    LayoutElement* layoutel = nullptr;
    Text* worldName = nullptr;
    Image* worldIcon = nullptr;
    Node* firstArenaRomb = nullptr;
    CanvasGroup* vipGroup = nullptr;
    std::vector<Node*> arenas;
    std::vector<Node*> progress;
    std::vector<Node*> lines;                // from each arena to the next
    std::vector<RectTransform*> worldLines;  // left and right of the title, and attached to its edges
    std::vector<TrophyRoadSlot*> rewardsButtons;
    std::vector<TrophyRoadSlot*> vipRewardsButtons;
    const WorldData* data = nullptr;
    int leagueIndex = 0;
    int needUpdate = 0;  // frames until the layout has settled round the title
};

}  // namespace Zorvane
