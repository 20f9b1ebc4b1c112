/*
 * Holds the loaded pictures and colours of the interface and the lookups over them. Init must
 * follow loading, since the quest lookup reads a map and not the loaded list.
 */
#pragma once

#include <map>
#include <vector>

#include "data/quest_data.h"
#include "engine/render/sprite.h"

namespace Zorvane {

struct QuestIconData {
    QuestType type{};
    Sprite icon;
};

struct WorldIconData {
    // Matched against the id passed to GetWorldIcon; the first entry with that id is used.
    int worldId = 0;
    Sprite icon;
};

// The pictures that code picks at run time. A lookup that finds nothing gives an empty sprite.
struct UIIcons {
    Sprite SoftMoneySmall, SoftMoneyBig, HardMoneySmall, HardMoneyBig, MedkitBig, PortalCrystals;
    Sprite Key1Icon, Key2Icon, Energy;
    Sprite q1Bg, q2Bg, q3Bg, q4Bg, q5Bg;
    Color Quality1Color, Quality2Color, Quality3Color, Quality4Color, Quality5Color;
    std::vector<Sprite> leaguesBg;
    Sprite EmptyInventoryCell, ChestClosed, ChestOpened;
    std::vector<QuestIconData> QuestIcons;
    std::vector<WorldIconData> WorldsIcons;

    void Init();
    Sprite GetQuestIcon(QuestType type) const;
    Sprite GetWorldIcon(int worldId) const;
    Sprite GetBackgroundByQuality(Quality quality) const;
    Sprite GetMoneyIcon(RewardType type) const;

private:
    // Derived from QuestIcons by Init. A later change to that list does not reach it.
    std::map<QuestType, Sprite> questIconsByType;
};

}  // namespace Zorvane
