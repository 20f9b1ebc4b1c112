/*
 * Compiles two stages, links them into a program owned by the object, and sets uniforms by name. A
 * failure to compile or link throws with the driver's log. Use has to come before Set, because
 * glUniform calls write to the program in use.
 */
#include "engine/render/shader.h"

#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>

namespace Zorvane {
namespace {

void AttachStage(GLuint program, GLenum kind, std::string_view body) {
    // The version directive must come first, so a body is passed without one.
    const std::string source = "#version 300 es\nprecision highp float;\n" + std::string(body);
    const char* text = source.c_str();
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char message[2048] = "";
        glGetShaderInfoLog(stage, sizeof message, nullptr, message);
        throw std::runtime_error(std::string("a shader does not compile: ") + message);
    }
    glAttachShader(program, stage);
    // An attached stage is only marked for deletion and goes away with the program.
    glDeleteShader(stage);
}

}  // namespace

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource) : program(glCreateProgram()) {
    AttachStage(program, GL_VERTEX_SHADER, vertexSource);
    AttachStage(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[2048] = "";
        glGetProgramInfoLog(program, sizeof message, nullptr, message);
        throw std::runtime_error(std::string("a shader does not link: ") + message);
    }
}

Shader::~Shader() { glDeleteProgram(program); }

void Shader::Use() const { glUseProgram(program); }

// A name that the program lacks has location -1, which GL silently ignores. The same holds for the
// other overloads.
void Shader::Set(const char* uniform, float value) const { glUniform1f(glGetUniformLocation(program, uniform), value); }

void Shader::Set(const char* uniform, Vec2 value) const {
    glUniform2f(glGetUniformLocation(program, uniform), value.x, value.y);
}

void Shader::Set(const char* uniform, Vec3 value) const {
    glUniform3f(glGetUniformLocation(program, uniform), value.x, value.y, value.z);
}

void Shader::Set(const char* uniform, Color value) const {
    glUniform4f(glGetUniformLocation(program, uniform), value.r, value.g, value.b, value.a);
}

void Shader::Set(const char* uniform, const Mat4& value) const {
    // Both glm and GL store matrices by column, so nothing is transposed, and the address of the
    // first element leads to all 16 floats.
    glUniformMatrix4fv(glGetUniformLocation(program, uniform), 1, GL_FALSE, &value[0][0]);
}

}  // namespace Zorvane
