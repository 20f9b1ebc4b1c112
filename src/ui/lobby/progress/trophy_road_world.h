#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

class CanvasGroup;
class Image;
class RectTransform;
class Text;
class TrophyRoadSlot;
struct WorldData;

// One world's stretch of the trophy road. Every list has an entry for each arena that a world may have.
class TrophyRoadWorld : public Component {
public:
    // `rewardStartIndex` is the place of its first arena on the whole road.
    void Init(const WorldData& world, int rewardStartIndex, int league);
    // Answers with the place worth looking at: a reward to claim, else the next arena to win; null when all is done.
    RectTransform* updateUI();

    void Describe(Fields& fields) override;

private:
    void showName();

    Text* worldName = nullptr;
    Image* worldIcon = nullptr;
    Node* firstArenaRomb = nullptr;
    CanvasGroup* vipGroup = nullptr;
    std::vector<Node*> arenas;
    std::vector<Node*> progress;
    std::vector<TrophyRoadSlot*> rewards;
    std::vector<TrophyRoadSlot*> vipRewards;
    const WorldData* data = nullptr;
    int leagueIndex = 0;
};

}  // namespace Zorvane
