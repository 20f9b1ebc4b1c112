#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include "engine/canvas/canvas.h"
#include "engine/render/overlay.h"
#include "engine/system/device.h"

namespace Zorvane::Graphics {
namespace {

DrawStats stats;

void BindScreen() {
    const glm::ivec2 size(Device.screenSize);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

}  // namespace

DrawStats DrawFrame() {
    stats = {};
    BindScreen();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    Overlay overlay;
    Canvases::Draw(overlay);
    BindScreen();
    overlay.Draw();
    return stats;
}

Screenshot Capture() {
    Screenshot shot{Bitmap::Blank(Device.screenSize), DrawFrame()};
    Bitmap& picture = shot.picture;
    glReadPixels(0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    picture.FlipVertically();
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return shot;
}

void CountDrawCall(int triangles) {
    ++stats.drawCalls;
    stats.triangles += triangles;
}

}  // namespace Zorvane::Graphics
