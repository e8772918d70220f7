// One entry function per loader of outside data, each taking the raw bytes of one file: content
// assets, board templates, input scripts, recorded runs, saved values and board links. A fuzzer calls them
// with mutated bytes (fuzz_main.cpp, built by the "fuzz" preset); the test suite calls them with
// every file of the seed corpus and every crash found so far (corpus_replay_test.cpp). An entry
// returns normally whatever the bytes are: a crash, a sanitizer report or a hang is a fault.
// Relies on the working folder being the repository root (content/ is read for the catalogue).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct LoaderEntry {
  const char* name;                       // "asset", "template", "script", "replay", "save", "link"
  void (*run)(const uint8_t* data, size_t size);
  std::vector<std::string> seedFolders;   // shipped files that make its seed corpus
};

// Every entry, in a fixed order.
const std::vector<LoaderEntry>& LoaderEntries();
// The entry of that name, or null.
const LoaderEntry* FindLoaderEntry(const std::string& name);
// Once per process before the first call: components registered, logging quiet, content root set.
void PrepareLoaderEntries();
