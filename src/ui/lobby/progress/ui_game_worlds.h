#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class Button;
class ScrollView;
class Text;
class WorldListItemUI;

// One league on the line above the worlds.
struct LeaguePoint {
    void Describe(Fields& fields);

    Node* parent = nullptr;
    Node* completeObject = nullptr;
    Node* lockObject = nullptr;
    Node* current = nullptr;
};

// The worlds of the player's league, as a strip of cards.
class UIGameWorlds : public UIBase {
public:
    void Init() override;
    void Show() override;
    void StartTheLatestAvailableWorld();

    void Describe(Fields& fields) override;

private:
    // -1 when all are locked.
    int lastOpenWorld() const;
    void scrollTo(int card);
    void showLeague();
    void onPlayerChanged();

    std::vector<WorldListItemUI*> items;
    ScrollView* scroll = nullptr;
    Text* leagueField = nullptr;
    std::vector<LeaguePoint> leagues;
    Button* btnTrophy = nullptr;
    Node* trophyAttention = nullptr;
};

}  // namespace Zorvane
