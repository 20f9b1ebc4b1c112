/*
 * On a key press or a call to Shot, draws the main camera once for each configured layer and
 * writes each picture as a PNG. The picture size starts as the device's screen size, can be
 * replaced by the described fields, and is read from the device again at every shot while
 * forceScreenSize is set. Each save borrows the live camera, changes its mask and clearing, and
 * puts them back before it writes the file.
 */
#include "core/developer/screenshot_manager.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/fields.h"
#include "engine/system/device.h"
#include "engine/system/log.h"

namespace Zorvane {

static const ComponentType<ScreenshotManager> componentType;

ScreenshotManager::ScreenshotManager()
    : screenWidth(RoundToInt(Device.screenSize.x)), screenHeight(RoundToInt(Device.screenSize.y)) {}

void ScreenshotManager::Layer::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Optional("mask", mask);
    fields.Optional("transparent", transparent);
}

void ScreenshotManager::Describe(Fields& fields) {
    fields.Required("layers", layers);
    fields.Optional("inGameKey", inGameKey);
    fields.Optional("screenWidth", screenWidth);
    fields.Optional("screenHeight", screenHeight);
    fields.Optional("forceScreenSize", forceScreenSize);
    fields.Optional("prefix", prefix);
}

void ScreenshotManager::OnFrame(float) {
    if (Input::WasPressed(inGameKey)) Shot();
}

void ScreenshotManager::Shot() {
    if (forceScreenSize) {
        screenWidth = RoundToInt(Device.screenSize.x);
        screenHeight = RoundToInt(Device.screenSize.y);
    }
    // Checked here because save dereferences the main camera without a check of its own.
    if (!Camera::Main()) return Log::Error("There is no main camera to take a screenshot with");
    for (const Layer& layer : layers) save(layer);
}

// Drawn off screen, so the camera is as it was by the time that a frame is drawn.
void ScreenshotManager::save(const Layer& layer) const {
    Camera& camera = *Camera::Main();
    const Camera::Clear previousClearFlag = camera.clear;
    const Color previousBackground = camera.background;
    const LayerMask previousCullingMask = std::exchange(camera.cullingMask, layer.mask);
    if (layer.transparent) {
        camera.clear = Camera::Clear::SolidColor;
        // Only the alpha is zeroed; the solid clear makes it count wherever the layer draws
        // nothing.
        camera.background.a = 0;
    }
    const Bitmap picture = Graphics::DrawToBitmap(camera, {screenWidth, screenHeight});
    camera.clear = previousClearFlag;
    camera.background = previousBackground;
    camera.cullingMask = previousCullingMask;

    // The prefix "weapon07" and a layer "Icon" give "weapon07Icon.png"; layers that share a name
    // share a path.
    const std::filesystem::path path = Device.dataDir / (prefix + layer.name + ".png");
    Log::Info("Saving {}", path.string());
    if (!picture.SavePng(path)) Log::Error("Cannot write {}", path.string());
}

}  // namespace Zorvane
