// Pooled storage for the small blocks that come and go during play (routine frames and their
// bookkeeping): a freed block goes onto a free list of its size class and is handed out again,
// so starting and ending routines in a steady frame allocates nothing once the pool is warm.
// The pool grows by whole chunks, carved from arenas of half a megabyte, and never gives memory
// back. Main thread only.
// Sanitizer builds pass every block straight to the heap, so use-after-free is still caught.
#pragma once

#include <cstddef>

namespace engine::block_pool {

// Largest block the pool serves; larger ones go to the heap.
inline constexpr std::size_t kMaxPooled = 2048;

// A block of at least bytes bytes, aligned for any scalar type. Never null (throws on no memory).
void* Allocate(std::size_t bytes);
// Returns a block of Allocate(bytes) (the same bytes) to its free list.
void Free(void* block, std::size_t bytes) noexcept;

// Bytes the pool holds in arenas (handed out, free or not yet carved), for memory figures.
[[nodiscard]] std::size_t reservedBytes();

// An allocator for standard containers and std::allocate_shared that draws from the pool.
template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) noexcept {}  // NOLINT: converting, as allocators must
  T* allocate(std::size_t n) { return static_cast<T*>(Allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { Free(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const Allocator<U>&) const noexcept { return true; }
  template <class U>
  bool operator!=(const Allocator<U>&) const noexcept { return false; }
};

}  // namespace engine::block_pool
