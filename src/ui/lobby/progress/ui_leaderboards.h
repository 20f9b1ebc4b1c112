#pragma once

#include "platform/backend.h"
#include "ui/ui_base.h"

namespace Zorvane {

class Button;
class LeaderboardItem;

// The top of one of the backend's boards, with the player's own line below it when that is not among them.
class UILeaderboards : public UIBase {
public:
    enum class LeaderboardType { Kills, MaxKills, Score, PlayerLevel };
    enum class LeaderboardTime { Daily, Weekly, Total };

    void Init() override;
    void Show() override;

    void Describe(Fields& fields) override;

private:
    enum class Status { Loading, Failed, Loaded };

    void chooseType(LeaderboardType type);
    void update();
    void showStatus(Status status);
    void showLeaderboard();
    void fill(LeaderboardItem& row, const Platform::LeaderboardEntry& entry) const;

    Node* loadingImage = nullptr;
    Node* loadingText = nullptr;
    Node* loadingError = nullptr;
    Button* retryLoading = nullptr;
    Node* container = nullptr;
    Node* emptyText = nullptr;
    LeaderboardItem* itemTemplate = nullptr;
    std::vector<Button*> typeBtns, timeBtns;  // in the order of the enumerations
    std::vector<LeaderboardItem*> items;

    LeaderboardType currentType = LeaderboardType::Kills;
    LeaderboardTime currentTime = LeaderboardTime::Weekly;
    int loadId = 0;
    std::optional<Platform::Leaderboard> me, allOther;
};

}  // namespace Zorvane
