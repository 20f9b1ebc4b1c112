#pragma once

namespace Zorvane {

// Declares a sprite for each <Portrait> of the kits: a picture of a template's model, drawn when it is first shown.
void DeclarePortraits();

}  // namespace Zorvane
