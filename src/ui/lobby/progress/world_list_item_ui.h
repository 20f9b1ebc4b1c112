#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

class Image;
class RectTransform;
class Text;
struct WorldData;

// A world's card. A tap starts its first arena.
class WorldListItemUI : public Component {
public:
    bool IsLocked() const;
    // Never in the last league, whose worlds can be played again.
    bool IsComplete() const;
    // Does nothing while a start is pending.
    void StartGame();
    void updateUI();
    void onPlayerChanged();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnLateFrame(float) override;
    void onTap();
    const WorldData& world() const;

    int worldId = 0;
    Image* icon = nullptr;
    Image* leagueImage = nullptr;
    RectTransform* worldName = nullptr;
    Node* arenasNumber = nullptr;
    Text* arenasNumberField = nullptr;
    Node* lockedObject = nullptr;
    Text* lockText = nullptr;
    Node* complete = nullptr;
    Node* energyPriceContainer = nullptr;
    Text* energyPriceNumberField = nullptr;
};

}  // namespace Zorvane
