// libFuzzer's side of one loader entry: BRIGADE_FUZZ_ENTRY names it ("asset", "template", ...).
// Built only by the "fuzz" preset (clang with -fsanitize=fuzzer); tools/fuzz.sh runs it.
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/loader_entries.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PrepareLoaderEntries();
  if (!FindLoaderEntry(BRIGADE_FUZZ_ENTRY)) {
    std::fprintf(stderr, "no loader entry named %s\n", BRIGADE_FUZZ_ENTRY);
    std::abort();
  }
  return 0;
}

#if defined(BRIGADE_FUZZ_LINK)
#include "tests/fuzz/link_mutator.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

// Links are mutated as template trees (tests/fuzz/link_mutator.h), not only as bytes.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
  return MutateLinkEnvelope(data, size, maxSize, seed, LLVMFuzzerMutate);
}
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const LoaderEntry* entry = FindLoaderEntry(BRIGADE_FUZZ_ENTRY);
  entry->run(data, size);
  return 0;
}
