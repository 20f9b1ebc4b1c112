/*
 * Hands a code-built mesh or a form to the draw list and works out its bounding sphere, with one
 * matrix for both so that the two agree.
 */
#include "engine/render/shape.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<Shape> componentType;

// The size acts before the node's matrix, along the shape's own axes.
Mat4 Shape::Matrix() const { return glm::scale(node->WorldMatrix(), size); }

Sphere Shape::Bounds() const {
    // The finest form gives the bounds, whichever fineness is drawn. With neither mesh nor form, a
    // default sphere is used and Draw adds nothing.
    const Mesh* outline = mesh ? mesh.get() : form ? form.At(Fineness::High).get() : nullptr;
    return (outline ? outline->bounds : Sphere()).Transformed(Matrix());
}

void Shape::Draw(DrawList& list) const {
    if (mesh) {
        list.Add(mesh, Matrix(), paint, material);
    } else if (form) {
        list.Add(form, Matrix(), paint, material);
    }
}

float* Shape::AnimatedProperty(std::string_view name) {
    return name == "alpha" ? &paint.color.a : name == "glow" ? &paint.glow : nullptr;
}

void Shape::Describe(Fields& fields) {
    fields.Optional("form", form);
    fields.Optional("size", size);
    fields.Optional("material", material);
    paint.Describe(fields);
}

}  // namespace Zorvane
