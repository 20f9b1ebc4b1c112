#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/render/mesh.h"

namespace Zorvane {

enum class Fineness { Coarse, Low, Medium, High, Finest };

// A named shape about one unit across, with a mesh for each fineness: "sphere", "box", "roundBox", "capsule", or a
// kit's <Form>. Cheap to copy; empty by default.
class Form {
public:
    Form() = default;
    // Throws ContentError.
    static Form Named(std::string_view name);

    explicit operator bool() const { return meshes != nullptr; }
    const std::shared_ptr<const Mesh>& At(Fineness fineness) const { return (*meshes)[static_cast<size_t>(fineness)]; }
    // The coarsest mesh that still looks round at that radius on the screen.
    const std::shared_ptr<const Mesh>& ForPixels(float radius) const;

    using Meshes = std::array<std::shared_ptr<const Mesh>, 5>;

private:
    const Meshes* meshes = nullptr;
};

inline void Parse(std::string_view text, Form& form) { form = text.empty() ? Form() : Form::Named(text); }

}  // namespace Zorvane
