/*
 * Fills and opens the popup for one perk, turning the perk's value at a level into the figure its
 * description quotes. Show takes all it needs from its arguments and stores neither perk nor
 * level. FigureOf touches no field, so it works without an open popup.
 */
#include "ui/lobby/heroes/ui_perk_info.h"

#include "core/localization.h"
#include "data/perks_data.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "ui/lobby/heroes/quality_look.h"

namespace Zorvane {
namespace {

const ComponentType<UIPerkInfo> componentType;

constexpr int kCritChancePerLevel = 5;

int Percent(float factor) { return RoundToInt(100 * factor); }

// Level 0 has a factor too, so level 2 multiplies three of them. Factors of 1, 1.1 and 1.2 give
// 1.32, which FigureOf turns into 32.
float ProductUpTo(const PerkData& perk, int level) {
    float product = 1;
    for (int i = 0; i <= level; ++i) product *= perk.ValueByUpgradeFloat(i);
    return product;
}

}  // namespace

void UIPerkInfo::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("okBtn", okBtn);
    fields.Required("titleField", titleField);
    fields.Required("levelField", levelField);
    fields.Required("iconImg", iconImg);
    fields.Required("bgImg", bgImg);
    fields.Required("perkDescriptionField", perkDescriptionField);
}

void UIPerkInfo::Init() { okBtn->onClick.Subscribe(this, &UIPerkInfo::Hide); }

void UIPerkInfo::Show(const PerkData& perk, int level) {
    titleField->SetText(Translate(perk.title));
    levelField->SetText(std::to_string(level));
    iconImg->sprite = perk.icon;
    // A perk without a background of its own gets the one for q1.
    bgImg->sprite = perk.bg ? perk.bg : QualityLook::Background(Quality::q1);
    perkDescriptionField->SetText(Translate(perk.description(), FigureOf(perk, level)));
    UIBase::Show();
}

std::string UIPerkInfo::FigureOf(const PerkData& perk, int level) {
    using enum PerkType;
    const float value = perk.ValueByUpgradeFloat(level);
    switch (perk.type) {
        case ThrowDistance:
        case MaxHealth:
        case BonusGold:
        case BonusExp:
        // The value is a multiplier and the text quotes the gain: 1.25 gives 25.
        case BonusInGameExp: return fmt::to_string(Percent(value) - 100);
        case BulletSpeed:
        case MoveSpeed:
        case FiremodeSides:
        case FiremodeBack: return fmt::to_string(Percent(value));
        // Here a smaller factor is the better one: 0.8 gives 20.
        case ReloadSpeed: return fmt::to_string(Percent(1 - value));
        case Damage: return fmt::to_string(Percent(ProductUpTo(perk, level)) - 100);
        // This depends on the level alone and ignores the perk's value: level 3 gives 15.
        case CritChance: return fmt::to_string(kCritChancePerLevel * level);
        case LowerDamageFromWeapons:
        case LowerDamageFromPunches:
        case LowerDamageFromTraps:
        // The value is the share of damage that remains, so 0.9 gives a reduction of 10.
        case LowerDamageFromPoison: return fmt::to_string(100 - Percent(value));
        default: return fmt::to_string(value);
    }
}

}  // namespace Zorvane
