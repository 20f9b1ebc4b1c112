#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/form.h"
#include "engine/render/material.h"
#include "engine/render/view.h"

namespace Zorvane {

// All that one camera draws in one frame, gathered so that like things share a draw call.
class DrawList {
public:
    struct Instance {
        std::array<Vec4, 3> rows;  // of the world matrix
        Color top, bottom;
        Vec4 finish;  // glow, gloss, bubble, additive
    };
    struct Batch {
        std::shared_ptr<const Mesh> mesh;
        Material material;
        bool opaque;
        std::vector<Instance> instances;
    };
    struct Corner {
        Vec3 position;
        Vec2 uv;  // across the sprite, from its top left corner
        Color color;
    };
    struct Quad {
        Sprite sprite;
        std::array<Corner, 4> corners;
        bool additive = false;
        int order = 0;  // quads are drawn by rising order, then from far to near
    };

    explicit DrawList(const View& view) : view(view) {}

    void Add(const std::shared_ptr<const Mesh>& mesh, const Mat4& matrix, const Paint& paint, Material material = {});
    // With the mesh that suits its size on the screen.
    void Add(Form form, const Mat4& matrix, const Paint& paint, Material material = {});
    // In the plane of the two axes, and turned clockwise in it.
    static std::array<Corner, 4> Rectangle(Vec3 center, Vec3 xAxis, Vec3 yAxis, Vec2 size, float degrees, Color color);

    const View view;
    std::vector<Batch> batches;
    std::vector<Quad> quads;
};

}  // namespace Zorvane
