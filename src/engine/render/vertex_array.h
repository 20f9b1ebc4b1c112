#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace Zorvane {

// Buffers of records that are all floats, and how a shader reads them. Every operation leaves it in use.
class VertexArray {
public:
    enum class Step { PerVertex, PerInstance };

    VertexArray();
    ~VertexArray();
    VertexArray(const VertexArray&) = delete;
    VertexArray& operator=(const VertexArray&) = delete;

    void Use() const;
    // Buffers are numbered as they are added. `widths` counts the floats of each attribute, in a record's order.
    void AddBuffer(unsigned firstLocation, std::initializer_list<int> widths, Step step = Step::PerVertex);
    void SetIndices(std::span<const uint32_t> indices);
    template <class Record>
    void Fill(size_t buffer, std::span<Record> records) {
        Upload(buffer, std::as_bytes(records));
    }

private:
    void Upload(size_t buffer, std::span<const std::byte> bytes);

    unsigned id = 0;
    unsigned indexBuffer = 0;
    std::vector<unsigned> buffers;
};

}  // namespace Zorvane
