/*
 * Holds the preferences in members, so that the getters need no access to the device's store; the
 * constructor fills them and the setters change them.
 */
#pragma once

#include <string_view>

#include "engine/base/event.h"

namespace Zorvane {

// The player's preferences on this device. Every setter stores its value and raises the event, changed or not.
class LocalSettings {
public:
    // The keys of the device's store. Changing the spelling of one would leave its stored value
    // behind and bring back the default.
    static constexpr std::string_view VALUE_FPS60 = "FPS60";
    static constexpr std::string_view VALUE_SOUND = "Sound";
    static constexpr std::string_view VALUE_MUSIC = "Music";
    static constexpr std::string_view VALUE_SENS = "SENS";
    static constexpr std::string_view VALUE_LANGUAGE = "LANGUAGE";
    static constexpr std::string_view VALUE_AIMASSIST = "AIMASSIST";
    static constexpr std::string_view VALUE_AUTOFIRE = "AUTOFIRE";

    LocalSettings();

    bool FPS60() const { return fps60; }
    bool Sound() const { return sound; }
    bool Music() const { return music; }
    float Sens() const { return sens; }
    // A Localization::PseudoLanguage; 0 follows the system.
    int Language() const { return language; }

    void SetFPS60(bool value);
    void SetSound(bool value) { SetSwitch(VALUE_SOUND, sound, value); }
    void SetMusic(bool value) { SetSwitch(VALUE_MUSIC, music, value); }
    void SetSens(float value);
    void SetLanguage(int value);

    // Carries no value, so a handler has to read the getters again.
    Event<> onSettingsChanged;

private:
    // The key and the member must belong together, as both are written and nothing checks the
    // pair.
    void SetSwitch(std::string_view key, bool& kept, bool value);

    bool fps60;
    bool sound;
    bool music;
    float sens;
    int language;
};

}  // namespace Zorvane
