/*
 * Draws one reward of the road's free or VIP lane and lets a tap claim it. Init fixes the lane and
 * place and fills in what stays the same, while updateUI redraws the taken mark and the light from
 * the player's balance. Each lane has one counter in that balance, which CanClaim, updateUI and
 * claim reach through claimedInLane, so rewards are claimed strictly in road order.
 */
#include "ui/lobby/progress/trophy_road_slot.h"

#include "core/core.h"
#include "core/utils.h"
#include "data/game_data.h"
#include "data/game_settings.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"

namespace Zorvane {

static const ComponentType<TrophyRoadSlot> componentType;

void TrophyRoadSlot::Describe(Fields& fields) {
    fields.Required("rewardIcon", rewardIcon);
    fields.Required("quality", quality);
    fields.Required("moneyIcon", moneyIcon);
    fields.Required("amountField", amountField);
    fields.Required("cardsNumber", cardsNumber);
    fields.Required("light", light);
    fields.Required("taken", taken);
}

void TrophyRoadSlot::Init(Lane itsLane, Place itsPlace) {
    lane = itsLane;
    place = itsPlace;
    node->name = fmt::format("{}{}", lane == Lane::Vip ? "vip" : "free", place.roadIndex);
    node->Get<Button>()->onClick.Subscribe(this, &TrophyRoadSlot::claim);

    const UIIcons& icons = Core::GameSettings->Icons;
    moneyIcon->sprite = icons.GetMoneyIcon(reward().type);
    // Whether a money icon exists decides the look: with one, icon and amount; without, the
    // reward's picture on its quality background.
    const bool isMoney = static_cast<bool>(moneyIcon->sprite);
    moneyIcon->node->SetActive(isMoney);
    amountField->node->SetActive(isMoney);
    amountField->SetText(Utils::NumberWithSpacec(reward().number));
    rewardIcon->node->SetActive(!isMoney);
    rewardIcon->sprite = reward().icon();
    quality->node->SetActive(!isMoney);
    quality->sprite = icons.GetBackgroundByQuality(reward().Quality());
    cardsNumber->node->SetActive(reward().type == RewardType::HeroCard);
    cardsNumber->SetText(fmt::format("x{}", reward().number));
}

const Reward& TrophyRoadSlot::reward() const {
    const TrophyRoadData& road = Core::GameData->TrophyRoad;
    return (lane == Lane::Vip ? road.vipRewards : road.freeRewards).at(place.roadIndex);
}

// The number of rewards taken is also the index of the next: at 3, slots 0 to 2 are taken and only
// slot 3 can be claimed. It is a reference so that claim can raise it in place.
int& TrophyRoadSlot::claimedInLane() const {
    PlayerBalance& balance = Core::Player->Balance();
    return lane == Lane::Vip ? balance.TrophyRoadLastVipRewardTaken : balance.TrophyRoadLastFreeRewardTaken;
}

bool TrophyRoadSlot::CanClaim() const {
    const bool laneIsOpen = lane == Lane::Free || Core::Player->Balance().VipActive;
    return laneIsOpen && claimedInLane() == place.roadIndex &&
           Core::Player->IsArenaComplete(place.arenaId, place.league);
}

void TrophyRoadSlot::updateUI() {
    taken->SetActive(place.roadIndex < claimedInLane());
    light->SetActive(CanClaim());
}

void TrophyRoadSlot::claim() {
    if (!CanClaim()) return;
    // The counter moves before Take, so whatever Take sets off already finds this slot claimed;
    // CallOnChanged follows both.
    ++claimedInLane();
    reward().Take(false, lane == Lane::Vip ? "trophy_road_vip" : "trophy_road", true);
    Core::Player->CallOnChanged(PlayerDataField::Balance);
}

}  // namespace Zorvane
