#pragma once

#include "ui/timing.h"
#include "ui/ui_base.h"

namespace Zorvane {

class Button;
class ButtonMiner;
class EquipSlotsUI;
class InstagramButton;
class OffersContainer;

// The main menu: the ways to every other screen, the marks and hands that point along them, and the start of a match.
class UILobby : public UIBase {
public:
    void Init() override;
    void Show() override;

    // Starts the match that `GameCore` describes, a moment from now. From then until its scene has loaded the start is
    // pending, and any other is ignored.
    void StartTheGame(bool isOnline, bool silent);
    void StartTheGame() { StartTheGame(lastIsOnline, false); }
    void StartTheGameSilent() { StartTheGame(lastIsOnline, true); }
    bool IsStartPending() const { return startPending; }

    void OpenQuests();
    void SetShopHandActive(bool value) { shopTutorialHand->SetActive(value); }
    void SetMissionsHandActive(bool value) { missionsTutorialHand->SetActive(value); }
    // Each darkens all but one button, until the screen is next shown.
    void SetTutorialOverlayShop();
    void SetTutorialOverlayEquip();
    void SetAchisProgress(int /*complete*/, int /*total*/) {}

    void Describe(Fields& fields) override;

    OffersContainer* offersContainer = nullptr;
    EquipSlotsUI* equipSlots = nullptr;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame(float dt) override;
    void onPlayerDataChanged();
    void updateAttentions();
    void updateRightPanel();
    void updateHands();
    void checkHeroUpgradeOffer();
    void spotlight(Node& target, Node& hand);

    Button* btnPlay = nullptr;
    Button* btnLeaderboards = nullptr;
    Button* btnQuests = nullptr;
    Button* btnShop = nullptr;
    Button* btnChangeHero = nullptr;
    Button* btnTrophy = nullptr;
    Button* btnSpellbook = nullptr;
    Button* btnPortal = nullptr;
    ButtonMiner* minerBtn = nullptr;
    Node* attentionQuests = nullptr;
    Node* trophyAttention = nullptr;
    Node* spellbookAttention = nullptr;
    Node* shopAlert = nullptr;
    Node* freeMoneyAds = nullptr;
    InstagramButton* instagramBtn = nullptr;
    Node* tutorialOverlay = nullptr;
    Node* shopTutorialHand = nullptr;
    Node* equipTutorialHand = nullptr;
    Node* missionsTutorialHand = nullptr;
    Interval packCheck;
    bool lastIsOnline = true;
    bool startPending = false;
};

}  // namespace Zorvane
