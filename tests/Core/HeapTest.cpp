#include <gmock/gmock.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "Core/Heap.h"

#ifdef __GLIBC__
// The C library's own, which the sanitizers' allocator leaves to it, so that its heap can be given holes.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void __libc_free(void* block);
#endif

namespace Vorlan {
namespace {

#ifdef __GLIBC__

constexpr std::size_t Megabyte = std::size_t{1} << 20;

/// Blocks of the C library's heap, written to so that they are resident, of which all but one in sixteen are freed: holes that
/// the heap's top cannot give back.
class Holes {
 public:
  explicit Holes(std::size_t bytes) {
    constexpr std::size_t Block = 64 * 1024;
    for (std::size_t made = 0; made < bytes; made += Block) {
      void* block = __libc_malloc(Block);
      std::memset(block, 1, Block);
      blocks_.push_back(block);
    }
    for (std::size_t index = 0; index < blocks_.size(); ++index) {
      if (index % 16 == 15) continue;
      __libc_free(blocks_[index]);
      blocks_[index] = nullptr;
    }
  }
  Holes(const Holes&) = delete;
  Holes& operator=(const Holes&) = delete;
  ~Holes() {
    for (void* block : blocks_) __libc_free(block);
  }

 private:
  std::vector<void*> blocks_;
};

void PastTheInterval() { std::this_thread::sleep_for(std::chrono::milliseconds(Heap::IntervalMilliseconds + 20)); }

TEST(Heap, FreePagesGoBackOnlyOnceMoreThanTheBoundStandsResidentAndItGrows) {
  // A look that gives the pages back, so that the growth below is counted from here, whatever earlier looks left behind.
  PastTheInterval();
  ASSERT_TRUE(Heap::GiveFreePagesBackOver(0));
  const Holes holes(32 * Megabyte);
  const std::size_t before = Heap::UnusedResident();
  ASSERT_GT(before, 24 * Megabyte);
  // Under the bound nothing is done, though the resident memory has grown enough for a look.
  PastTheInterval();
  EXPECT_FALSE(Heap::GiveFreePagesBackOver(before + 16 * Megabyte));
  EXPECT_GT(Heap::UnusedResident(), 24 * Megabyte);
  // Nor over it while the resident memory has not grown since the last look: the next allocations take the holes first.
  PastTheInterval();
  EXPECT_FALSE(Heap::GiveFreePagesBackOver(8 * Megabyte));
  EXPECT_GT(Heap::UnusedResident(), 24 * Megabyte);

  // More than the holes hold grows it.
  const Holes more(64 * Megabyte);
  PastTheInterval();
  EXPECT_TRUE(Heap::GiveFreePagesBackOver(8 * Megabyte));
  EXPECT_LT(Heap::UnusedResident(), before - 24 * Megabyte);
}

#endif

}  // namespace
}  // namespace Vorlan
