/*
 * Switches the game's screens by a single state. SetState stores the state, shows or hides each
 * full screen by a table of state sets, then tells the listeners. The Escape key and the on-screen
 * button both end in BackAction, which lets the current screen use the press first and otherwise
 * moves to a fallback state. The table and the back logic work through the pointers that
 * InitReferences collects, so that must run before either.
 */
#include "ui/ui_core.h"

#include <algorithm>

#include "core/core.h"
#include "engine/input/input.h"
#include "engine/scene/blueprint.h"
#include "engine/system/device.h"
#include "match/game_core.h"
#include "match/pun_connection.h"
#include "ui/lobby/equipment/equip_tutorial.h"
#include "ui/lobby/equipment/ui_equip_item.h"
#include "ui/lobby/equipment/ui_equip_upgrade.h"
#include "ui/lobby/equipment/ui_slot_equip.h"
#include "ui/lobby/heroes/ui_perk_info.h"
#include "ui/lobby/heroes/ui_skin_info.h"
#include "ui/lobby/heroes/ui_skins.h"
#include "ui/lobby/heroes/ui_skins_portal.h"
#include "ui/lobby/home/lobby_character_manager.h"
#include "ui/lobby/home/ui_gdpr.h"
#include "ui/lobby/home/ui_lobby.h"
#include "ui/lobby/home/ui_money_buttons.h"
#include "ui/lobby/home/ui_player_level.h"
#include "ui/lobby/home/ui_rate_us.h"
#include "ui/lobby/home/ui_settings.h"
#include "ui/lobby/offers/ui_developer_message.h"
#include "ui/lobby/offers/ui_general_offer.h"
#include "ui/lobby/offers/ui_hero_offer.h"
#include "ui/lobby/offers/ui_hero_upgrade_offer.h"
#include "ui/lobby/progress/ui_daily_bonus.h"
#include "ui/lobby/progress/ui_game_worlds.h"
#include "ui/lobby/progress/ui_leaderboards.h"
#include "ui/lobby/progress/ui_miner.h"
#include "ui/lobby/progress/ui_quests.h"
#include "ui/lobby/progress/ui_spell_book.h"
#include "ui/lobby/progress/ui_spell_info.h"
#include "ui/lobby/progress/ui_trophy_road.h"
#include "ui/lobby/shop/ui_bank.h"
#include "ui/lobby/shop/ui_open_case.h"
#include "ui/match/ui_choose_perk.h"
#include "ui/match/ui_confirm_game_bonus_ads.h"
#include "ui/match/ui_game.h"
#include "ui/match/ui_game_menu.h"
#include "ui/match/ui_game_rewards_arena.h"
#include "ui/match/ui_input_tutorial.h"
#include "ui/match/ui_level_progress_effect.h"
#include "ui/match/ui_level_up.h"
#include "ui/match/ui_life_for_ads.h"
#include "ui/match/ui_next_arena_alert.h"
#include "ui/popups/ui_ads_loading.h"
#include "ui/popups/ui_loader.h"
#include "ui/popups/ui_no_money.h"
#include "ui/popups/ui_no_money_hard.h"
#include "ui/popups/ui_popup_confirm.h"
#include "ui/popups/ui_popup_quit.h"
#include "ui/popups/ui_reward_popup.h"
#include "ui/ui_back.h"

namespace Zorvane {
namespace {

using enum UIState;

const ComponentType<UICore> componentType;

// A set of states with one bit for each. {Lobby, Game} sets bits 1 and 2, so bits is 6; Has(Game)
// shifts that right by 2 and finds 1. The enum must stay within 32 values for this to hold.
struct States {
    constexpr States(std::initializer_list<UIState> states) {
        for (const UIState state : states) bits |= 1u << static_cast<int>(state);
    }
    // The argument is a copy, so neither operand changes.
    constexpr States operator|(States other) const {
        other.bits |= bits;
        return other;
    }
    constexpr bool Has(UIState state) const { return (bits >> static_cast<int>(state) & 1) != 0; }

    uint32_t bits = 0;
};

constexpr States kBank{BankSoft, BankHard, BankFreeItems, BankEnergy, Bank};
constexpr States kWithHero = kBank | States{Lobby, GameRewards, Weapons, Skins, Equip};
constexpr States kWithMoneyBar = kWithHero | States{Quests, GameWorlds, TrophyRoad, Spellbook, Portal};
// Lists the exceptions: a new state gets the back button unless it is added here.
constexpr States kWithoutBackButton{Loading, Lobby, Game, Disconnected, GameRewards, GameMenu};

bool LastMatchWasArena() { return GameCore::LastModeType() == GameMode::Arena; }

}  // namespace

// Takes the first screen in hierarchy order that is a Screen or derives from it. A field that is
// already set is kept, and one without a match stays null.
template <class Screen>
void UICore::find(Screen*& field) const {
    for (UIBase* screen : screens) {
        if (!field) field = dynamic_cast<Screen*>(screen);
    }
}

void UICore::InitReferences() {
    node->MakePersistent();
    screens = node->GetAllInChildren<UIBase>();
    // Each field's own type picks its screen, so the order of the arguments does not matter. A new
    // screen needs a field in the header and a place in this call.
    const auto findAll = [this](auto*&... fields) { (find(fields), ...); };
    findAll(loader, battle, lobby, bank, leaderboards, quests, settings, back, moneyButtons, confirm, gameMenu,
            rewardPopup, playerLevel, skins, noMoney, rateUs, dailyBonus, openCase, quit, gdpr, loadingAds, exp,
            choosePerk, inputTutorial, levelProgressEffect, noMoneyHard, gameWorlds, gameRewardsArena, lifeForAds,
            nextArenaAlert, confirmGameBonusAds, generalOffer, equipItem, equipUpgrade, perkInfo, skinInfo, trophyRoad,
            slotEquip, developerMessage, spellBook, spellInfo, skinsPortal, heroOffer, heroUpgradeOffer, miner);
    // Fetched from the root node by itself, since the search above covers only the UIBase screens.
    EquipTutorial = node->Get<Zorvane::EquipTutorial>();
}

void UICore::InitUIs() {
    for (UIBase* screen : screens) screen->Init();
}

// The steps after updateUI() read the stored state, not the argument, as a screen or a listener
// may have called SetState again in between.
void UICore::SetState(UIState newState) {
    // Only an arena has rewards to show; without this the player would be left on an empty screen.
    current = newState == GameRewards && !LastMatchWasArena() ? Lobby : newState;
    updateUI();
    if (current == Lobby || current == Game) Device.ReleaseMemory();
    // This pop-up has no row in the table, so a switch of state would not close it.
    if (current == Lobby || current == GameRewards) choosePerk->Hide();
    // After a nested call this raises the newer state once more, so a listener must bear hearing
    // the same state twice.
    onStateChanged.Raise(current);
    updateLobbyCharacter();
}

// A screen may change the state as it is shown, so each row reads it afresh.
void UICore::updateUI() {
    // Several rows may match: GameMenu keeps the battle screen shown beneath the menu. A state
    // without a row, such as ConnectingToGame, hides all of these.
    const std::pair<UIBase*, States> fullScreens[] = {
        {loader, {Loading}},
        {battle, {Game, GameMenu}},
        {lobby, {Lobby}},
        {bank, kBank},
        {leaderboards, {Leaderboards}},
        {quests, {Quests}},
        {settings, {Settings, UIState::GameSettings}},
        {gameMenu, {GameMenu}},
        {gameRewardsArena, {GameRewards}},
        {skins, {Skins}},
        {gameWorlds, {GameWorlds}},
        {slotEquip, {Equip}},
        {trophyRoad, {TrophyRoad}},
        {spellBook, {Spellbook}},
        {skinsPortal, {Portal}},
    };
    for (const auto& [screen, states] : fullScreens) screen->SetActive(states.Has(current));
    // These are opened elsewhere; here they are only closed, once the equipment state is left.
    for (UIBase* popup : std::initializer_list<UIBase*>{equipUpgrade, equipItem}) {
        if (popup->Active() && current != Equip) popup->Hide();
    }
    moneyButtons->SetActive(kWithMoneyBar.Has(current));
    playerLevel->SetActive(current == Lobby);
    back->SetActive(showBack());
}

bool UICore::showBack() const { return !kWithoutBackButton.Has(current); }

void UICore::updateLobbyCharacter() const { LobbyCharacterManager::SetActiveLobbyCharacter(kWithHero.Has(current)); }

bool UICore::GameInputAvailable() const {
    return !loadingAds->Active() && !confirmGameBonusAds->Active() && !gameMenu->Active();
}

void UICore::OnFrame(float) {
    if (Input::WasPressed(Key::Escape)) BackAction();
}

void UICore::BackAction() {
    // Until InitReferences has filled these fields, a press does nothing.
    if (!settings || !bank || !quests || !leaderboards || !skins || !trophyRoad || !gameMenu || !quit || !slotEquip ||
        !equipUpgrade)
        return;
    // Open settings are closed before the state is looked at, so the two settings cases below are
    // reached only when that screen is not active.
    if (settings->Active()) return settings->Hide();
    if (kBank.Has(current)) return askOrFallBack(bank, Lobby);

    switch (current) {
        // The miner closes first. Without it, one press opens the quit pop-up and the next closes
        // it.
        case Lobby: return miner->Active() ? miner->Hide() : quit->SetActive(!quit->Active());
        case Game: return backInMatch();
        case Leaderboards: return askOrFallBack(leaderboards, Lobby);
        case Quests: return askOrFallBack(quests, Lobby);
        case Settings: return askOrFallBack(settings, Lobby);
        case UIState::GameSettings: return askOrFallBack(settings, GameMenu);
        case Skins: return askOrFallBack(skins, Lobby);
        case GameWorlds: return askOrFallBack(gameWorlds, Lobby);
        case TrophyRoad: return askOrFallBack(trophyRoad, Lobby);
        case Spellbook: return askOrFallBack(spellBook, Lobby);
        // Goes back one step, to the skins, rather than to the lobby.
        case Portal: return askOrFallBack(skinsPortal, Skins);
        case GameModes:
        case BossFightMenu: return SetState(Lobby);  // where the developer panel leads
        case Equip:
            // Takes two presses when an upgrade is open: the first closes it and makes sure the
            // slots are shown, the second leaves for the lobby.
            if (!equipUpgrade->Active()) return askOrFallBack(slotEquip, Lobby);
            equipUpgrade->Hide();
            return slotEquip->SetActive(true);
        case ConnectingToGame:
            PUNConnection::ForceDisconnect = true;
            // The loader covers the scene change; the lobby state waits for the callback, when the
            // scene is there.
            SetState(Loading);
            return Core::LoadLobbyScene(Guarded(this, [this] { SetState(Lobby); }));
        // Loading and GameRewards, among others, ignore the key.
        default: return;
    }
}

// A screen that returns true has dealt with the press itself, so the state stays as it is.
void UICore::askOrFallBack(UIBase* screen, UIState fallback) {
    if (!screen->BackAction()) SetState(fallback);
}

// The first press opens the menu and the second closes it. On the first launch the menu is not
// offered, and the key toggles the quit pop-up instead. An open quit pop-up is closed before the
// menu can come up.
void UICore::backInMatch() {
    if (gameMenu->Active()) {
        gameMenu->Hide();
    } else if (quit->Active() || Core::FirstLaunch) {
        quit->SetActive(!quit->Active());
    } else {
        gameMenu->Show();
    }
}

}  // namespace Zorvane
