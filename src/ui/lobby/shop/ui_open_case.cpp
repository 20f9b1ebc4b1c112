/*
 * Runs a chest from closed to opened. Show() draws the reward and sets out the closed chest;
 * open() takes the payment, and only then does openChest() hand over the reward and display it. If
 * the draw came up empty, a fallback from the settings is given instead. The player can then
 * accept, or go on to another chest by key or by ad, which passes through Show() and open() again
 * without a tap. The flags opened, rewardTaken and adsRequested start afresh with each Show(),
 * while doubleChestShown lasts until Hide().
 */
#include "ui/lobby/shop/ui_open_case.h"

#include "core/audio_manager.h"
#include "core/core.h"
#include "core/localization.h"
#include "core/utils.h"
#include "data/game_data.h"
#include "data/game_settings.h"
#include "data/weapons_data.h"
#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"
#include "services/analytics.h"
#include "ui/lobby/equipment/equip_tutorial.h"
#include "ui/lobby/home/ui_rate_us.h"
#include "ui/lobby/shop/chest_animation_events.h"
#include "ui/lobby/shop/chest_item.h"
#include "ui/lobby/shop/chest_roulette.h"
#include "ui/lobby/shop/ui_bank.h"
#include "ui/popups/ui_ads_loading.h"
#include "ui/popups/ui_no_money_hard.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

using enum MoneyType;

const ComponentType<UIOpenCase> componentType;

constexpr float kAutoOpenDelay = 0.1f;
constexpr int kSuggestedGemPack = 2;

const UIIcons& Icons() { return Core::GameSettings->Icons; }
Sprite KeyIcon(MoneyType key) { return key == Key1 ? Icons().Key1Icon : Icons().Key2Icon; }
std::string ItemString(MoneyType key) { return fmt::format("chest_{}", EnumName(key)); }

std::string_view AnalyticsName(MoneyType key) {
    switch (key) {
        case Key1: return "chest_key1";
        case Key2: return "chest_key2";
        default: return "";
    }
}

std::optional<MoneyType> NextKey() {
    // Key1 comes first, so a player who holds both kinds is offered the Key1 chest.
    for (const MoneyType key : {Key1, Key2}) {
        if (Core::Player->EnoughMoney(key, 1)) return key;
    }
    return std::nullopt;
}

EquipItemContainer ContentOf(const PlayerEquipmentItem& item) {
    // Looks up either a weapon or an equipment item, so the two sides of the container are never
    // both filled.
    if (item.t == PlayerEquipmentItemType::w) return {.weapon = Core::WeaponsData->FindWeapon(item.c)};
    return {.equipItem = Core::GameData->Equip.GetItem(item.c, item.t)};
}

std::string_view AnalyticsType(const std::optional<ChestItem>& item) {
    constexpr std::string_view kNames[] = {"weapon", "ring", "armor", "none"};
    // The table is indexed by the enum's value, so the names must stay in the enum's order, with
    // NONE last for a chest without an item.
    return kNames[static_cast<size_t>(item ? item->type : PlayerEquipmentItemType::NONE)];
}

Sprite PictureOf(const Reward& reward) {
    switch (reward.type) {
        // For this type and the next, valueInt is an id, and the picture is that of the weapon or
        // skin itself.
        case RewardType::RandomWeapon: return Core::WeaponsData->GetView(reward.valueInt).icon;
        case RewardType::RandomHero: return Core::GameData->GetIconBySkin(reward.valueInt);
        default: return reward.icon();
    }
}

// An empty sprite marks a reward that is not plain money, for which showFallbackReward() leaves
// out the icon and the number.
Sprite CurrencyOf(RewardType type) {
    if (type == RewardType::MoneySoft || type == RewardType::MoneySoftByLevel) return Icons().SoftMoneySmall;
    return type == RewardType::MoneyHard ? Icons().HardMoneySmall : Sprite();
}

}  // namespace

void UIOpenCase::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("closeBtn", closeBtn);
    fields.Required("openBtn", openBtn);
    fields.Required("okBtn", okBtn);
    fields.Required("openMoreBtn", openMoreBtn);
    fields.Required("openMoreWithKeyBtn", openMoreWithKeyBtn);
    fields.Required("keyImage", keyImage);
    fields.Required("openMoreKeyImage", openMoreKeyImage);
    fields.Required("freeField", freeField);
    fields.Required("priceKeysField", priceKeysField);
    fields.Required("priceHardField", priceHardField);
    fields.Required("caseAnim", caseAnim);
    fields.Required("chestAnimation", chestAnimation);
    fields.Required("roulette", roulette);
    fields.Required("rewardBg", rewardBg);
    fields.Required("rewardImage", rewardImage);
    fields.Required("moneyIconImage", moneyIconImage);
    fields.Required("numberField", numberField);
    fields.Required("itemNameField", itemNameField);
}

const Reward& UIOpenCase::rewardIfThereIsNothingToGive() { return Core::GameData->CaseSettings.advHardReward; }

void UIOpenCase::OnCreate() {
    init();
    openBtn->onClick.Subscribe(this, &UIOpenCase::open);
    okBtn->onClick.Subscribe(this, &UIOpenCase::accept);
    closeBtn->onClick.Subscribe(this, &UIOpenCase::Hide);
    openMoreBtn->onClick.Subscribe(this, &UIOpenCase::openMoreForAd);
    openMoreWithKeyBtn->onClick.Subscribe(this, &UIOpenCase::openMoreWithKey);
}

void UIOpenCase::Show(MoneyType type, ChestOpenType payment, Price price) {
    chestType = type;
    openType = payment;
    hardPrice = price;
    // doubleChestShown is left alone here, so a chest opened for an ad does not offer another ad.
    opened = rewardTaken = adsRequested = false;
    drawReward();

    caseAnim->WriteDefaultValues();
    // The type has to be set first, because SetClosed() picks the picture by it.
    chestAnimation->SetType(chestType);
    chestAnimation->SetClosed();
    Core::Audio->PlayUI(AudioManager::UISoundType::ChestShow);
    roulette->Fill(chestType);
    showPrice();
    openMoreBtn->node->SetActive(chestType == Key1 && !doubleChestShown);
    const bool isFirstChest = chestType == Key1 && Core::Player->Stats().Chest1Opened == 0;
    // During the equipment tutorial the very first Key1 chest has no close button, which leaves
    // opening it as the way on.
    closeBtn->node->SetActive(!(isFirstChest && Core::UI->EquipTutorial->IsActive));
    UIBase::Show();
}

void UIOpenCase::Hide() {
    // Read before UIBase::Hide() can change it. Hiding a screen that was not open must not send
    // the UI back to the Bank state.
    const bool wasShown = Active();
    UIBase::Hide();
    doubleChestShown = false;
    if (!wasShown || !Core::UI) return;
    Core::UI->bank->SetActiveTutorial(false);
    Core::UI->SetState(UIState::Bank);
}

void UIOpenCase::drawReward() {
    const ChestsData& chests = Core::GameSettings->Chests;
    // A first reward set for this chest type replaces the random draw. Otherwise a quality is
    // drawn, and then an item of that quality.
    if (const PlayerEquipmentItem* first = chests.GetFirstReward(chestType)) {
        reward = ContentOf(*first);
    } else {
        reward = chests.GetRandomItemByQuality(chests.GetRandomQualityForCase(chestType));
    }
}

void UIOpenCase::showPrice() {
    keyImage->sprite = KeyIcon(chestType);
    freeField->SetActive(openType == ChestOpenType::Ads);
    priceKeysField->SetActive(openType == ChestOpenType::Key);
    priceHardField->node->SetActive(openType == ChestOpenType::Hard);
    priceHardField->SetText(Utils::NumberWithSpacec(hardPrice.priceValue));
}

void UIOpenCase::open() {
    // A second tap must not pay twice, an ordinary payment must not cut in on a requested ad, and
    // the delayed call from openAnother() may find the screen already closed.
    if (opened || adsRequested || !Active()) return;
    if (pay()) {
        openChest();
    } else if (openType == ChestOpenType::Hard) {
        // Only a shortage of gems brings up this popup; with a missing key the chest just stays
        // closed.
        Core::UI->noMoneyHard->Show(kSuggestedGemPack);
    }
}

bool UIOpenCase::pay() const {
    // This payment is used only after an ad, so there is nothing left to charge.
    if (openType == ChestOpenType::Ads) return true;
    const Price price = openType == ChestOpenType::Key ? Price{chestType, 1} : hardPrice;
    return Core::Player->SpendMoney(price, "shop", ItemString(chestType));
}

void UIOpenCase::openChest() {
    opened = true;
    Core::Player->Stats().AddOpenedChest(chestType);
    takeReward();

    closeBtn->node->SetActive(false);
    caseAnim->SetBool(AnimatorParameter("Open"), true);
    showReward();
    Core::Audio->PlayUI(AudioManager::UISoundType::ChestOpen);
    // The payment has been taken by now, so a key just spent is not counted: a player who had one
    // Key1 and no Key2 gets no button for another chest.
    const std::optional<MoneyType> key = NextKey();
    openMoreWithKeyBtn->node->SetActive(key.has_value());
    // Without a key the button is hidden, and Key2 merely fills the gap.
    openMoreKeyImage->sprite = KeyIcon(key.value_or(Key2));
}

void UIOpenCase::takeReward() {
    // Sets the flag and tests its old value in one step, so a reward is given at most once for
    // each Show().
    if (std::exchange(rewardTaken, true)) return;
    if (reward.weapon) {
        Core::Player->Equipment().AddWeapon(reward.weapon->id);
    } else if (reward.equipItem) {
        Core::Player->Equipment().AddItem(*reward.equipItem);
    } else {
        // Picked here, so that what is shown is what was given.
        fallback = rewardIfThereIsNothingToGive();
        // Works on a copy, so the random pick does not alter the shared settings.
        fallback.InitRandomReward();
        fallback.Take(false, "open_case");
    }
    Core::Player->CallOnChanged(PlayerDataField::Balance);

    const std::optional<ChestItem> item = ChestItem::Of(reward);
    // The amount reported is the gem price for a Hard payment, and 1 for a key or an ad.
    Core::Analytics->OpenChest(AnalyticsName(chestType), EnumName(openType),
                               openType == ChestOpenType::Hard ? hardPrice.priceValue : 1, AnalyticsType(item),
                               item ? item->nameKey : "none");
}

void UIOpenCase::showReward() {
    const std::optional<ChestItem> item = ChestItem::Of(reward);
    itemNameField->node->SetActive(item.has_value());
    // The number and the money icon may still be on from an earlier fallback, so they are switched
    // off first; only showFallbackReward() turns them on again.
    numberField->node->SetActive(false);
    moneyIconImage->node->SetActive(false);
    if (!item) return showFallbackReward();
    rewardBg->sprite = Icons().GetBackgroundByQuality(item->quality);
    rewardImage->sprite = item->icon;
    itemNameField->color = Core::GameSettings->GetQualityColor(item->quality);
    itemNameField->SetText(Translate(item->nameKey));
}

void UIOpenCase::showFallbackReward() {
    rewardImage->sprite = PictureOf(fallback);
    moneyIconImage->sprite = CurrencyOf(fallback.type);
    if (!moneyIconImage->sprite) return;
    moneyIconImage->node->SetActive(true);
    numberField->node->SetActive(true);
    numberField->SetText(Utils::NumberWithSpacec(fallback.FinalNumber()));
}

void UIOpenCase::accept() {
    Hide();
    const std::optional<ChestItem> item = ChestItem::Of(reward);
    // Asks for a rating only after an item better than q3; a fallback has no item and does not
    // count. Hide() leaves the reward in place, so it can still be read here.
    if (item && item->quality > Quality::q3) Core::UI->rateUs->Trigger("open_case");
}

void UIOpenCase::openMoreWithKey() {
    // Has to come first, since afterwards it would close the new chest. It also clears
    // doubleChestShown, so a Key1 chest opened this way offers the ad again.
    Hide();
    if (const std::optional<MoneyType> key = NextKey()) openAnother(*key, ChestOpenType::Key);
}

void UIOpenCase::openMoreForAd() {
    // adsRequested holds back open() until the Show() within openAnother() clears it, while
    // doubleChestShown survives that call and hides the ad button.
    doubleChestShown = adsRequested = true;
    const auto openFree = Guarded(this, [this] { openAnother(chestType, ChestOpenType::Ads); });
    Core::UI->loadingAds->ShowAds(AdsPlacement::rewarded, ItemString(chestType), openFree);
}

void UIOpenCase::openAnother(MoneyType type, ChestOpenType payment) {
    // The old gem price is handed on unchanged; it is not charged, as both callers pay by key or
    // by ad.
    Show(type, payment, hardPrice);
    // Leaves the closed chest on view for 0.1 seconds before it opens by itself.
    Core::WaitBefore(kAutoOpenDelay, Guarded(this, [this] { open(); }));
}

}  // namespace Zorvane
