#pragma once

#include "engine/base/event.h"
#include "engine/scene/node.h"

namespace Zorvane {

class Animation;
class Canvas;
class CanvasGroup;
class RectTransform;

using OnShow = Event<>;
using OnHide = Event<>;

// A screen or pop-up. It is made with the UI root and lives for the whole run; its node bears its class's name.
//
// A screen hides itself as it is created, so the components below it are created only when it is first shown.
class UIBase : public Component {
public:
    enum class AnimationType { Simple, Popup, CanvasEnable };

    // Once at start-up, shown or not, when all services exist.
    virtual void Init() {}

    // Both do nothing when the screen is like that already.
    virtual void Show();
    virtual void Hide();
    void SetActive(bool value) { value ? Show() : Hide(); }
    bool Active() const { return active; }

    // True when the screen has used the back key up.
    virtual bool BackAction();

    void Describe(Fields& fields) override;

    RectTransform* rt = nullptr;
    OnShow onShow;
    OnHide onHide;

protected:
    // An override begins with `init()`.
    void OnCreate() override { init(); }
    void OnDisable() override;

    void init();

    CanvasGroup* cnvGroup = nullptr;

private:
    void setVisible(bool visible);
    void playShowAnimation();

    bool instaShow = false;
    bool hideOnStart = true;
    AnimationType animType = AnimationType::Simple;
    Animation* anim = nullptr;
    Canvas* cnv = nullptr;
    bool active = false;
    bool inited = false;
};

}  // namespace Zorvane
