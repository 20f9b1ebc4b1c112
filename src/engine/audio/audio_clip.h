#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zorvane {

struct Recipe;

// A named sound or tune, synthesised from its recipe below content/sounds/. Cheap to copy; empty by default.
class AudioClip {
public:
    AudioClip() = default;
    // Throws ContentError for an unknown name.
    static AudioClip Named(std::string_view name);
    static std::vector<AudioClip> All();

    explicit operator bool() const { return recipe != nullptr; }
    bool operator==(const AudioClip&) const = default;

    const std::string& Name() const;
    // In seconds.
    float Length() const { return length; }

private:
    friend class Speakers;

    explicit AudioClip(const Recipe& recipe);

    const Recipe* recipe = nullptr;
    float length = 0;
};

inline void Parse(std::string_view text, AudioClip& clip) {
    clip = text.empty() ? AudioClip() : AudioClip::Named(text);
}

}  // namespace Zorvane
