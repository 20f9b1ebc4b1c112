#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Zorvane {

class CanvasGroup;
class Image;
class Text;

class InGameLeaderboardItem : public Component {
public:
    void SetInfo(std::string_view playername, int place, int score, std::string_view countryCode, bool isMe);
    void Show();
    void Hide();

    void Describe(Fields& fields) override;

private:
    Text* playerNameField = nullptr;
    Text* placeField = nullptr;
    Text* scoreField = nullptr;
    Image* flagImage = nullptr;
    Node* isMeMarker = nullptr;
    CanvasGroup* group = nullptr;
};

// The match's best by score, refreshed once a second, with an extra row for a player who is not among them.
class InGameLeaderboard : public Component {
public:
    // From 1, as of the last refresh.
    int PlayerPlace() const { return playerPlace; }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { updateTimer = 999; }
    void OnFrame(float dt) override;

    std::vector<InGameLeaderboardItem*> items;
    InGameLeaderboardItem* playerItem = nullptr;
    int playerPlace = 0;
    float updateTimer = 0;
};

}  // namespace Zorvane
