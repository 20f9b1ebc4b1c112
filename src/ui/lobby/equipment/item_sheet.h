#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/quality.h"
#include "engine/render/sprite.h"

namespace Zorvane {

class Fields;
class Image;
class Node;
class PerkItemUI;
class Text;
struct PlayerEquipmentItem;
struct StatsContainer;

// The part that every view of one item has: its name, picture, level, stats and, where there is room, its perks.
class ItemSheet {
public:
    // Binds among the fields of the component that holds it.
    void Describe(Fields& fields);
    void Init();

    void Show(const PlayerEquipmentItem& item);
    // A weapon of the catalogue, at its first level.
    void ShowWeapon(int weaponId);
    // Writes the item's stats with what each would gain at that level.
    void ShowGains(const PlayerEquipmentItem& item, int level);

private:
    void show(std::string_view nameKey, int level, Sprite icon, Quality quality, StatsContainer stats);
    void showStats(const StatsContainer& stats, const StatsContainer* upgraded);

    Text* titleField = nullptr;
    Text* levelField = nullptr;
    Image* iconImg = nullptr;
    Image* bgImg = nullptr;
    std::vector<Node*> statsContainers;
    std::vector<Text*> statsFields;
    PerkItemUI* perkTemplate = nullptr;
    Node* noPerks = nullptr;
    std::vector<PerkItemUI*> perkItems;
};

}  // namespace Zorvane
