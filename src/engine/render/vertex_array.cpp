/*
 * Owns a vertex array with its index and data buffers; AddBuffer must describe a buffer before
 * Upload can fill it, and the description outlasts refills because the buffer keeps its name.
 */
#include "engine/render/vertex_array.h"

#include <numeric>

#include <GLES3/gl3.h>

namespace Zorvane {

VertexArray::VertexArray() {
    glGenVertexArrays(1, &id);
    glGenBuffers(1, &indexBuffer);
}

VertexArray::~VertexArray() {
    glDeleteVertexArrays(1, &id);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
}

void VertexArray::Use() const { glBindVertexArray(id); }

void VertexArray::AddBuffer(unsigned firstLocation, std::initializer_list<int> widths, Step step) {
    Use();
    glGenBuffers(1, &buffers.emplace_back());
    glBindBuffer(GL_ARRAY_BUFFER, buffers.back());
    // Widths {3, 2, 4} give a stride of 36 bytes, with the attributes at 0, 12 and 20.
    const auto stride = static_cast<GLsizei>(std::reduce(widths.begin(), widths.end()) * sizeof(float));
    unsigned location = firstLocation;
    size_t offset = 0;
    for (const int width : widths) {
        glEnableVertexAttribArray(location);
        // This ties the attribute to the buffer bound at this moment, so the bind above must come
        // first.
        glVertexAttribPointer(location, width, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        glVertexAttribDivisor(location++, step == Step::PerInstance);
        offset += width * sizeof(float);
    }
}

void VertexArray::SetIndices(std::span<const uint32_t> indices) {
    Use();
    // The vertex array in use records this binding, so without Use the indices could end up in
    // another one.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STATIC_DRAW);
}

void VertexArray::Upload(size_t buffer, std::span<const std::byte> bytes) {
    Use();
    glBindBuffer(GL_ARRAY_BUFFER, buffers[buffer]);
    glBufferData(GL_ARRAY_BUFFER, bytes.size(), bytes.data(), GL_DYNAMIC_DRAW);
}

}  // namespace Zorvane
