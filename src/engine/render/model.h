#pragma once

#include <string_view>
#include <vector>

#include "engine/render/form.h"
#include "engine/render/material.h"

namespace Zorvane {

struct Blueprint;

// The visible shapes of a template as they were authored, read without making a node or running a hook.
struct Model {
    struct Piece {
        Form form;
        Mat4 matrix;
        Paint paint;
    };

    // The path below content/, without ".xml". Throws ContentError.
    static Model Load(std::string_view path);
    static Model Of(const Blueprint& node);

    std::vector<Piece> pieces;
};

}  // namespace Zorvane
