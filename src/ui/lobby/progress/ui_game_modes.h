#pragma once

#include "ui/ui_base.h"

namespace Zorvane {

class Button;
class LabelledSwitch;
class Text;

// The menu of all four modes. Only the developer panel leads here; it goes with the next change of state.
class UIGameModes : public UIBase {
public:
    void Init() override;
    void Show() override;
    static bool isOnline();
    static void SetOnline(bool value);

    void Describe(Fields& fields) override;

private:
    static void onOnlineValueChanged(bool value) { SetOnline(value); }

    Button* btnIO = nullptr;
    Button* btnBattleRoyale = nullptr;
    Button* btnBossFight = nullptr;
    Button* btnCampaign = nullptr;
    LabelledSwitch* onlineToggle = nullptr;
    Node* battleRoyaleLockObject = nullptr;
    Text* battleRoyaleLockField = nullptr;
};

// Shown in the state of its name.
class UIBossFightMenu : public UIBase {
public:
    void Init() override;

    void Describe(Fields& fields) override;

private:
    Button* btnPlay = nullptr;
};

}  // namespace Zorvane
