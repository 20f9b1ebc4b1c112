/*
 * Takes the local player from death to either a revive or the end of the run, and moves a
 * traveller on to the next arena. myDeath switches the fighter off, then gives up at once or
 * offers a revive, whose answer leads to revive or declineRevive. The flags suicied and
 * meWaitingForAdsLife keep delayed callbacks from acting on a decision already overtaken. Both
 * ways of ending a run pass through GameCore::ClaimRunEnd before they schedule the departure.
 */
#include "core/audio_manager.h"
#include "core/core.h"
#include "data/game_data.h"
#include "data/game_settings.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "fighter/char_skin.h"
#include "fighter/character.h"
#include "match/game_core.h"
#include "match/hazards/character_rotating_weapon.h"
#include "match/modes/game_mode_base.h"
#include "match/pun_connection.h"
#include "profile/player_data.h"
#include "services/analytics.h"
#include "services/applovin_manager.h"
#include "services/periodic_ads.h"
#include "ui/lobby/home/ui_lobby.h"
#include "ui/match/in_game_leaderboard.h"
#include "ui/match/ui_confirm_game_bonus_ads.h"
#include "ui/match/ui_game.h"
#include "ui/match/ui_life_for_ads.h"
#include "ui/popups/ui_ads_loading.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

constexpr float kSecondsBeforeOffer = 0.5f;
constexpr float kSecondsBeforeLeaving = 1;
constexpr float kSafeSecondsAfterRevive = 2;
// With so few opponents left, an ad no longer buys a revive.
constexpr int kFinalists = 4;
constexpr int kArenaIndexWithInterstitial = 2;

bool ModeAllowsAdRevive() {
    const GameMode mode = GameCore::TargetGameMode;
    // IO always allows it and BossFight never does. Elsewhere 5 players left are enough and 4 are
    // not.
    return mode == GameMode::IO || (mode != GameMode::BossFight && GameCore::GameMode->LeftPlayers > kFinalists);
}

}  // namespace

void Character::Suicide() {
    // The flag is set before any damage is dealt because myDeath reads it to skip the revive
    // offer. A second call does nothing.
    if (std::exchange(suicied, true)) return;
    if (!isDead()) {
        ApplyDamage(perksProgress->health, this, false, false, DamageSource::Suicide);
    } else if (isMine()) {
        // Dead already, so the revive offer may be pending or open. Clearing the flag makes a late
        // answer from the popup count for nothing.
        meWaitingForAdsLife = false;
        Core::UI->lifeForAds->Hide();
        endRunByGivingUp();
    }
}

void Character::myDeath() {
    isWhirlActive = false;
    for (const auto& status : statuses) status->onFinish();
    // Stone form hides the skin. This has to come before disableAllEffects, which clears
    // isStoneForm and with it the only sign that the skin must be shown again.
    if (isStoneForm) skin->SetActive(true);
    disableAllEffects();
    disablePowerupsEffects();
    endLastingSkills();

    if (isMine() && GameCore::TargetGameMode == GameMode::Arena)
        Core::Analytics->SendDeathEvent(GameCore::CurrentArenaData->id);
    // In the tutorial a player with at most one kill skips the death scene and the offer, and is
    // back with full health a moment later.
    if (isMine() && GameCore::TutorialGame && Kills <= 1 && !suicied) {
        return after(0.1f, [this] {
            // Giving up in the meantime is final.
            if (suicied) return;
            perksProgress->health = perksProgress->maxHealth;
            SpawnRandom(false);
        });
    }

    skin->SetDeath(true);
    col->SetEnabled(false);
    rb->SetKinematic(true);
    skin->DestroyBullets();
    if (auto* orbit = node->GetInChildren<CharacterRotatingWeapon>()) orbit->ResetWeapon();
    if (isBot()) return;

    Core::Audio->PlayUI(AudioManager::UISoundType::Death);
    // Must come before dropPortalCrystals: offerRevive copies the crystal count for its popup, and
    // dropping sets that count to 0.
    suicied ? endRunByGivingUp() : offerRevive();
    dropPortalCrystals();
}

void Character::endRunByGivingUp() {
    PUNConnection::GameEnded = true;
    if (GameCore::ClaimRunEnd()) after(kSecondsBeforeLeaving, GameCore::LeaveToRewards);
}

void Character::offerRevive() {
    const bool forAd =
        ModeAllowsAdRevive() && !perksProgress->adsRespawnTaken && Core::Ads->IsVideoReady(AdsPlacement::rewarded);
    const auto onAnswer = Guarded(this, [this, forAd](bool success) {
        // Only the first answer counts, and none does once Suicide has cleared the flag.
        if (!std::exchange(meWaitingForAdsLife, false)) return;
        if (!forAd) ++perksProgress->hardRespawnsTaken;
        success ? revive() : declineRevive();
    });

    meWaitingForAdsLife = true;
    // The crystal count is copied now, not when the popup opens, since by then the crystals have
    // been dropped.
    after(kSecondsBeforeOffer, [=, this, crystals = CollectedPortalCrystals] {
        if (suicied) return;
        const auto kind = forAd ? UILifeForAds::PopupType::Ads : UILifeForAds::PopupType::HardMoney;
        Core::UI->lifeForAds->Show(onAnswer, kind, perksProgress->hardRespawnsTaken, crystals);
    });
}

void Character::revive() {
    // Set after a paid revive as well, so either kind uses up the ad offer and the next one asks
    // for hard money.
    perksProgress->adsRespawnTaken = true;
    perksProgress->health = perksProgress->maxHealth;
    onChangeHealthEvent();
    SpawnRandom(false);
    GameCore::GameMode->AddFakePlayerLeft();
    // For these seconds ApplyDamage leaves health untouched by anything but suicide.
    lastFor(undeadEnd, undead, kSafeSecondsAfterRevive, [this] { undead = false; });
    undead = true;
    effects.respawnParticle->Play();

    GameCore::RemovePortalCrystals();
    // Uses the count saved at death, since CollectedPortalCrystals is already 0, and clears it so
    // the same crystals are not scattered again.
    scatterPortalCrystals(std::exchange(droppedPortalCrystals, 0));
}

void Character::declineRevive() {
    sendFinishGameAnalytics();
    PUNConnection::GameEnded = true;
    // The analytics and the GameEnded flag above are set even when the claim fails; only the place
    // and the departure depend on it.
    if (!GameCore::ClaimRunEnd()) return;
    after(kSecondsBeforeLeaving, [this] {
        // LeftPlayers is read when the delay is over, so anyone who drops out during that second
        // still improves the place.
        GameCore::SetBattleRoyalePlace(viewID, GameCore::GameMode->LeftPlayers);
        GameCore::LeaveToRewards();
    });
}

void Character::dropPortalCrystals() {
    droppedPortalCrystals = CollectedPortalCrystals;
    scatterPortalCrystals(droppedPortalCrystals);
    setPortalCrystals(0);
}

void Character::scatterPortalCrystals(int number) {
    for (int i = 0; i < number; ++i) GameCore::SpawnPortalCrystal(this, nullptr);
}

void Character::setPortalCrystals(int number) {
    CollectedPortalCrystals = number;
    Core::UI->battle->SetPortalCrystalsNumber(number);
}

void Character::sendFinishGameAnalytics() const {
    const CharacterStats& stats = *GameCore::MinePlayerStats;
    Core::Analytics->GameFinished(EnumName(GameCore::TargetGameMode), Core::IsLastRequestedGameOnline, stats.Level,
                                  Core::UI->battle->leaderboard->PlayerPlace(), stats.Kills, RoundToInt(stats.GameTime),
                                  Analytics::Loadout::OfPlayer());
}

// The traveller may be destroyed while the routine is suspended, so the reference is tested again
// after each wait.
Routine Character::waitAdsAndGoNextArena(Ref<Character> traveller) {
    while (traveller && traveller->blockInput()) co_await Seconds(0.2f);
    if (!traveller) co_return;
    Core::UI->loadingAds->Hide();
    Core::UI->confirmGameBonusAds->Hide();
    Core::UI->SetState(UIState::Loading);

    // Trigger stands last so that it is not called at all when the level or the arena rules the ad
    // out.
    const bool adBreak =
        Core::Player->Balance().Level >= Core::GameSettings->Ads.ShowInstertialOnIslandFromLevel &&
        Core::GameData->Worlds.GetArenaIndex(GameCore::CurrentArenaData->id) == kArenaIndexWithInterstitial &&
        Core::PeriodicAds->Trigger();
    if (adBreak) {
        GameCore::playAdsBetweenArenas = true;
        // Reset before subscribing, or a cancellation left over from an earlier ad would end the
        // wait at once.
        traveller->intestialCanceled = false;
        Core::Ads->onInterstialCanceled.Subscribe(traveller.Get(), &Character::onInterstialCanceled);
        while (traveller && !traveller->intestialCanceled) co_await NextFrame();
    }
    // Also reached when the traveller vanished during the ad, so the next game starts either way.
    Core::UI->lobby->StartTheGame(false, adBreak);
}

}  // namespace Zorvane
