#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Zorvane {

// Keeps the label beside it showing one key's text in the current language.
class TranslateByKey : public Component {
public:
    void Describe(Fields& fields) override;

    std::string key;

private:
    void OnCreate() override { StartRoutine(followLanguage()); }

    Routine followLanguage();
    void translate();
};

}  // namespace Zorvane
