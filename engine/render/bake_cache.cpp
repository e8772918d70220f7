// Bake cache files: "BRGB", the key, the byte count, the bytes, then their hash. Written to a
// temporary name and renamed, so a reader never sees half a file.
#include "engine/render/bake_cache.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/text_file.h"

namespace engine {
namespace {

// Stores each block of bytes in its own file and gives it back only if magic, key, size and hash
// all match. WriteBaked and ReadBaked must agree on the layout, as the reader finds each field by
// its offset. Numbers are copied in the machine's own byte order. The folder set through
// SetBakeCacheFolder is shared state that both look up on each call.
constexpr char kMagic[4] = {'B', 'R', 'G', 'B'};

std::string& Folder() {
  static std::string folder;
  return folder;
}

std::string& Stamp() {
  static std::string stamp;
  return stamp;
}

std::filesystem::path PathOf(std::string_view name) { return std::filesystem::path(Folder()) / (std::string(name) + ".bin"); }

void Put(std::vector<std::uint8_t>& out, const void* data, std::size_t size) {
  const std::size_t at = out.size();
  out.resize(at + size);
  // An empty span may hold a null pointer, which memcpy must not be given even for a size of 0.
  if (size > 0) std::memcpy(out.data() + at, data, size);
}

}  // namespace

void SetBakeCacheFolder(std::string folder) { Folder() = std::move(folder); }

void SetBuildStamp(std::string stamp) { Stamp() = std::move(stamp); }
const std::string& BuildStamp() { return Stamp(); }

std::uint64_t HashBytes(std::span<const std::uint8_t> bytes, std::uint64_t seed) {
  std::uint64_t h = seed;
  for (std::uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
  return h;
}

std::optional<std::vector<std::uint8_t>> ReadBaked(std::string_view name, std::uint64_t key) {
  if (Folder().empty()) return std::nullopt;
  std::vector<std::uint8_t> file;
  if (ReadFileInto(PathOf(name), file) != FileFault::None || file.empty()) return std::nullopt;
  constexpr std::size_t kHeader = sizeof kMagic + 2 * sizeof(std::uint64_t);
  // With a 20-byte header and an 8-byte hash the smallest entry is 28 bytes; refusing shorter
  // files here keeps the size subtraction below from wrapping.
  if (file.size() < kHeader + sizeof(std::uint64_t) || std::memcmp(file.data(), kMagic, sizeof kMagic) != 0)
    return std::nullopt;
  std::uint64_t storedKey = 0, size = 0, hash = 0;
  std::memcpy(&storedKey, file.data() + sizeof kMagic, sizeof storedKey);
  std::memcpy(&size, file.data() + sizeof kMagic + sizeof storedKey, sizeof size);
  // A file of 128 bytes must state a size of 128 - 20 - 8 = 100; this check keeps the hash read
  // below inside the buffer.
  if (storedKey != key || size != file.size() - kHeader - sizeof hash) return std::nullopt;
  // Read before the resize below cuts the hash off.
  std::memcpy(&hash, file.data() + kHeader + size, sizeof hash);
  // The bytes are moved to the front of the file's own buffer (no second copy of a large entry).
  file.erase(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(kHeader));
  file.resize(static_cast<std::size_t>(size));
  if (HashBytes(file) != hash) return std::nullopt;
  return file;
}

void WriteBaked(std::string_view name, std::uint64_t key, std::span<const std::uint8_t> bytes) {
  if (Folder().empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(Folder(), ec);
  const std::uint64_t size = bytes.size();
  const std::uint64_t hash = HashBytes(bytes);
  std::vector<std::uint8_t> file;
  file.reserve(sizeof kMagic + 3 * sizeof(std::uint64_t) + bytes.size());
  Put(file, kMagic, sizeof kMagic);
  Put(file, &key, sizeof key);
  Put(file, &size, sizeof size);
  Put(file, bytes.data(), bytes.size());
  Put(file, &hash, sizeof hash);
  const std::filesystem::path path = PathOf(name);
  std::filesystem::path temp = path;
  // Extending the full path keeps the temporary file in the entry's own folder, so the rename does
  // not cross file systems: icons.bin is first written as icons.bin.tmp.
  temp += ".tmp";
  if (!WriteFile(temp, std::string_view(reinterpret_cast<const char*>(file.data()), file.size()))) {
    std::filesystem::remove(temp, ec);
    return;
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) std::filesystem::remove(temp, ec);
}

}  // namespace engine
