// Whole files in and out with the C library's FILE (read, write, append), and text split into
// lines. The C++ stream classes would bring the locale machinery into every build (about a tenth
// of the browser download) for what is here a handful of reads and writes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Why a whole file could not be read.
enum class FileFault { None, CannotOpen, ReadError, TooLarge };

// The most bytes a whole-file read takes (the largest file the game reads is a few hundred KiB):
// past it the read stops with TooLarge, so that a file that never ends (a link to /dev/zero)
// cannot take all memory.
constexpr std::size_t kMaxFileBytes = 64u * 1024u * 1024u;

// Replaces out with every byte of the file. out is left empty on a fault.
FileFault ReadFileInto(const std::filesystem::path& path, std::string& out);
FileFault ReadFileInto(const std::filesystem::path& path, std::vector<std::uint8_t>& out);

// Every byte of the file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes bytes as the whole file, replacing what was there: first to a new temporary file beside
// it, then renamed over it, so that a reader sees the old file or the new one and never half of
// one. A path that is a symbolic link is refused (nothing is written through it). AppendFile
// adds bytes at the end. False when the file cannot be written whole.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes);
bool AppendFile(const std::filesystem::path& path, std::string_view bytes);

// The lines of text without their '\n', as reading line by line gives them: a last line without
// '\n' is a line, the empty rest after a final '\n' is not, and '\r' stays part of its line.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace engine
