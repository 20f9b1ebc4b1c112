/*
 * Draws a frame in a fixed order: the canvases are gathered into an overlay, the cameras draw the
 * world, and the overlay goes on top. A close-up drawn while canvases are gathered records its
 * subject, which the world cameras then skip. Pictures drawn aside and close-ups share
 * `DrawCamera` with the main view. Targets that the screen's size decides are kept between frames
 * and remade when it changes.
 */
#include "engine/render/graphics.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <thread>

#include <GLES3/gl3.h>

#include "engine/base/shutdown.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/light.h"
#include "engine/render/overlay.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/world_pass.h"
#include "engine/scene/node.h"
#include "engine/system/device.h"

namespace Zorvane::Graphics {
namespace {

constexpr int kSamples = 4;
// In software, samples nearly treble the work of a frame.
constexpr unsigned kCoresForSoftwareSamples = 4;
// Of the screen's height: about twice the size at which it is shown, for smooth edges.
constexpr float kCloseUpShare = 1.1f;

DrawStats stats;
std::optional<RenderTarget> smoothTarget;
std::optional<RenderTarget> closeUpTarget;
std::optional<Texture> closeUpPicture;
// What this frame shows in close-up is left out of the world behind the canvas.
const Node* inCloseUp = nullptr;

const AtShutdown releaseTargets([] {
    smoothTarget.reset();
    closeUpTarget.reset();
    closeUpPicture.reset();
});

void BindScreen() {
    const glm::ivec2 size(Device.screenSize);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

void ClearTo(Color color) {
    // The colour is multiplied by its alpha: white at alpha 0.5 clears to 0.5 in all four
    // channels.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// A node counts as within itself, and a null node is within nothing.
bool IsWithin(const Node* node, const Node& branch) {
    while (node && node != &branch) node = node->Parent();
    return node != nullptr;
}

void DrawCamera(Camera& camera, Vec2 pixels, const Node* leftOut = nullptr) {
    // Raised before the view is taken, so a listener that moves the camera still affects this
    // picture.
    camera.onBeforeDraw.Raise();
    DrawList list(camera.ViewOn(pixels));
    for (const Renderer* renderer : Renderer::All()) {
        if (camera.subject && !IsWithin(renderer->node, *camera.subject)) continue;
        if (leftOut && IsWithin(renderer->node, *leftOut)) continue;
        if (camera.cullingMask.Contains(renderer->node->layer) && list.view.Sees(renderer->Bounds())) {
            renderer->Draw(list);
        }
    }
    if (camera.clear == Camera::Clear::SolidColor) ClearTo(camera.background);
    DrawWorld(list, Light::Current(), camera.clear == Camera::Clear::Sky);
    camera.onAfterDraw.Raise();
}

void DrawCameras() {
    // A copy, because the sorting and erasing below must not disturb the list of running cameras.
    std::vector<Camera*> cameras(Camera::All().begin(), Camera::All().end());
    std::erase_if(cameras, [](const Camera* camera) { return camera->subject != nullptr; });
    // A stable sort keeps cameras of equal depth in the order in which they were enabled.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    // A camera that clears the picture hides all that came before it.
    const auto covering = std::ranges::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) {
        return camera->clear != Camera::Clear::DepthOnly;
    });
    // When no camera clears the colour, the last frame's picture would show through without this.
    if (covering == cameras.rend()) {
        ClearTo({0, 0, 0, 1});
    } else {
        // `base()` points one past the camera that was found, so the covering camera itself stays.
        // With Sky, SolidColor and DepthOnly in rising depth, only the first is dropped.
        cameras.erase(cameras.begin(), covering.base() - 1);
    }
    for (Camera* camera : cameras) DrawCamera(*camera, Device.screenSize, inCloseUp);
}

void DrawCamerasSmoothly() {
    const glm::ivec2 size(Device.screenSize);
    if (!smoothTarget || smoothTarget->Size() != size) smoothTarget.emplace(size, kSamples);
    smoothTarget->Use();
    DrawCameras();
    smoothTarget->CopyToScreen();
}

// At twice the size, for smooth edges. It may be called in the middle of a frame, whose target and figures it leaves
// as they were.
template <class Draw>
Bitmap DrawAside(glm::ivec2 size, Draw draw) {
    GLint framebuffer = 0;
    GLint viewport[4];
    // Read before `Use` binds another target, so that the caller's can be put back at the end.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);

    const RenderTarget target(size * 2);
    target.Use();
    ClearTo({0, 0, 0, 0});
    // Draw calls made in here would otherwise count towards the frame that is under way.
    const DrawStats frameStats = stats;
    draw();
    stats = frameStats;
    Bitmap picture = target.ReadHalved();

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    return picture;
}

bool CanAffordSamples() {
    // It may be 0 when the number is unknown, which then counts as too few cores.
    static const unsigned cores = std::thread::hardware_concurrency();
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // llvmpipe is Mesa's software renderer. Two cores with a graphics card still get samples; two
    // cores with llvmpipe do not.
    return cores >= kCoresForSoftwareSamples || !renderer.starts_with("llvmpipe");
}

DrawStats Draw(bool smooth) {
    stats = {};
    // Cleared before the canvases, which may set it anew; otherwise an old subject would stay
    // hidden from the world.
    inCloseUp = nullptr;
    Overlay overlay;
    Canvases::Draw(overlay);

    BindScreen();
    if (!overlay.hidesWorld) smooth ? DrawCamerasSmoothly() : DrawCameras();
    // The smooth path has bound its own target, so the screen is bound again for the overlay.
    BindScreen();
    overlay.Draw();
    return stats;
}

}  // namespace

DrawStats DrawFrame() { return Draw(CanAffordSamples()); }

Screenshot Capture() {
    // Members are initialised from left to right, and `Draw` ends with the screen bound, which is
    // what `glReadPixels` then reads.
    Screenshot shot{Bitmap::Blank(Device.screenSize), Draw(true)};
    Bitmap& picture = shot.picture;
    glReadPixels(0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL reads the bottom row first, while a Bitmap starts at the top.
    picture.FlipVertically();
    // Blending leaves varying alpha on the screen; a screenshot must be opaque.
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return shot;
}

Bitmap DrawToBitmap(Camera& camera, glm::ivec2 size) {
    // The view is given the finished size, not the doubled one of the target.
    return DrawAside(size, [&] { DrawCamera(camera, size); });
}

Bitmap DrawToBitmap(DrawList& list, const Lighting& lighting) {
    return DrawAside(list.view.pixels, [&] { DrawWorld(list, lighting, false); });
}

SpriteRegion DrawCloseUp(Camera& camera) {
    // One number fills both sides: a screen 1000 high gives 1100 by 1100.
    const glm::ivec2 size(RoundToInt(Device.screenSize.y * kCloseUpShare));
    if (!closeUpTarget || closeUpTarget->Size() != size) {
        closeUpTarget.emplace(size);
        // Remade together with the target, as the copy needs both to be the same size.
        closeUpPicture.emplace(Bitmap::Blank(size));
    }
    closeUpTarget->Use();
    ClearTo({0, 0, 0, 0});
    DrawCamera(camera, size);
    closeUpPicture->CopyFromTarget();
    // One subject is remembered, so a later close-up in the same frame replaces it.
    inCloseUp = camera.subject;
    // The vertical range runs from 1 to 0 because the copied picture has its bottom row first.
    return {&*closeUpPicture, {0, 1}, {1, 0}};
}

void CountDrawCall(int triangles) {
    ++stats.drawCalls;
    stats.triangles += triangles;
}

}  // namespace Zorvane::Graphics
