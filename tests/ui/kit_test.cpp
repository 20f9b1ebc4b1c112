/*
 * Checks canvas layout against what the device reports: a whole gallery screen has to keep its
 * labels and controls at a small size, and a node's rectangle has to match the device's safe area.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/render/graphics.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace Zorvane {
namespace {

using KitTest = EngineTest;

TEST_F(KitTest, TheGalleryFitsANarrowScreenAndDrawsInFewCalls) {
    Device.screenSize = {1024, 768};
    Template::Load("kit_gallery").Instantiate();
    RunFrames(2);
    for (const Text* label : Canvases::VisibleLabels()) EXPECT_FALSE(label->Overflows()) << label->GetText();
    EXPECT_EQ(Canvases::ReachableControls().size(), 11u);
    EXPECT_LT(engine->TakeScreenshot().stats.drawCalls, 20);
}

TEST_F(KitTest, TheSafeAreaFollowsTheNotch) {
    const auto* safe = Spawn("<Node><Canvas/><safe name='safe'/></Node>")->Find("safe")->Get<RectTransform>();
    // The same node lives through both passes, so a layout that read the insets only when it was
    // spawned would fail.
    for (const Vec4& insets : {Vec4(80, 0, 0, 0), Vec4(0, 0, 80, 0)}) {
        Device.safeInsets = insets;
        RunFrames(1);
        EXPECT_EQ(safe->ScreenRect(), Device.SafeArea());
    }
}

}  // namespace
}  // namespace Zorvane
