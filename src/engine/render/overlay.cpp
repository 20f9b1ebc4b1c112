/*
 * Collects textured quads for a frame, sorts them into batches as they arrive and draws the
 * batches in order. AddQuad drops what cannot be seen and turns the rest into two triangles with
 * packed colours. BatchFor picks the batch with the help of a coarse grid that remembers, for each
 * cell, the last batch drawn there. Draw then uploads and draws one batch at a time through a
 * pipeline that lasts beyond the Overlay.
 */
#include "engine/render/overlay.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include <GLES3/gl3.h>

#include "engine/base/shutdown.h"
#include "engine/render/graphics.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/system/device.h"

namespace Zorvane {
namespace {

// Quads that merely share a cell count as overlapping. That may cost an extra batch but cannot
// upset the order.
constexpr float kCellPixels = 8;

constexpr std::string_view kVertexSource = R"(
    layout(location = 0) in vec2 position;
    layout(location = 1) in vec2 uv;
    layout(location = 2) in vec4 color;
    uniform vec2 screenSize;
    out vec2 vUv;
    out vec4 vColor;
    void main() {
        vUv = uv;
        vColor = color;
        gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
    })";

constexpr std::string_view kFragmentSource = R"(
    uniform sampler2D picture;
    in vec2 vUv;
    in vec4 vColor;
    out vec4 result;
    // The bias keeps a sprite sharp until it is drawn at half its size.
    void main() { result = texture(picture, vUv, -0.55) * vColor; })";

struct Pipeline {
    Pipeline() {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &buffer);
    }
    ~Pipeline() {
        glDeleteBuffers(1, &buffer);
        glDeleteVertexArrays(1, &vertexArray);
    }

    Shader shader{kVertexSource, kFragmentSource};
    GLuint vertexArray = 0;
    GLuint buffer = 0;
};

// Built by the first Draw, because its constructor makes GL calls and needs a current context.
std::optional<Pipeline> pipeline;

const AtShutdown releasePipeline([] { pipeline.reset(); });

// With premultiplied colours, adding light is blending with no coverage.
std::array<uint8_t, 4> Pack(Color color, Overlay::Blend blend) {
    const auto byte = [&](float channel) {
        // Half-transparent (1, 0.5, 0) becomes 128, 64, 0 with an alpha of 128, or of 0 when
        // additive.
        return static_cast<uint8_t>(Clamp01(channel) * Clamp01(color.a) * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Overlay::Blend::Additive ? 0 : 1)};
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalized, so colour bytes reach the shader as 0 to 1.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

}  // namespace

Overlay::Overlay()
    : clip{{0, 0}, Device.screenSize},
      gridSize(Device.screenSize / kCellPixels + 1.0f),
      lastBatchInCell(static_cast<size_t>(gridSize.x) * gridSize.y) {}

void Overlay::AddQuad(const Texture& texture, const std::array<Corner, 4>& corners, Blend blend) {
    Rect bounds{corners[0].position, corners[0].position};
    for (const Corner& corner : corners) {
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    }
    // Keeping the bounds on the screen also keeps the cell indices in BatchFor within the grid.
    // The vertices themselves are not cut; the scissor does that in Draw.
    bounds.min = glm::max(bounds.min, glm::max(clip.min, Vec2(0)));
    bounds.max = glm::min(bounds.max, glm::min(clip.max, Device.screenSize));
    if (!(bounds.min.x < bounds.max.x && bounds.min.y < bounds.max.y)) return;

    Batch& batch = BatchFor(texture, bounds);
    // When the last corner is repeated, the second triangle has no area.
    for (const int i : {0, 1, 2, 0, 2, 3}) {
        batch.vertices.push_back({corners[i].position, corners[i].uv, Pack(corners[i].color, blend)});
    }
}

// A quad joins the earliest fitting batch that is not drawn before something which the quad covers. A list of
// buttons, icons and labels thus takes one draw call per texture instead of several per row.
Overlay::Batch& Overlay::BatchFor(const Texture& texture, Rect bounds) {
    const glm::ivec2 first(bounds.min / kCellPixels);
    const glm::ivec2 last(bounds.max / kCellPixels);
    const auto forEachCell = [&](auto visit) {
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) visit(lastBatchInCell[y * gridSize.x + x]);
        }
    };

    uint16_t index = 0;
    // Nothing earlier than the latest batch under the quad will do. Say batch 0 holds icons and
    // batch 1 a label on top: an icon on the label starts at 1, finds no match and opens batch 2,
    // while one on free cells joins batch 0. Untouched cells hold 0, which rules nothing out.
    forEachCell([&](uint16_t covered) { index = std::max(index, covered); });
    while (index < batches.size() && (batches[index].texture != &texture || batches[index].clip != clip)) ++index;
    if (index == batches.size()) batches.push_back({&texture, clip});
    // The index is at least as high as what the cells held, so they keep naming the topmost batch.
    forEachCell([&](uint16_t& covered) { covered = index; });
    return batches[index];
}

void Overlay::Draw() const {
    if (!pipeline) pipeline.emplace();
    pipeline->shader.Use();
    pipeline->shader.Set("screenSize", Device.screenSize);
    glBindVertexArray(pipeline->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, pipeline->buffer);
    DescribeAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source factor is one because Pack has already multiplied by alpha. Texture colours have
    // to be premultiplied as well.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    for (const Batch& batch : batches) {
        const glm::ivec2 corner(glm::round(glm::max(batch.clip.min, Vec2(0))));
        const glm::ivec2 size = glm::ivec2(glm::round(glm::min(batch.clip.max, Device.screenSize))) - corner;
        const auto count = static_cast<GLsizei>(batch.vertices.size());
        glScissor(corner.x, corner.y, size.x, size.y);
        batch.texture->Bind();
        // The storage is replaced for each batch, while the attributes stay valid because they
        // refer to the same buffer object.
        glBufferData(GL_ARRAY_BUFFER, count * sizeof(Vertex), batch.vertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, count);
        Graphics::CountDrawCall(count / 3);
    }
    // Blending stays on, and depth test and culling stay off, for whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

}  // namespace Zorvane
