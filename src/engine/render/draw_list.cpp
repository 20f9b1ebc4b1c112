/*
 * Gathers shapes into batches of the same mesh, material and opacity, each instance with its own
 * matrix and paint. A Form first picks a mesh by its size on the screen and then takes the same
 * path as a plain mesh.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace Zorvane {
namespace {

constexpr float kCloseUpPixelsPerUnit = 110;
constexpr float kCloseUpScrutiny = 2;

}  // namespace

void DrawList::Add(const std::shared_ptr<const Mesh>& mesh, const Mat4& matrix, const Paint& paint, Material material) {
    const float volume = glm::determinant(glm::mat3(matrix));
    // A shape flattened to nothing along an axis is dropped before it can leave an empty batch.
    if (volume == 0) return;
    const bool opaque = paint.IsOpaque();
    auto batch = std::ranges::find_if(batches, [&](const Batch& each) {
        return each.mesh == mesh && each.material == material && each.opaque == opaque;
    });
    if (batch == batches.end()) batch = batches.insert(batch, {mesh, material, opaque});

    Mat4 unmirrored = matrix;
    // A negative volume means a mirrored matrix, which would turn the triangles inside out.
    // Flipping the axis along which the mesh is symmetrical makes the volume positive without
    // changing the look.
    if (volume < 0) unmirrored[mesh->symmetryAxis] *= -1;
    // glm stores columns, so the transpose is what makes these three the matrix's rows.
    const Mat4 rows = glm::transpose(unmirrored);
    batch->instances.push_back({{rows[0], rows[1], rows[2]},
                                paint.color,
                                paint.bottom.value_or(paint.color),
                                {paint.glow, paint.gloss, paint.bubble, paint.additive}});
}

void DrawList::Add(Form form, const Mat4& matrix, const Paint& paint, Material material) {
    // The middle one of the three sizes, so that a long thin staff counts as small.
    const Vec3 size = ScaleOf(matrix);
    // For 1, 5 and 2 this is max(1, min(5, 2)) = 2.
    const float girth = std::max(std::min(size.x, size.y), std::min(std::max(size.x, size.y), size.z));
    // Things are looked at closely when they are large on the screen, so their small parts must be finer too.
    const float pixelsPerUnit = view.PixelsPerUnit(matrix[3]);
    const float scrutiny = pixelsPerUnit > kCloseUpPixelsPerUnit ? kCloseUpScrutiny : 1;
    Add(form.ForPixels(girth * 0.5f * pixelsPerUnit * scrutiny), matrix, paint, material);
}

std::array<DrawList::Corner, 4> DrawList::Rectangle(Vec3 center, Vec3 xAxis, Vec3 yAxis, Vec2 size, float degrees,
                                                    Color color) {
    const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
    // At 90 degrees this becomes minus `yAxis`, so the right edge points down: a clockwise turn.
    const Vec3 right = (xAxis * cosine - yAxis * sine) * (size.x / 2);
    const Vec3 up = (xAxis * sine + yAxis * cosine) * (size.y / 2);
    return {{{center - right - up, {0, 1}, color},
             {center - right + up, {0, 0}, color},
             {center + right + up, {1, 0}, color},
             {center + right - up, {1, 1}, color}}};
}

}  // namespace Zorvane
