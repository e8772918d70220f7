// Size classes of 16 bytes up to kMaxPooled, each a singly linked free list fed by chunks carved
// from large arenas.
#include "engine/core/block_pool.h"

#include <array>
#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define BRIGADE_POOL_PASSTHROUGH 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRIGADE_POOL_PASSTHROUGH 1
#endif
#endif

namespace engine::block_pool {

namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = kMaxPooled / kGranule;
constexpr std::size_t kChunkBytes = 16 * 1024;   // one refill of a size class: 8 of the largest blocks
constexpr std::size_t kArenaBytes = 512 * 1024;  // chunks are carved from arenas of this size

struct FreeBlock {
  FreeBlock* next;
};

struct Arena {
  Arena* next;
};

struct Pool {
  std::array<FreeBlock*, kClasses> free{};
  Arena* arenas = nullptr;  // every arena, kept reachable and never freed
  unsigned char* cursor = nullptr;  // the unused rest of the newest arena
  std::size_t left = 0;
  std::size_t reserved = 0;
};

// Built on first use and never destroyed, so routines ended during static teardown still work.
Pool& ThePool() {
  static Pool* pool = new Pool();
  return *pool;
}

[[maybe_unused]] std::size_t ClassOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kGranule; }

// A chunk from the newest arena, or from a new one. The first size class used in a frame then
// costs no heap allocation unless the arena ran out (a heap allocation once per 32 refills).
[[maybe_unused]] unsigned char* TakeChunk(Pool& pool) {
  if (pool.left < kChunkBytes) {
    constexpr std::size_t header = (sizeof(Arena) + kGranule - 1) / kGranule * kGranule;
    auto* raw = static_cast<unsigned char*>(::operator new(header + kArenaBytes));
    auto* arena = reinterpret_cast<Arena*>(raw);
    arena->next = pool.arenas;
    pool.arenas = arena;
    pool.cursor = raw + header;
    pool.left = kArenaBytes;
    pool.reserved += header + kArenaBytes;
  }
  unsigned char* chunk = pool.cursor;
  pool.cursor += kChunkBytes;
  pool.left -= kChunkBytes;
  return chunk;
}

[[maybe_unused]] void Refill(Pool& pool, std::size_t cls) {
  const std::size_t blockBytes = (cls + 1) * kGranule;
  const std::size_t count = kChunkBytes / blockBytes;
  unsigned char* raw = TakeChunk(pool);
  // Thread the blocks in address order, so the first handed out is the lowest.
  FreeBlock* head = pool.free[cls];
  for (std::size_t i = count; i-- > 0;) {
    auto* block = reinterpret_cast<FreeBlock*>(raw + i * blockBytes);
    block->next = head;
    head = block;
  }
  pool.free[cls] = head;
}

}  // namespace

void* Allocate(std::size_t bytes) {
#ifdef BRIGADE_POOL_PASSTHROUGH
  return ::operator new(bytes);
#else
  if (bytes > kMaxPooled) return ::operator new(bytes);
  Pool& pool = ThePool();
  const std::size_t cls = ClassOf(bytes);
  if (!pool.free[cls]) Refill(pool, cls);
  FreeBlock* block = pool.free[cls];
  pool.free[cls] = block->next;
  return block;
#endif
}

void Free(void* block, [[maybe_unused]] std::size_t bytes) noexcept {
  if (!block) return;
#ifdef BRIGADE_POOL_PASSTHROUGH
  ::operator delete(block);
#else
  if (bytes > kMaxPooled) {
    ::operator delete(block);
    return;
  }
  Pool& pool = ThePool();
  const std::size_t cls = ClassOf(bytes);
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = pool.free[cls];
  pool.free[cls] = freed;
#endif
}

std::size_t reservedBytes() { return ThePool().reserved; }

}  // namespace engine::block_pool
