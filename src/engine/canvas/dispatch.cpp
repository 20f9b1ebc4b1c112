/*
 * Turns touches and wheel turns into calls on listeners and scroll views. A press picks its target
 * when the finger lands and keeps it until the finger lifts or a scroll view takes it over; from
 * then on only the scroll view hears of its movement. The target is the topmost shown node that
 * catches touches. ReachableControls uses the same search, so it agrees with what a real touch
 * would hit.
 */
#include <ranges>

#include "engine/base/shutdown.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/shown_nodes.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace Zorvane {
namespace {

constexpr float kDragThreshold = 12;  // canvas units

// One finger, from touching down to lifting.
struct Press {
    Vec2 start;
    Ref<Node> target;
    Ref<ScrollView> scroll;  // set once it has taken the finger from the target
    bool heard = false;      // the target's listeners are following it
};

// Keyed by touch id. A touch whose beginning was not seen gets an empty press, which has no target
// and does nothing.
std::map<int, Press> presses;

const AtShutdown forgetPresses([] { presses.clear(); });

// By index, since a listener may add components.
template <class Call>
void TellListeners(const Node* node, Call call) {
    for (size_t i = 0; node && i < node->Components().size(); ++i) {
        Component* component = node->Components()[i].get();
        auto* listener = dynamic_cast<PointerListener*>(component);
        if (listener && component->IsRunning()) call(*listener);
    }
}

bool Catches(const ShownNode& shown) {
    const auto* image = shown.node->Get<Image>();
    bool catches = image && image->IsRunning() && image->blocksTaps;
    TellListeners(shown.node, [&](PointerListener&) { catches = true; });
    return catches && shown.blocksTaps;
}

std::vector<ShownNode> Catchers() {
    std::vector<ShownNode> catchers = ShownNodes();
    std::erase_if(catchers, std::not_fn(Catches));
    return catchers;
}

// Null when nothing is there, or the topmost thing is in a locked group.
Node* TargetAt(Vec2 point, const std::vector<ShownNode>& catchers = Catchers()) {
    for (const ShownNode& shown : catchers | std::views::reverse) {
        if (!shown.clip.Contains(point) || !shown.touchArea.Contains(point)) continue;
        // A locked node still ends the search, so the touch does not fall through to what lies
        // behind it.
        return shown.interactable ? shown.node : nullptr;
    }
    return nullptr;
}

ScrollView* ScrollViewAbove(const Node* node, int axis) {
    for (; node; node = node->Parent()) {
        auto* scroll = node->Get<ScrollView>();
        if (scroll && scroll->Scrolls(axis)) return scroll;
    }
    return nullptr;
}

void Release(Press& press, bool isTap) {
    // Clearing the flag first means that the listeners hear of the lift once at most, even if a
    // scroll view took over earlier.
    if (!std::exchange(press.heard, false)) return;
    TellListeners(press.target, [&](PointerListener& listener) { listener.OnPointerUp(isTap); });
}

void Begin(Press& press, Vec2 position) {
    press = {.start = position, .target = TargetAt(position), .heard = true};
    // Touching anything but the focused field ends its edit, before the new target hears of the
    // touch.
    if (InputField* field = InputField::Focused(); field && field->node != press.target) field->EndEdit();
    for (int axis : {0, 1}) {
        if (ScrollView* scroll = ScrollViewAbove(press.target, axis)) scroll->StopMovement();
    }
    TellListeners(press.target, [&](PointerListener& listener) { listener.OnPointerDown(position); });
}

// A drag goes to the nearest scroll view that moves the way the finger mostly has.
void OfferToScrollView(Press& press, Vec2 position) {
    // In canvas units: at 2 pixels per unit, 20 pixels of travel are 10 units, still under the
    // threshold.
    const Vec2 travel = glm::abs(position - press.start) / Placement::PixelsPerUnit();
    bool kept = glm::length(travel) < kDragThreshold;
    TellListeners(press.target, [&](PointerListener& listener) { kept |= listener.KeepsDrags(); });
    ScrollView* scroll = kept ? nullptr : ScrollViewAbove(press.target, travel.x > travel.y ? 0 : 1);
    if (!scroll || scroll->IsDragged()) return;
    Release(press, false);
    press.scroll = scroll;
    scroll->BeginDrag();
}

void Move(Press& press, const Touch& touch) {
    // Goes first, since a takeover clears heard, and the same move then drags the view instead of
    // reaching the target.
    if (press.heard) OfferToScrollView(press, touch.position);
    if (press.scroll && press.scroll->IsDragged()) press.scroll->Drag(touch.delta);
    if (press.heard) TellListeners(press.target, [&](PointerListener& each) { each.OnPointerMove(touch.position); });
}

// A target that slides from under a resting finger, as on a pop-up that is still growing, is tapped all the same.
bool IsTap(const Press& press, Vec2 position) {
    if (!press.heard || !press.target) return false;
    const bool rested = glm::distance(position, press.start) < kDragThreshold * Placement::PixelsPerUnit();
    const auto reachesTarget = [&](Vec2 point) { return TargetAt(point) == press.target; };
    // The second test asks at the target's present centre, so something now covering it still
    // prevents the tap.
    return reachesTarget(position) || (rested && reachesTarget(Placement::Of(press.target).Center()));
}

void End(Press& press, Vec2 position) {
    if (press.scroll) press.scroll->EndDrag();
    // IsTap runs before Release clears heard, so a press that a scroll view took is never a tap.
    Release(press, IsTap(press, position));
}

void DispatchWheel() {
    if (Input::WheelTurns() == 0) return;
    const Node* target = TargetAt(Input::WheelPosition());
    // Vertical views come first, and sideways ones get the wheel only when none above the target
    // scrolls vertically.
    for (int axis : {1, 0}) {
        if (ScrollView* scroll = ScrollViewAbove(target, axis)) return scroll->Wheel(Input::WheelTurns());
    }
}

}  // namespace

void Canvases::DispatchInput() {
    for (const Touch& touch : Input::Touches()) {
        Press& press = presses[touch.id];
        // These tests are not exclusive: a touch that begins and ends within one frame goes
        // through both.
        if (touch.phase == TouchPhase::Began) Begin(press, touch.position);
        if (touch.delta != Vec2(0)) Move(press, touch);
        if (touch.phase == TouchPhase::Ended) {
            End(press, touch.position);
            presses.erase(touch.id);
        }
    }
    DispatchWheel();
    if (InputField* field = InputField::Focused()) field->Type();
}

std::vector<Canvases::Control> Canvases::ReachableControls() {
    UpdateLayout();  // something may have been shown since the last frame
    const std::vector<ShownNode> catchers = Catchers();
    std::vector<Control> controls;
    for (const ShownNode& shown : catchers) {
        const auto* control = shown.node->Get<Zorvane::Control>();
        const Vec2 center = shown.touchArea.Center();
        // Passing the list spares TargetAt from building it anew for each control.
        if (control && control->IsRunning() && control->interactable && TargetAt(center, catchers) == shown.node) {
            controls.push_back({shown.node, center});
        }
    }
    return controls;
}

}  // namespace Zorvane
