// Every loader entry fed every file of its seed corpus (the shipped content), of the corpus the
// long fuzz runs kept (tests/fuzz/corpus/<entry>/) and of the crashes they found
// (tests/fuzz/crashes/<entry>/): each must return. The long runs themselves: tools/fuzz.sh.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/loader_entries.h"

namespace {

namespace fs = std::filesystem;

// A missing folder gives an empty list, so an entry with no kept crashes needs no folder.
// Subfolders are not entered. Directory order is unspecified, so the sort is what gives a
// repeatable order.
std::vector<fs::path> FilesOf(const fs::path& folder, bool jsonOnly) {
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return files;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.is_regular_file() && (!jsonOnly || e.path().extension() == ".json")) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Binary mode keeps line endings as stored. A file that cannot be opened yields an empty string,
// so the entry then runs on zero bytes.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class LoaderCorpus : public ::testing::TestWithParam<std::string> {
 protected:
  // Runs once before the suite's tests. The content root and the corpus folders are relative
  // paths, so the working directory must be the one that holds them.
  static void SetUpTestSuite() { PrepareLoaderEntries(); }
};

TEST_P(LoaderCorpus, EveryKeptInputReturns) {
  const LoaderEntry* entry = FindLoaderEntry(GetParam());
  ASSERT_NE(entry, nullptr);
  std::vector<fs::path> files;
  for (const std::string& seeds : entry->seedFolders) {
    auto some = FilesOf(seeds, seeds == "content" || seeds.find("templates") != std::string::npos);
    files.insert(files.end(), some.begin(), some.end());
  }
  const size_t seeds = files.size();
  for (const char* kept : {"tests/fuzz/corpus/", "tests/fuzz/crashes/"}) {
    auto some = FilesOf(std::string(kept) + entry->name, false);
    files.insert(files.end(), some.begin(), some.end());
  }
  // Entries without seed folders, such as replay and save, depend wholly on the kept inputs to
  // pass this.
  EXPECT_GT(files.size(), 0u) << "no corpus for " << entry->name;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    const std::string bytes = Bytes(file);
    entry->run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  std::cout << entry->name << ": " << files.size() << " inputs (" << seeds << " shipped files)\n";
}

// These names must match those in LoaderEntries, or FindLoaderEntry returns null and the test
// stops at its first assertion.
INSTANTIATE_TEST_SUITE_P(Entries, LoaderCorpus, ::testing::Values("asset", "template", "script", "replay", "save"),
                         [](const auto& info) { return info.param; });

}  // namespace
