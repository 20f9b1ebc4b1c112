#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "match/pickups/power_up_type.h"

namespace Zorvane {

class Animation;
class CanvasGroup;
class Character;
class Image;
class RectTransform;
class Text;
struct PerkData;

// One icon on a name plate: a passive perk with its countdown and its count.
class PassiveItemUI : public Component {
public:
    // Hides it, but keeps it reserved for its perk.
    void Clear();
    void Forget();
    void TryToClear(const PerkData* wanted);
    // The first accepts the perk that it has, the second any when it has none.
    bool TryToUpdateData(const PerkData* wanted, float time, int number);
    bool TryToSetData(const PerkData* wanted, float time, int number);

    void Describe(Fields& fields) override;

private:
    Image* icon = nullptr;
    Text* numberField = nullptr;
    const PerkData* perk = nullptr;
};

// The plate over a fighter's head. It is free for another once its fighter is gone.
class PlayerDataUI : public Component {
public:
    bool isBusy() const { return targetChar != nullptr; }
    void SetCharacter(Character* ch);

    // Shown letter for letter.
    void SetName(std::string_view name);
    void SetHealth(int64_t health, int64_t maxHealth, bool isMine);

    void SetRegenerationActive(bool active, bool force) { regeneration.Set(active, force); }
    void SetHasteActive(bool active, bool force) { haste.Set(active, force); }
    void SetQuadDamageActive(bool active, bool force) { quadDamage.Set(active, force); }
    void SetPowerUpTimeLeft(PowerUpType type, float fraction);

    // With every icon taken, a further perk is not shown.
    void SetPassiveData(const PerkData* perk, float time, int number);
    void CancelPassive(const PerkData* perk);

    void PlayLevelUp();
    void PlayEvasion() { playAction("perk_evasion"); }
    void PlayImmortality() { playAction("perk_immortality"); }

    void Describe(Fields& fields) override;

private:
    struct PowerUpMarker {
        void Set(bool active, bool force);

        Node* object = nullptr;
        Image* timeLeft = nullptr;
        bool isActive = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    void follow();
    void playAction(std::string_view key);

    RectTransform* rect = nullptr;
    CanvasGroup* cnvGroup = nullptr;
    Text* playerNameField = nullptr;
    Text* healthField = nullptr;
    Image* healthFill = nullptr;
    RectTransform* healthBordersContainer = nullptr;
    Image* healthBordersImage = nullptr;
    PowerUpMarker regeneration, haste, quadDamage;
    std::vector<PassiveItemUI*> passives;
    Node* levelUpText = nullptr;
    Animation* levelUpAnimation = nullptr;
    Text* actionUIField = nullptr;
    Animation* actionUIAnimation = nullptr;

    Ref<Character> targetChar;
};

}  // namespace Zorvane
