/*
 * Presents rewards one after another in a single pop-up. Show stores a reward and opens the pop-up
 * if it is closed; each press of OK goes through Hide, which presents another stored reward or,
 * with none left, really closes. PresentationOf turns a reward into pictures and texts, and
 * presentNext puts them on screen.
 */
#include "ui/popups/ui_reward_popup.h"

#include "core/audio_manager.h"
#include "core/core.h"
#include "core/localization.h"
#include "core/utils.h"
#include "data/game_data.h"
#include "data/game_settings.h"
#include "data/weapons_data.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"

namespace Zorvane {
namespace {

const ComponentType<UIRewardPopup> componentType;

// What is left empty is hidden.
struct Presentation {
    Sprite picture, league, currency;
    std::string number, name;
    bool isKey = false;
};

std::string EquipmentName(const Reward& reward) {
    // For equipment, valueInt is the item's id and number is its type. An unknown item gives an
    // empty name, which hides the label.
    const auto* item = Core::GameData->Equip.GetItem(reward.valueInt, PlayerEquipmentItemType{reward.number});
    return item ? Translate(item->itemName()) : "";
}

// Each case fills just the parts its type needs. An unhandled type gives an empty presentation, so
// the pop-up opens with no picture or text.
Presentation PresentationOf(const Reward& reward) {
    using enum RewardType;
    const UIIcons& icons = Core::GameSettings->Icons;
    const int id = reward.valueInt;
    const auto named = [&](std::string name) { return Presentation{.picture = reward.icon(), .name = name}; };
    const auto counted = [&](Sprite currency) {
        const std::string number = Utils::NumberWithSpacec(reward.FinalNumber());
        return Presentation{.picture = reward.icon(), .currency = currency, .number = number};
    };

    switch (reward.type) {
        case MoneySoft:
        case MoneySoftByLevel: return counted(icons.SoftMoneySmall);
        case MoneyHard: return counted(icons.HardMoneySmall);
        case PortalCrystals: return counted(icons.PortalCrystals);
        // Energy uses its own icon for both the picture and the small currency mark.
        case Energy: return counted(reward.icon());
        case SkinUnlock:
        case HeroCard: return named(Core::GameData->GetSkin(id).skinName());
        case WeaponUnlock: return named(Translate(Core::WeaponsData->GetWeapon(id).itemName()));
        case EquipItem: return named(EquipmentName(reward));
        case Key1:
        case Key2: return {.picture = reward.icon(), .isKey = true};
        case NewWorldUnlocked:
            return {.picture = icons.GetWorldIcon(id), .name = Translate(WorldsData::GetWorlNameKey(id))};
        case LeagueUnlock:
            // The id indexes the icon list directly, so it is checked at both ends first.
            if (id < 0 || id >= std::ssize(icons.leaguesBg)) return {};
            return {.league = icons.leaguesBg[id], .name = GameSettings::GetLeagueLocalization(id)};
        default: return {};
    }
}

// Switching it off first replays whatever clip it enters with.
void ShowIfAny(Image& image, Sprite sprite) {
    image.sprite = sprite;
    image.node->SetActive(false);
    image.node->SetActive(static_cast<bool>(sprite));
}

void ShowIfAny(Text& label, std::string_view text) {
    label.SetText(text);
    // An empty string switches the whole node off, which also clears what the previous reward left
    // there.
    label.node->SetActive(!text.empty());
}

}  // namespace

void UIRewardPopup::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("rewardImage", rewardImage);
    fields.Required("numberField", numberField);
    fields.Required("moneyIconImage", moneyIconImage);
    fields.Required("itemNameField", itemNameField);
    fields.Required("keyTip", keyTip);
    fields.Required("leagueIcon", leagueIcon);
    fields.Required("okBtn", okBtn);
}

void UIRewardPopup::OnCreate() {
    init();
    okBtn->onClick.Subscribe(this, &UIRewardPopup::Hide);
}

void UIRewardPopup::Show(const Reward& reward) {
    // Runs on every Show as well as in OnCreate, so init() has to bear being repeated.
    init();
    rewardsToShow.push_back(reward);
    // While a reward is on view, the new one just waits for OK. The opening sound is therefore
    // played once per opening, not once per reward.
    if (Active()) return;
    presentNext();
    UIBase::Show();
    if (Core::Audio) Core::Audio->PlayUI(AudioManager::UISoundType::ChestShow);
}

// Callers can't close the pop-up early: while rewards are waiting, a call to Hide brings up the
// next one.
void UIRewardPopup::Hide() { rewardsToShow.empty() ? UIBase::Hide() : presentNext(); }

void UIRewardPopup::presentNext() {
    // Takes the newest first: if B and C arrive while A is shown, C follows A, then B. The list
    // must not be empty; Show has just added to it and Hide checks it. The presentation is built
    // before the reward is removed, as it is read by reference.
    const Presentation shown = PresentationOf(rewardsToShow.back());
    rewardsToShow.pop_back();

    ShowIfAny(*rewardImage, shown.picture);
    ShowIfAny(*leagueIcon, shown.league);
    ShowIfAny(*moneyIconImage, shown.currency);
    ShowIfAny(*numberField, shown.number);
    ShowIfAny(*itemNameField, shown.name);
    keyTip->SetActive(shown.isKey);
}

}  // namespace Zorvane
