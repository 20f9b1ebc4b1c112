#pragma once

#include <string_view>

#include "data/quality.h"
#include "engine/scene/component.h"

namespace Zorvane {

class Button;
class Image;
class Text;
struct PerkData;

// A slot for one of a hero's skills or passives. Without a perk it is locked, and names the quality that opens it.
class AbilityUIItem : public Component {
public:
    void SetActive(const PerkData* perk, Quality requiredQuality) { fill(perk, requiredQuality, "active"); }
    void SetPassive(const PerkData* perk, Quality requiredQuality) { fill(perk, requiredQuality, "passive"); }

    void Describe(Fields& fields) override;

private:
    void fill(const PerkData* perk, Quality requiredQuality, std::string_view statusKey);

    Image* iconImage = nullptr;
    Button* btn = nullptr;
    Text* nameField = nullptr;
    Text* statusField = nullptr;
    Node* requiredRankField = nullptr;
    Node* lockImage = nullptr;
};

}  // namespace Zorvane
