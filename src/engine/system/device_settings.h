#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Small values by key that survive restarts. A key that holds another type reads as the fallback; a number of another
// kind reads as the nearest of the type asked for.
namespace Zorvane::DeviceSettings {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);

// The engine opens the store at launch and saves changes once a second, on a pause and on quitting.
void Open(std::filesystem::path file);
void Save();

}  // namespace Zorvane::DeviceSettings
