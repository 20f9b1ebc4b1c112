/*
 * Keeps a list of the enabled cameras and answers where points fall on the screen. Each answer
 * builds a new View from the node's present position and rotation, so nothing here goes stale when
 * the node moves.
 */
#include "engine/render/camera.h"

#include "engine/scene/fields.h"
#include "engine/system/device.h"

namespace Zorvane {
namespace {

const ComponentType<Camera> componentType;

std::vector<Camera*> runningCameras;

}  // namespace

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : runningCameras) {
        // On equal depth the camera enabled later wins, because of `>=`.
        if (camera->node->tag == "MainCamera" && (!main || camera->depth >= main->depth)) main = camera;
    }
    return main;
}

std::span<Camera* const> Camera::All() { return runningCameras; }

View Camera::ViewOn(Vec2 pixels) const {
    // In perspective this is half the height one unit ahead: 40 degrees gives tan(20°), about
    // 0.36.
    const float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) / 2);
    return {node->Position(), glm::mat3_cast(node->Rotation()), orthographic, halfHeight, pixels};
}

// Multiplying z by 1 keeps it a distance while x and y become pixels.
Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(Device.screenSize, 1); }

Vec3 Camera::WorldToViewport(Vec3 point) const { return ViewOn(Device.screenSize).ToViewport(point); }

bool Camera::Sees(Vec3 center, float radius) const { return ViewOn(Device.screenSize).Sees({center, radius}); }

void Camera::Describe(Fields& fields) {
    fields.Optional("orthographic", orthographic);
    fields.Optional("orthographicSize", orthographicSize);
    fields.Optional("fieldOfView", fieldOfView);
    fields.Optional("depth", depth);
    fields.Optional("clear", clear);
    fields.Optional("background", background);
    fields.Optional("cullingMask", cullingMask);
    fields.Optional("subject", subject);
}

void Camera::OnEnable() { runningCameras.push_back(this); }

void Camera::OnDisable() { std::erase(runningCameras, this); }

}  // namespace Zorvane
