// Baked data kept between runs (a font's distance field, code-drawn icons) in a folder the app
// names, so a start after the first reads bytes instead of redrawing them. Each entry is a file
// named after the entry and checked against a key (a hash of whatever the bytes were made from);
// a missing, stale or damaged file reads as nothing. Caching is off until a folder is set.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Folder for the cache (created when missing); empty turns caching off (the default).
void SetBakeCacheFolder(std::string folder);

// What names this build of the program, for bakes drawn by its own code: set by an app whose
// program file cannot be read (the browser's page knows its build). Empty by default.
void SetBuildStamp(std::string stamp);
[[nodiscard]] const std::string& BuildStamp();

// The bytes stored under name with this key, or nothing (no folder, no file, other key, damage).
[[nodiscard]] std::optional<std::vector<std::uint8_t>> ReadBaked(std::string_view name, std::uint64_t key);
// Stores the bytes under name and key (replacing the old entry); failures are ignored.
void WriteBaked(std::string_view name, std::uint64_t key, std::span<const std::uint8_t> bytes);

// FNV-1a hash of bytes, continuing from seed.
[[nodiscard]] std::uint64_t HashBytes(std::span<const std::uint8_t> bytes,
                                      std::uint64_t seed = 1469598103934665603ull);

}  // namespace engine
