// Whole-file reads and writes through std::fopen; see text_file.h for why not streams.
#include "engine/core/text_file.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>

#if defined(_WIN32)
#include <process.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

// Reads, replaces and appends to whole files, and cuts text into lines. The ReadFile functions all
// end in ReadAll, which collects blocks in the caller's container. AppendFile goes through Put;
// WriteFile fills a temporary file, by Put on Windows and by a raw descriptor elsewhere, and
// renames it only once writing and closing have succeeded.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

FileHandle Open(const std::filesystem::path& path, const char* mode) {
#if defined(_WIN32)
  const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
  return FileHandle(_wfopen(path.c_str(), wideMode.c_str()));
#else
  return FileHandle(std::fopen(path.c_str(), mode));
#endif
}

// Reads in blocks until the end: the size a file reports may be wrong (a pipe, a file that
// grows), the end is what counts.
template <class Bytes>
FileFault ReadAll(const std::filesystem::path& path, Bytes& out) {
  out.clear();
  FileHandle file = Open(path, "rb");
  if (!file) return FileFault::CannotOpen;
  constexpr std::size_t kBlock = 64 * 1024;
  std::size_t used = 0;
  for (;;) {
    if (used >= kMaxFileBytes + 1) {
      out.clear();
      return FileFault::TooLarge;
    }
    out.resize(used + kBlock);
    const std::size_t got = std::fread(out.data() + used, 1, kBlock, file.get());
    used += got;
    // A short count means the end or an error; ferror below tells which.
    if (got < kBlock) break;
  }
  // Cuts off the unused part of the last block: a file of 100000 bytes grows the buffer to 131072,
  // then shrinks it to 100000.
  out.resize(used);
  if (std::ferror(file.get())) {
    out.clear();
    return FileFault::ReadError;
  }
  return FileFault::None;
}

bool Put(const std::filesystem::path& path, const char* mode, std::string_view bytes) {
  FileHandle file = Open(path, mode);
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  // Closing flushes buffered bytes, so a failed write may show up only here. release() keeps
  // FileCloser from closing the file a second time, and fclose stands first so that it runs even
  // after a short write.
  return std::fclose(file.release()) == 0 && written;
}

long ProcessId() {
#if defined(_WIN32)
  return static_cast<long>(_getpid());
#else
  return static_cast<long>(::getpid());
#endif
}

}  // namespace

FileFault ReadFileInto(const std::filesystem::path& path, std::string& out) { return ReadAll(path, out); }

FileFault ReadFileInto(const std::filesystem::path& path, std::vector<std::uint8_t>& out) { return ReadAll(path, out); }

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::string text;
  if (ReadFileInto(path, text) != FileFault::None) return std::nullopt;
  return text;
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ec;
  if (std::filesystem::is_symlink(path, ec)) return false;
  // A name no other writer uses: the process and a counter.
  static std::atomic<unsigned> written{0};
  std::filesystem::path temp = path;
  // For "save.txt", process 412 and a first write this gives "save.txt.part-412-0". Staying in the
  // same folder keeps the later rename within one directory.
  temp += ".part-" + std::to_string(ProcessId()) + "-" + std::to_string(written++);
#if defined(_WIN32)
  if (!Put(temp, "wbx", bytes)) {
    std::filesystem::remove(temp, ec);
    return false;
  }
#else
  // Created new (never an existing file, never through a link someone left under the name).
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  for (std::size_t done = 0; ok && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A signal interrupted the call before any byte was written, so the same range is tried again.
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    done += ok ? static_cast<std::size_t>(n) : 0;
  }
  // close comes first so that the descriptor is released even when writing failed.
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    std::filesystem::remove(temp, ec);
    return false;
  }
#endif
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

bool AppendFile(const std::filesystem::path& path, std::string_view bytes) { return Put(path, "ab", bytes); }

// The views point into the caller's text, which must outlive them. "a\n\nb" gives "a", "" and "b".
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace engine
