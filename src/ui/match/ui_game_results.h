/*
 * Declares the results table and its rows; the screen owns the order of the fighters, while a row
 * just draws the values it is given.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "ui/ui_base.h"

namespace Zorvane {

class Button;
class Image;
class Text;

// One row of the table. It keeps no fighter, so it must be filled again on each showing.
class GameResultPlayerItem : public Component {
public:
    void SetActive(bool active) { node->SetActive(active); }
    void SetPlayerData(std::string_view playerName, int kills, int deaths, Sprite icon, bool isMine);

    void Describe(Fields& fields) override;

private:
    Text *playerNameField{}, *playerKillsField{}, *playerDeathsField{};
    Image *playerIconField{}, *mineBackground{};
};

// The last match's fighters, the most kills first.
class UIGameResults : public UIBase {
public:
    void Show() override;

    void Init() override;
    void Describe(Fields& fields) override;

private:
    Button* btnNext = nullptr;
    // Set up in the scene; its size caps how many fighters can be listed.
    std::vector<GameResultPlayerItem*> playerItems;
};

}  // namespace Zorvane
