#pragma once

#include <string>
#include <string_view>

namespace Zorvane {

// A named sound or tune, synthesised from its recipe below content/sounds/ when it is first heard. Cheap to copy;
// empty by default.
class AudioClip {
public:
    AudioClip() = default;
    // Throws ContentError for an unknown name.
    static AudioClip Named(std::string_view name);

    explicit operator bool() const { return entry != nullptr; }
    bool operator==(const AudioClip&) const = default;

    const std::string& Name() const;

    struct Entry;

private:
    Entry* entry = nullptr;
};

inline void Parse(std::string_view text, AudioClip& clip) {
    clip = text.empty() ? AudioClip() : AudioClip::Named(text);
}

}  // namespace Zorvane
