/*
 * Walks a blueprint tree depth first and flattens it into pieces, whose matrices carry the
 * transforms of their ancestors. Load hands parsed markup to Of, which starts the walk from the
 * identity, so the root's own position, rotation and scale count too.
 */
#include "engine/render/model.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/shape.h"
#include "engine/scene/fields.h"
#include "engine/scene/markup.h"

namespace Zorvane {
namespace {

struct AuthoredShape {
    Shape shape;
    bool enabled = true;

    void Describe(Fields& fields) {
        fields.Optional("enabled", enabled);
        shape.Describe(fields);
    }
};

void Gather(const Blueprint& node, const Mat4& parent, Model& model) {
    const Mat4 matrix = glm::scale(glm::translate(parent, node.position) * glm::mat4_cast(node.rotation), node.scale);
    for (const Element& component : node.components) {
        if (component.tag != kTypeName<Shape>) continue;
        AuthoredShape authored;
        Fields::Read(component, authored);
        const Shape& shape = authored.shape;
        if (authored.enabled && shape.form)
            model.pieces.push_back({shape.form, glm::scale(matrix, shape.size), shape.paint});
    }
    for (const Blueprint& child : node.children) {
        // An inactive child drops its whole subtree. The root itself is not tested, so an inactive
        // template still yields its pieces.
        if (child.active) Gather(child, matrix, model);
    }
}

}  // namespace

Model Model::Load(std::string_view path) { return Of(Markup::Load(path)); }

Model Model::Of(const Blueprint& node) {
    Model model;
    Gather(node, Mat4(1), model);
    return model;
}

}  // namespace Zorvane
