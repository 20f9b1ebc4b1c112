/*
 * Checks what is drawn: first that the built-in meshes are closed, then, through an off-screen
 * window, the pixels and draw counts of whole scenes. A test spawns cameras and shapes, captures a
 * picture and compares chosen pixels by PixelAt, which counts from the bottom left; the middle of
 * the screen is (640, 360). Capture also gives the statistics of the picture, by which culling and
 * the sharing of draw calls are measured.
 */
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/shape.h"
#include "engine/system/window.h"
#include "support/engine_test.h"

namespace Zorvane {
namespace {

using FormTest = EngineTest;

// Only a closed surface that faces one way throughout encloses the same volume from every point.
TEST_F(FormTest, SolidFormsAreClosedAndFaceOutwards) {
    for (const char* name :
         {"sphere", "box", "roundBox", "capsule", "cylinder", "cone", "torus", "gem", "star", "horn"}) {
        for (const Fineness fineness : {Fineness::Coarse, Fineness::High}) {
            const Mesh& mesh = *Form::Named(name).At(fineness);
            const auto volumeSeenFrom = [&](Vec3 eye) {
                const auto corner = [&](size_t i) {
                    return mesh.vertices[mesh.indices[i]].PositionAtScale({1, 2, 1}) - eye;
                };
                // Adds up the signed volumes of the pyramids from the eye to each triangle. In a
                // closed surface whatever depends on the eye cancels out; a missing or flipped
                // triangle leaves a rest that changes as the eye moves. Faces turned inwards would
                // make the sum negative.
                float volume = 0;
                for (size_t i = 0; i < mesh.indices.size(); i += 3) {
                    volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
                }
                return volume;
            };
            EXPECT_GT(volumeSeenFrom(Vec3(0)), 0.03f) << name;
            EXPECT_NEAR(volumeSeenFrom(Vec3(0)), volumeSeenFrom({3, 4, 5}), 1e-3f) << name;
        }
    }
}

class WorldTest : public EngineTest {
protected:
    // The window is a member of this class and would be destroyed before the engine, which belongs
    // to the base. Resetting the engine here lets it end while its window still exists.
    ~WorldTest() override { engine.reset(); }

    static Color PixelAt(const Bitmap& picture, Vec2 fromBottomLeft) {
        // The bitmap's rows run from the top, so y is turned over: with 720 rows, y = 0 reads row
        // 719.
        const uint8_t* pixel = picture.At(fromBottomLeft.x, picture.size.y - 1 - fromBottomLeft.y);
        return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
    }

    static constexpr Color kRed{1, 0, 0};
    static constexpr Color kBlue{0, 0, 1};

    Window window{Window::Kind::OffScreen, "test"};
};

TEST_F(WorldTest, AShapeIsDrawnWhereTheCameraSaysAndOnlyWhileInView) {
    Node* eye =
        Spawn(R"(<Node position="0 15 -13" rotation="50 0 0"><Camera clear="SolidColor" background="#00f"/></Node>)");
    auto* camera = eye->Get<Camera>();
    Node* ball = Spawn(R"(<sphere color="#f00" glow="1" size="0.4"/>)");
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        ball->SetPosition({5, 1, 3});
        EXPECT_TRUE(ball->Get<Shape>()->IsInView());
        EXPECT_EQ(PixelAt(Graphics::Capture().picture, camera->WorldToScreen(ball->Position())), kRed);

        ball->SetPosition({25, 1, 3});
        EXPECT_FALSE(ball->Get<Shape>()->IsInView());
        // With the ball out of view not even its triangles may be sent, so the count is exactly 0
        // and not merely small.
        EXPECT_EQ(Graphics::Capture().stats.triangles, 0);
    }
}

TEST_F(WorldTest, ALaterCameraDrawsItsOwnLayersOverTheFirstAndMaySwitchOffTheFog) {
    Spawn(R"(<Node><Light fogDistance="1 2" fogColor="#00f"/></Node>)");
    // Spawned first but with depth 1, so it is depth and not creation that makes it draw later.
    // DepthOnly keeps the first camera's picture and forgets its distances, without which the red
    // cube at z = 9 would be hidden by the green one at 5.
    Node* front = Spawn(R"(<Node><Camera depth="1" clear="DepthOnly" cullingMask="UI"/></Node>)");
    Spawn(R"(<Node><Camera cullingMask="Default"/></Node>)");
    Spawn(R"(<cube position="0 0 5" size="9 9 1" color="#0f0"/>)");
    Spawn(R"(<cube position="0 0 9" layer="UI" color="#f00" glow="1"/>)");
    front->Get<Camera>()->onBeforeDraw.Subscribe(front, [] { Light::fog = false; });
    front->Get<Camera>()->onAfterDraw.Subscribe(front, [] { Light::fog = true; });

    const Bitmap picture = Graphics::Capture().picture;
    EXPECT_EQ(PixelAt(picture, {640, 360}), kRed);
    // Beside the red cube the green one still shows, but it is blue: the fog is full from a
    // distance of 2 on. The red cube escapes this because the handlers switch the fog off around
    // its camera and on again afterwards.
    EXPECT_EQ(PixelAt(picture, {740, 360}), kBlue);

    const Bitmap alone = Graphics::DrawToBitmap(*front->Get<Camera>(), {64, 64});
    EXPECT_EQ(PixelAt(alone, {32, 32}), kRed);
    // Drawn alone into a bitmap, the camera leaves the empty corner transparent.
    EXPECT_EQ(PixelAt(alone, {2, 2}).a, 0);
}

TEST_F(WorldTest, APortraitIsPaintedInTheMiddleOfAFrameWithoutMakingANode) {
    content.Write("templates/berry.xml", R"(<Template><sphere color="#f00" glow="1"/></Template>)");
    content.Write("kit/berry.xml", R"(<Kit><Portrait name="berry" template="templates/berry"/></Kit>)");
    // Launches again so that the engine starts with the template and the kit just written.
    Launch();
    Spawn(R"(<Node><Camera clear="SolidColor" background="#00f"/><billboard sprite="berry" size="4"/></Node>)");
    const size_t nodes = Node::Count();

    const Bitmap picture = Graphics::Capture().picture;
    EXPECT_EQ(PixelAt(picture, {640, 360}), kRed);
    // The pixel lies 95 to the right and 95 up, near the sprite's corner, where the portrait has
    // to let the background through.
    EXPECT_EQ(PixelAt(picture, {735, 455}), kBlue);
    EXPECT_EQ(Node::Count(), nodes);
}

// The playground is what a fight looks like: a lit runner with its trail and dust among walls, flames, and a panel.
TEST_F(WorldTest, ThePlaygroundRunsUnderAPanelThatIsReachedAndDrawsInFewCalls) {
    Scene::Load("Playground");
    RunFrames(1);
    Spawn(R"(<Node><Canvas/><rect anchor="bottomRight" at="-24 24" size="400 250"><panel size="400 250">
          <ribbon text="Settings" anchor="0.12 1 0.88 1" at="0 38"/>
          <column anchor="fill" margin="24 24 24 56" spacing="10">
            <row size="350 64"><toggle isOn="true"/><slider size="220 64" value="0.6"/></row>
            <row size="350 80"><button text="Play" color="$yellow" size="190 80"/><closebutton/></row>
          </column></panel></rect></Node>)");
    RunSeconds(0.5f);
    const Node* runner = std::ranges::find(Scene::Roots(), "track", &Node::name)[0]->Find("runner");
    const Vec3 before = runner->Position();
    RunSeconds(0.5f);
    EXPECT_GT(glm::distance(runner->Position(), before), 0.5f);
    // The toggle, the slider and the two buttons; the ribbon and the panel are not counted as
    // controls.
    EXPECT_EQ(Canvases::ReachableControls().size(), 4u);

    const Screenshot shot = Graphics::Capture();
    EXPECT_LT(shot.stats.drawCalls, 40);
    if (const char* folder = std::getenv("ZORVANE_SHOTS")) {
        // The picture is kept just when the variable names a folder, so a normal run writes
        // nothing.
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(shot.picture.SavePng(std::filesystem::path(folder) / "playground.png"));
    }
}

TEST_F(WorldTest, LikeThingsShareADrawCall) {
    Scene::Load("Playground");
    RunSeconds(1);
    const DrawStats before = Graphics::Capture().stats;
    // No frame runs between the two captures, so the new spheres and halos are the one difference.
    // They must join calls that the playground already makes: more triangles, but the same number
    // of calls.
    for (int i = 0; i < 20; ++i) Spawn(R"(<sphere color="#123"><halo/></sphere>)");
    const DrawStats after = Graphics::Capture().stats;
    EXPECT_EQ(after.drawCalls, before.drawCalls);
    EXPECT_GT(after.triangles, before.triangles);
}

}  // namespace
}  // namespace Zorvane
