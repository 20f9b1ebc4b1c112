#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace Zorvane {

// What a newer version stored and this one does not use, as it was read: written back with its record, save after
// save, without being read again. Copies of a record share it, since nothing changes it.
class KeptJson {
public:
    KeptJson() = default;
    explicit KeptJson(nlohmann::ordered_json value);

    bool empty() const { return !value; }
    // Only when not empty.
    const nlohmann::ordered_json& operator*() const { return *value; }
    const nlohmann::ordered_json* operator->() const { return value.get(); }

    bool operator==(const KeptJson& other) const;

private:
    std::shared_ptr<const nlohmann::ordered_json> value;
};

}  // namespace Zorvane
