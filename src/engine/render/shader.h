#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace Zorvane {

// A GLSL ES 3.00 program; the sources start after the version and precision lines. Throws std::runtime_error.
class Shader {
public:
    Shader(std::string_view vertexSource, std::string_view fragmentSource);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void Use() const;
    // The shader must be in use.
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Color value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    unsigned program;
};

}  // namespace Zorvane
