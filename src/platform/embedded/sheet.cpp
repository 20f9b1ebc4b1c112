/*
 * Loads a sheet's nodes from a template and keeps the engine covered until the destructor destroys
 * them. Texts, buttons and visibility are reached by name through Part.
 */
#include "platform/embedded/sheet.h"

#include "engine/base/parse.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/engine.h"
#include "engine/scene/template.h"

namespace Zorvane::Platform {

// Loading comes before SetCovered, so a template that throws does not leave the game covered.
Sheet::Sheet(Engine& engine, std::string_view templatePath)
    : engine(engine), root(Template::Load(templatePath).Instantiate()) {
    root->MakePersistent();
    engine.SetCovered(true);
}

Sheet::~Sheet() {
    if (!root) return;
    root->SetActive(false);
    root->Destroy();
    engine.SetCovered(false);
}

Node& Sheet::Part(std::string_view name) const {
    Node* part = root->Find(name);
    // A name that the template lacks throws with both names in the message, before anything uses
    // the null pointer.
    if (!part) throw ContentError(fmt::format("the {} sheet has no \"{}\"", root->name, name));
    return *part;
}

void Sheet::OnTap(std::string_view button, std::function<void()> action) {
    Part(button).Get<Button>()->onClick.Subscribe(root, std::move(action));
}

void Sheet::SetText(std::string_view label, std::string_view text) { Part(label).Get<Text>()->SetText(text); }
void Sheet::SetVisible(std::string_view part, bool visible) { Part(part).SetActive(visible); }

}  // namespace Zorvane::Platform
