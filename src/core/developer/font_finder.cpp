#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/system/log.h"

namespace Zorvane {
namespace {

// Lists the active labels that are set in one font, and can set them in another. The game has a single typeface, so a
// font is a size.
class FontFinder : public Component {
    void Describe(Fields& fields) override {
        fields.Required("font", font);
        fields.Optional("newFont", newFont);
        fields.Optional("check", check);
        fields.Optional("replace", replace);
    }

    void OnFrame(float) override {
        if (!check && !replace) return;
        for (Text* label : Scene::FindAll<Text>()) {
            if (label->fontSize != font) continue;
            Log::Info("{}", label->node->name);
            if (replace) label->fontSize = newFont;
        }
        check = replace = false;
    }

    float font = 0, newFont = 0;
    bool check = false, replace = false;
};

const ComponentType<FontFinder> componentType;

}  // namespace
}  // namespace Zorvane
