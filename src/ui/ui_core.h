/*
 * Declares the list of UI states and the root component that maps them to screens. Start-up calls
 * InitReferences to collect the screens, then InitUIs to set them up; from then on SetState drives
 * the full screens, and code elsewhere reaches a screen through its public pointer. Listeners of
 * onStateChanged follow the switches without knowing the screens.
 */
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Zorvane {

class EquipTutorial;
// Forward declarations are enough for the pointers below and keep this header light. Code that
// calls a screen must include that screen's own header.
class UIBase;
class UIAdsLoading;
class UIBack;
class UIBank;
class UIChoosePerk;
class UIConfirmGameBonusAds;
class UIDailyBonus;
class UIDeveloperMessage;
class UIEquipItem;
class UIEquipUpgrade;
class UIGDPR;
class UIGame;
class UIGameMenu;
class UIGameRewardsArena;
class UIGameWorlds;
class UIGeneralOffer;
class UIHeroOffer;
class UIHeroUpgradeOffer;
class UIInputTutorial;
class UILeaderboards;
class UILevelProgressEffect;
class UILevelUp;
class UILifeForAds;
class UILoader;
class UILobby;
class UIMiner;
class UIMoneyButtons;
class UINextArenaAlert;
class UINoMoney;
class UINoMoneyHard;
class UIOpenCase;
class UIPerkInfo;
class UIPlayerLevel;
class UIPopupConfirm;
class UIPopupQuit;
class UIQuests;
class UIRateUs;
class UIRewardPopup;
class UISettings;
class UISkinInfo;
class UISkins;
class UISkinsPortal;
class UISlotEquip;
class UISpellBook;
class UISpellInfo;
class UITrophyRoad;

// The values serve as bit positions in a 32-bit set in the source file. They run from 0 for
// Loading to 26 for Portal, which leaves room for five more.
enum class UIState {
    Loading,
    Lobby,
    Game,
    BankSoft,
    BankHard,
    Leaderboards,
    Player,
    Quests,
    Settings,
    Disconnected,
    ConnectingToGame,
    GameRewards,
    GameSettings,
    GameMenu,
    BankFreeItems,
    GameModes,
    Weapons,
    Skins,
    Info,
    BossFightMenu,
    GameWorlds,
    Equip,
    BankEnergy,
    Bank,
    TrophyRoad,
    Spellbook,
    Portal
};

using OnUIStateChanged = Event<UIState>;

// The root of all screens. The state says which full screens are shown; pop-ups are shown and hidden directly.
class UICore : public Component {
public:
    // Must come first: it fills the list that InitUIs walks and the pointers that SetState uses
    // without a check.
    void InitReferences();
    // Calls Init on hidden screens too, so they can subscribe to events before they are first
    // shown.
    void InitUIs();

    // Runs in full even when the state is already that one.
    void SetState(UIState newState);
    UIState state() const { return current; }
    // Raised after the screens were switched.
    OnUIStateChanged onStateChanged;

    // Closes what is open on top, or else falls back to an earlier state. Some states ignore it.
    void BackAction();
    // False while something in front of the match should keep the joystick still.
    bool GameInputAvailable() const;

    // Every screen below the root, in hierarchy order, including those without a field here.
    const std::vector<UIBase*>& Screens() const { return screens; }

    // These pointers are null until InitReferences has run, and stay null for a screen that the
    // hierarchy lacks. They do not own the screens.
    UILoader* loader = nullptr;
    UIGame* battle = nullptr;
    UILobby* lobby = nullptr;
    // One screen serves all five bank states.
    UIBank* bank = nullptr;
    UILeaderboards* leaderboards = nullptr;
    UIQuests* quests = nullptr;
    // Serves both Settings and GameSettings; the state decides whether back leads to the lobby or
    // to the game menu.
    UISettings* settings = nullptr;
    UIBack* back = nullptr;
    UIMoneyButtons* moneyButtons = nullptr;
    UIPopupConfirm* confirm = nullptr;
    UIGameMenu* gameMenu = nullptr;
    UIRewardPopup* rewardPopup = nullptr;
    UIPlayerLevel* playerLevel = nullptr;
    UISkins* skins = nullptr;
    UINoMoney* noMoney = nullptr;
    UIRateUs* rateUs = nullptr;
    UIDailyBonus* dailyBonus = nullptr;
    UIOpenCase* openCase = nullptr;
    UIPopupQuit* quit = nullptr;
    UIGDPR* gdpr = nullptr;
    UIAdsLoading* loadingAds = nullptr;
    UILevelUp* exp = nullptr;
    UIChoosePerk* choosePerk = nullptr;
    UIInputTutorial* inputTutorial = nullptr;
    UILevelProgressEffect* levelProgressEffect = nullptr;
    UINoMoneyHard* noMoneyHard = nullptr;
    UIGameWorlds* gameWorlds = nullptr;
    UIGameRewardsArena* gameRewardsArena = nullptr;
    UILifeForAds* lifeForAds = nullptr;
    UINextArenaAlert* nextArenaAlert = nullptr;
    UIConfirmGameBonusAds* confirmGameBonusAds = nullptr;
    UIGeneralOffer* generalOffer = nullptr;
    UIEquipItem* equipItem = nullptr;
    UIEquipUpgrade* equipUpgrade = nullptr;
    UIPerkInfo* perkInfo = nullptr;
    UISkinInfo* skinInfo = nullptr;
    UITrophyRoad* trophyRoad = nullptr;
    UISlotEquip* slotEquip = nullptr;
    UIDeveloperMessage* developerMessage = nullptr;
    UISpellBook* spellBook = nullptr;
    UISpellInfo* spellInfo = nullptr;
    UISkinsPortal* skinsPortal = nullptr;
    UIMiner* miner = nullptr;
    UIHeroOffer* heroOffer = nullptr;
    UIHeroUpgradeOffer* heroUpgradeOffer = nullptr;
    // The field hides the class of the same name, hence the qualified type.
    Zorvane::EquipTutorial* EquipTutorial = nullptr;

private:
    void OnFrame(float) override;

    // Defined in the source file, so it can be used only there.
    template <class Screen>
    void find(Screen*& field) const;
    void updateUI();
    bool showBack() const;
    void updateLobbyCharacter() const;
    void askOrFallBack(UIBase* screen, UIState fallback);
    void backInMatch();

    std::vector<UIBase*> screens;
    // The starting value alone shows nothing; the loader is switched on by the first
    // SetState(Loading).
    UIState current = UIState::Loading;
};

}  // namespace Zorvane
