// Replaces the global operator new and delete with versions that count allocations, so a
// measurement can tell how many heap allocations a piece of work made. Include this header in
// exactly ONE source file of a program (it defines the replacement operators, which may not be
// inline). The count is a relaxed atomic: cheap enough to leave on for a whole program.
// It also keeps the bytes live through operator new (the heap blocks' usable sizes, as glibc's
// malloc_usable_size reports them), for memory figures of what the program's own code holds.
// An optional hook (SetAllocationHook) hears each allocation while set, for finding who allocates.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstddef>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace bench {

inline std::atomic<uint64_t> gAllocations{0};
inline std::atomic<int64_t> gLiveBytes{0};
inline void (*gAllocationHook)(std::size_t bytes) = nullptr;

// Heap allocations made through operator new since the program started.
inline uint64_t AllocationCount() { return gAllocations.load(std::memory_order_relaxed); }
// Bytes held right now by blocks from operator new.
inline int64_t LiveBytes() { return gLiveBytes.load(std::memory_order_relaxed); }
// hook (may be null) is called on every allocation from now on; it must not allocate.
inline void SetAllocationHook(void (*hook)(std::size_t)) { gAllocationHook = hook; }

inline void* CountedAlloc(std::size_t size, std::size_t align) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (auto hook = gAllocationHook) hook(size);
  if (size == 0) size = 1;
  void* p = align > alignof(std::max_align_t) ? std::aligned_alloc(align, (size + align - 1) / align * align)
                                              : std::malloc(size);
  if (p) gLiveBytes.fetch_add(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
  return p;
}

// Out of line so that the compiler does not pair a malloc it cannot see with a delete.
[[gnu::noinline]] inline void CountedFree(void* p) noexcept {
  if (p) gLiveBytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
  std::free(p);
}

}  // namespace bench

void* operator new(std::size_t size) {
  if (void* p = bench::CountedAlloc(size, 0)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = bench::CountedAlloc(size, 0)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t align) {
  if (void* p = bench::CountedAlloc(size, static_cast<std::size_t>(align))) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
  if (void* p = bench::CountedAlloc(size, static_cast<std::size_t>(align))) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return bench::CountedAlloc(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return bench::CountedAlloc(size, 0); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return bench::CountedAlloc(size, static_cast<std::size_t>(align));
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return bench::CountedAlloc(size, static_cast<std::size_t>(align));
}
void operator delete(void* p) noexcept { bench::CountedFree(p); }
void operator delete[](void* p) noexcept { bench::CountedFree(p); }
void operator delete(void* p, std::size_t) noexcept { bench::CountedFree(p); }
void operator delete[](void* p, std::size_t) noexcept { bench::CountedFree(p); }
void operator delete(void* p, std::align_val_t) noexcept { bench::CountedFree(p); }
void operator delete[](void* p, std::align_val_t) noexcept { bench::CountedFree(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { bench::CountedFree(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { bench::CountedFree(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { bench::CountedFree(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { bench::CountedFree(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { bench::CountedFree(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { bench::CountedFree(p); }
