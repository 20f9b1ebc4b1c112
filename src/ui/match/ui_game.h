#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/kill_effect_settings.h"
#include "data/perks_data.h"
#include "ui/ui_base.h"

namespace Zorvane {

class Button;
class Character;
class HitDamageUI;
class Image;
class InGameLeaderboard;
class KillsActionsUI;
class KillStrickEffects;
class ParticleSystem;
class PlayerDataUI;
class Text;

// The match's head-up display. It draws what the fighters and the mode tell it.
class UIGame : public UIBase {
public:
    using Elements = std::vector<const ElementData*>;

    void Init() override;
    void Show() override;
    void Describe(Fields& fields) override;

    // From 0, just used, to 1, ready.
    void SetReloadProgress(float progress);
    void SetAction1ReloadProgress(float progress) { skills[0].SetFill(progress); }
    void SetAction2ReloadProgress(float progress) { skills[1].SetFill(progress); }
    void SetPassive1ReloadProgress(float progress) { skills[2].SetFill(progress); }
    void SetPassive2ReloadProgress(float progress) { skills[3].SetFill(progress); }

    void UpdateBattleRoyaleNumbers(int alive, int kills);
    void SetPortalCrystalsNumber(int number);
    void SetLeaderboardActive(bool active);
    void BattleRoyaleWait() { playCountdown("CountDownWait"); }
    void BattleRoyaleCountDown() { playCountdown("CountDown"); }
    void KillVignette();
    void ShowEffect(EffectType type);

    // A free name plate, bound to the fighter and still switched off.
    PlayerDataUI* GetPlayerUI(Character* forChar);

    // With `newPerk`, only the last element's icon changes.
    void UpdatePlayerElements(const Elements& elements, const PerkData* newPerk);
    // Flies the new element from the card at `index` to the fire button.
    void NewElementAnimation(Elements elements, int index, const PerkData* newPerk);
    void ShowPerkAnimation(PerkType perkType, const std::string& valueFrom, const std::string& valueTo);

    HitDamageUI* damageEffect = nullptr;
    KillsActionsUI* killsActions = nullptr;
    InGameLeaderboard* leaderboard = nullptr;

private:
    struct SkillSlot {
        void SetFill(float progress) const;
        void ShowPerk(const PerkData* perk) const;

        Image* image = nullptr;
        Image* emptyImage = nullptr;
    };

    void onMeUpdated();
    void onExpChanged(int exp, int targetExp, int level);
    void updateSkinActives();
    PlayerDataUI* addPlate();
    void playCountdown(std::string_view clip);
    void showPerkFeature(bool shown);

    Button* menuButton = nullptr;
    Image* expImageFill = nullptr;
    Text* levelField = nullptr;
    Animation* killVignette = nullptr;
    KillStrickEffects* effects = nullptr;
    PlayerDataUI* playerDataTemplate = nullptr;

    Node* battleRoyleStat = nullptr;
    Text *aliveField{}, *killsField{};
    Animation* battleRoyaleCoundown = nullptr;
    Text* portalCrystalsNumberField = nullptr;
    Animation* portalCrystalsAnimation = nullptr;

    Node* perkAnimation = nullptr;
    Image *perkIcon{}, *perkBg{};
    Text *perkFeatureName{}, *perkFeatureValueChange{};

    Image *reloadProgressImage{}, *spellImage{}, *newElementImage{};
    std::vector<Image*> elementsImages;
    ParticleSystem* fireBtnNewSpellFx = nullptr;
    Animation* newElementAnimation = nullptr;
    std::vector<std::string> newElementClips;  // one for each card, then the one at rest
    std::array<SkillSlot, 4> skills;           // the two actives, then the two passives

    std::vector<PlayerDataUI*> playerDataUIs;
    Ref<Character> character;
    int portalCrystalsNumber = 0;
};

}  // namespace Zorvane
