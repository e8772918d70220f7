// Size classes of 16 bytes up to kMaxPooled, each a singly linked free list fed by chunks.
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
constexpr std::size_t kChunkBytes = 32 * 1024;  // a chunk holds at least 16 of the largest blocks

struct FreeBlock {
  FreeBlock* next;
};

struct Chunk {
  Chunk* next;
};

struct Pool {
  std::array<FreeBlock*, kClasses> free{};
  Chunk* chunks = nullptr;  // every chunk, kept reachable and never freed
  std::size_t reserved = 0;
};

// Built on first use and never destroyed, so routines ended during static teardown still work.
Pool& ThePool() {
  static Pool* pool = new Pool();
  return *pool;
}

[[maybe_unused]] std::size_t ClassOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kGranule; }

[[maybe_unused]] void Refill(Pool& pool, std::size_t cls) {
  const std::size_t blockBytes = (cls + 1) * kGranule;
  const std::size_t header = (sizeof(Chunk) + kGranule - 1) / kGranule * kGranule;
  const std::size_t count = (kChunkBytes - header) / blockBytes;
  auto* raw = static_cast<unsigned char*>(::operator new(header + count * blockBytes));
  auto* chunk = reinterpret_cast<Chunk*>(raw);
  chunk->next = pool.chunks;
  pool.chunks = chunk;
  pool.reserved += header + count * blockBytes;
  // Thread the blocks in address order, so the first handed out is the lowest.
  FreeBlock* head = pool.free[cls];
  for (std::size_t i = count; i-- > 0;) {
    auto* block = reinterpret_cast<FreeBlock*>(raw + header + i * blockBytes);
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
