#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

class Image;
class Text;
struct Reward;

// One reward of the trophy road. A tap claims it, if its arena is won and it is the next of its lane.
class TrophyRoadSlot : public Component {
public:
    enum class Lane { Free, Vip };

    struct Place {
        int roadIndex = 0;
        int arenaId = 0;
        int league = 0;
    };

    void Init(Lane itsLane, Place itsPlace);
    bool CanClaim() const;
    void updateUI();

    void Describe(Fields& fields) override;

private:
    const Reward& reward() const;
    int& claimedInLane() const;
    void claim();

    Image* rewardIcon = nullptr;
    Image* quality = nullptr;
    Image* moneyIcon = nullptr;
    Text* amountField = nullptr;
    Text* cardsNumber = nullptr;
    Node* light = nullptr;
    Node* taken = nullptr;
    Lane lane = Lane::Free;
    Place place;
};

}  // namespace Zorvane
