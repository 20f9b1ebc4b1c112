#pragma once

#include "ui/lobby/home/top_bar.h"

namespace Zorvane {

class Image;
class InputField;
class Text;

// The player's level and nickname. A tap on the name edits it.
class UIPlayerLevel : public TopBar {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void refresh();
    void onNameEdited(const std::string& typed);

    Image* levelImage = nullptr;
    Text* levelField = nullptr;
    InputField* nickNameField = nullptr;
};

}  // namespace Zorvane
