#pragma once

#include <optional>
#include <span>

#include "data/stats_container.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Zorvane {

class Button;
class Image;
class ParticleSystem;
class Text;

// A perk's row or card. It remembers which perk it stands for, and at what level. Only the icon must be there.
class PerkItemUI : public Component {
public:
    // These only remember. The second also takes a `SkinPerk`.
    void SetPerk(const PerkData* perk);
    void SetPerk(EquipPerk perk);

    const PerkData* GetPerkData() const { return targetEquipPerk ? targetEquipPerk->perk : targetPerk; }
    // 0 for a perk that was set without a level.
    int GetPerkLevel() const { return targetEquipPerk ? targetEquipPerk->level : 0; }

    // Fill and show a row for each perk, as far as the rows go, and hide the other rows.
    static void ShowAll(std::span<PerkItemUI* const> rows, std::span<const EquipPerk> perks);
    static void ShowAll(std::span<PerkItemUI* const> rows, std::span<const PerkData* const> perks, Sprite background);
    // From now on a tap on one of the rows explains its perk: at that level, or else at the row's own.
    static void ExplainOnTap(std::span<PerkItemUI* const> rows, std::optional<int> level = {});

    void Describe(Fields& fields) override;

    Image* iconImg = nullptr;
    Image* bgImg = nullptr;
    Text* titleFld = nullptr;
    Button* btn = nullptr;
    Text* perkLevelField = nullptr;
    ParticleSystem* elementParticles = nullptr;

private:
    void present(Sprite background, int level);

    const PerkData* targetPerk = nullptr;
    std::optional<EquipPerk> targetEquipPerk;
};

}  // namespace Zorvane
