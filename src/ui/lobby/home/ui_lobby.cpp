/*
 * Drives the lobby's home screen: its buttons move the UI to other states, and its marks and hints
 * follow the profile, the quests and the bank. OnCreate wires the buttons, Init sets up the parts,
 * OnStart begins to listen to the profile, and Show refreshes the screen and settles which offer
 * or hint to bring up. Later changes arrive through onPlayerDataChanged, while OnFrame watches the
 * quest pack. StartTheGame is guarded by startPending, which stays set until a scene other than
 * the lobby has loaded.
 */
#include "ui/lobby/home/ui_lobby.h"

#include "core/audio_manager.h"
#include "core/core.h"
#include "core/scenes_loader.h"
#include "data/game_data.h"
#include "engine/canvas/button.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/system/device_settings.h"
#include "profile/player_data.h"
#include "profile/quests_manager.h"
#include "services/ach_manager.h"
#include "services/in_app_store.h"
#include "services/time_manager.h"
#include "ui/lobby/equipment/equip_slots_ui.h"
#include "ui/lobby/equipment/equip_tutorial.h"
#include "ui/lobby/equipment/inventory_item_ui.h"
#include "ui/lobby/home/lobby_character_manager.h"
#include "ui/lobby/offers/offers_container.h"
#include "ui/lobby/offers/ui_hero_offer.h"
#include "ui/lobby/offers/ui_hero_upgrade_offer.h"
#include "ui/lobby/progress/button_miner.h"
#include "ui/lobby/progress/ui_daily_bonus.h"
#include "ui/lobby/progress/ui_spell_book.h"
#include "ui/lobby/progress/ui_trophy_road.h"
#include "ui/lobby/shop/instagram_button.h"
#include "ui/lobby/shop/ui_bank.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

const ComponentType<UILobby> componentType;

constexpr float kStartDelay = 0.2f;
constexpr std::string_view kMissionHandShowTimes = "MissionHandShowTimes";
constexpr int kMissionHandShowings = 5;

bool HoldsAnyKey() { return Core::Player->Balance().Key1 > 0 || Core::Player->Balance().Key2 > 0; }

}  // namespace

void UILobby::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("btnPlay", btnPlay);
    fields.Required("btnLeaderboards", btnLeaderboards);
    fields.Required("btnQuests", btnQuests);
    fields.Required("btnShop", btnShop);
    fields.Required("btnChangeHero", btnChangeHero);
    fields.Required("btnTrophy", btnTrophy);
    fields.Required("btnSpellbook", btnSpellbook);
    fields.Required("btnPortal", btnPortal);
    fields.Required("minerBtn", minerBtn);
    fields.Required("attentionQuests", attentionQuests);
    fields.Required("trophyAttention", trophyAttention);
    fields.Required("spellbookAttention", spellbookAttention);
    fields.Required("shopAlert", shopAlert);
    fields.Required("freeMoneyAds", freeMoneyAds);
    fields.Required("instagramBtn", instagramBtn);
    fields.Required("offersContainer", offersContainer);
    fields.Required("equipSlots", equipSlots);
    fields.Required("tutorialOverlay", tutorialOverlay);
    fields.Required("shopTutorialHand", shopTutorialHand);
    fields.Required("equipTutorialHand", equipTutorialHand);
    fields.Required("missionsTutorialHand", missionsTutorialHand);
}

void UILobby::OnCreate() {
    init();
    const std::pair<Button*, UIState> ways[] = {
        {btnPlay, UIState::GameWorlds},     {btnLeaderboards, UIState::Leaderboards},
        {btnQuests, UIState::Quests},       {btnShop, UIState::Bank},
        {btnChangeHero, UIState::Skins},    {btnTrophy, UIState::TrophyRoad},
        {btnSpellbook, UIState::Spellbook}, {btnPortal, UIState::Portal},
    };
    for (const auto& [button, state] : ways) {
        // The state is copied into the handler, since `ways` is gone by the time of a click.
        button->onClick.Subscribe(this, [target = state] { Core::UI->SetState(target); });
    }
    trophyAttention->SetActive(false);
    spellbookAttention->SetActive(false);
}

void UILobby::Init() {
    offersContainer->Init();
    minerBtn->Init();
    equipSlots->Init();
    Scene::onLoaded.Subscribe(this, [this] {
        // Cleared by leaving the lobby rather than by the delay running out, so that a second
        // start is refused while the match loads.
        if (Scene::Name() != ScenesLoader::Lobby) startPending = false;
    });
}

void UILobby::OnStart() {
    Core::Player->OnChanged.Subscribe(this, &UILobby::onPlayerDataChanged);
    // The event tells of later changes only, so the first state is drawn by hand.
    onPlayerDataChanged();
}

// A pack runs out on its own clock, and what could be claimed from it goes with it: it is replaced here, so that its
// mark does not outlive it while the lobby stays open.
void UILobby::OnFrame(float dt) {
    // Tick comes first so that it also counts in frames where the time is not yet known; without
    // the time the pack's end cannot be told.
    if (!packCheck.Tick(dt) || !Core::Time->Initialized) return;
    QuestsProgress& pack = Core::Player->QuestsProgress();
    if (QuestsManager::TicksUntilNextPack(pack) == 0) Core::Quests->UpdateDailyQuests(pack);
}

void UILobby::onPlayerDataChanged() {
    attentionQuests->SetActive(Core::Quests->HasActions());
    shopAlert->SetActive(HoldsAnyKey());
    trophyAttention->SetActive(UITrophyRoad::HasNotTakenRewards());
    equipSlots->UpdateSlots();
}

void UILobby::Show() {
    UIBase::Show();
    LobbyCharacterManager::SetActiveSkinsCamera(false);
    // Comes before updateHands, which shows the missions hand only if the quests mark is on.
    updateAttentions();
    Core::Achivements->LoadAchProgress();
    updateRightPanel();
    // Cleared after updateRightPanel has read it: on a first launch the right panel's buttons stay
    // hidden, and the next showing brings them back.
    Core::FirstLaunch = false;
    Core::WaitFrameBefore(1, Guarded(this, [this] {
                              // The daily bonus gives way to the offers: it is triggered only if
                              // none came up.
                              if (!offersContainer->TriggerFirstShow()) Core::UI->dailyBonus->Trigger();
                          }));
    updateHands();
    equipSlots->UpdateSlots();
    checkHeroUpgradeOffer();
}

void UILobby::updateAttentions() {
    attentionQuests->SetActive(Core::Quests->HasActions());
    equipSlots->UpdateAttentions();
    shopAlert->SetActive(HoldsAnyKey());
    spellbookAttention->SetActive(Core::UI->spellBook->HasNotTakenRewards());
}

void UILobby::updateRightPanel() {
    instagramBtn->node->SetActive(false);
    freeMoneyAds->SetActive(false);  // its buttons refresh as they come back
    if (Core::FirstLaunch) return;
    freeMoneyAds->SetActive(true);
    instagramBtn->Show();
}

void UILobby::updateHands() {
    for (Node* hint : {tutorialOverlay, shopTutorialHand, equipTutorialHand, missionsTutorialHand}) {
        hint->SetActive(false);
    }
    // The hints have an order: the equipment tutorial comes before the chest, and the chest before
    // the missions.
    if (Core::UI->EquipTutorial->IsActive) return;
    if (UIBank::HasFirstChestWaiting()) return SetShopHandActive(true);

    const int timesShown = DeviceSettings::GetInt(kMissionHandShowTimes);
    // With 4 showings stored the hand appears and 5 is stored; from then on it stays away on this
    // device. Showings of the shop's hand are not counted.
    if (!attentionQuests->IsActiveInHierarchy() || timesShown >= kMissionHandShowings) return;
    SetMissionsHandActive(true);
    DeviceSettings::SetInt(kMissionHandShowTimes, timesShown + 1);
}

// Once for each hero, after the first match with it.
void UILobby::checkHeroUpgradeOffer() {
    // Returning here leaves the count of matches as it is, so the offer can still come on a later
    // showing.
    if (Core::UI->heroOffer->Active() || !Core::Store->IsReady()) return;
    const int hero = Core::Player->CurrentSkin();
    const Quality quality = Core::Player->Skins().GetCurrentQuality(hero);
    if (Core::GameData->GetHeroGames(hero) != 1 || quality < Quality::q2 || quality > Quality::q4) return;
    Core::UI->heroUpgradeOffer->Show(hero);
    // Moves the count off 1, so the next showing does not offer the same hero again.
    Core::GameData->AddHeroGame(hero);
}

void UILobby::StartTheGame(bool isOnline, bool silent) {
    // A second call before the scene changes is dropped, even after the button has come back on.
    if (std::exchange(startPending, true)) return;
    lastIsOnline = isOnline;
    Core::WaitBefore(kStartDelay, Guarded(this, [this, isOnline] {
                         Core::StartGame(isOnline);
                         btnPlay->interactable = true;
                     }));
    if (!silent) Core::Audio->PlayUI(AudioManager::UISoundType::ClickPlay);
    btnPlay->interactable = false;
}

// Goes the same way as a press, through the handler set in OnCreate.
void UILobby::OpenQuests() { btnQuests->onClick.Raise(); }

void UILobby::SetTutorialOverlayShop() { spotlight(*btnShop->node, *shopTutorialHand); }

void UILobby::SetTutorialOverlayEquip() {
    // spotlight orders nodes only within the weapon item's parent, so the slots as a whole are
    // first brought in front of their own neighbours.
    equipSlots->node->MoveToLast();
    spotlight(*equipSlots->weaponItem->node, *equipTutorialHand);
}

// The overlay is far larger than the screen, so it covers all from whatever parent.
void UILobby::spotlight(Node& target, Node& hand) {
    tutorialOverlay->SetParent(target.Parent());
    tutorialOverlay->MoveToLast();
    // Moved after the overlay, so the target lies above it while its neighbours are covered.
    target.MoveToLast();
    tutorialOverlay->SetActive(true);
    hand.SetActive(true);
}

}  // namespace Zorvane
