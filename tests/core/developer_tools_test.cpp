/*
 * Spawns scenes that hold the developers' helper components, lets them run for a while and checks
 * what they leave behind: pictures in the data folder in one test, changed nodes in the other.
 */
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "support/engine_test.h"

namespace Zorvane {
namespace {

using DeveloperTools = EngineTest;

TEST_F(DeveloperTools, ThePhotographerSavesEachWeaponAloneOnEachLayer) {
    engine->TakeScreenshot();  // opens the window
    Spawn(R"(
        <Node>
          <ScreenshotManager screenWidth="32" screenHeight="32">
            <layers name="Clear"/><layers name="Solid" transparent="false"/>
          </ScreenshotManager>
          <WeaponsPhotographer/>
          <Node tag="MainCamera" position="0 0 -5"><Camera orthographicSize="2"/></Node>
          <Node name="weapons"><sphere name="01 left" position="-1 0 0"/><sphere name="02 right" position="1 0 0"/></Node>
        </Node>)");
    // Time enough for four pictures, two weapons on two layers each.
    RunSeconds(2.5f);

    // Reads the alpha of a pixel in the middle row. The view is 4 units wide on 32 pixels, so a
    // unit takes 8: the weapon at x -1 is centred on pixel 8 and the one at x 1 on pixel 24.
    const auto isCovered = [&](const char* file, int x) {
        return Bitmap::DecodePng(ReadFile(data.path / file).value()).At(x, 16)[3] > 128;
    };
    EXPECT_TRUE(isCovered("weapon01Clear.png", 8) && !isCovered("weapon01Clear.png", 24));
    EXPECT_TRUE(!isCovered("weapon02Clear.png", 8) && isCovered("weapon02Clear.png", 24));
    // The second weapon is not at this pixel. It is covered because the background of this layer
    // is opaque.
    EXPECT_TRUE(isCovered("weapon02Solid.png", 8));
    EXPECT_EQ(Camera::Main()->clear, Camera::Clear::Sky);
}

TEST_F(DeveloperTools, OnlyEmptyHandsGetAPivotAndOnlyOneFontIsReplaced) {
    content.Write("pivot.xml", R"(<Template><Node name="pivot" position="1 2 3"/></Template>)");
    // Inactive, and it must be found all the same.
    const Node* empty = Spawn(R"(<Node name="Dummy Prop Right" active="false"/>)");
    const Node* full = Spawn(R"(<Node name="Dummy Prop Right"><Node/></Node>)");
    const Node* small = Spawn(R"(<text fontSize="10"/>)");
    const Node* large = Spawn(R"(<text fontSize="50"/>)");
    Spawn(
        R"(<Node><WeaponsPivotInsert insertObject="pivot" go="true"/><FontFinder font="10" newFont="12" replace="true"/></Node>)");
    RunFrames(3);

    ASSERT_EQ(empty->Children().size(), 1u);
    // The template's own position of 1 2 3 is dropped, so that the pivot sits exactly in the hand.
    EXPECT_EQ(empty->Children().front()->LocalPosition(), Vec3(0));
    EXPECT_EQ(full->Children().size(), 1u);
    EXPECT_EQ(small->Get<Text>()->fontSize, 12);
    EXPECT_EQ(large->Get<Text>()->fontSize, 50);
}

}  // namespace
}  // namespace Zorvane
