/*
 * Checks when a pool's workers start and end, the order in which jobs run, and the count of usable
 * processors. Jobs report through atomics or a vector under a mutex, and WaitUntilIdle comes
 * before those results are read. Workers end some time after the pool falls idle, so their ends
 * are polled for through Eventually.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "Core/ThreadPool.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace Vorlan {
namespace {

using namespace std::chrono_literals;

/// Stands for what a worker's thread keeps, such as its fonts: it goes when the thread ends.
struct Kept {
  ~Kept() { ++given; }
  void Touch() {}
  static inline std::atomic<int> given = 0;
};

// Polls up to 500 times with 10 ms between, so for about five seconds, and looks once more after
// the last sleep.
bool Eventually(const std::function<bool()>& condition) {
  for (int tries = 0; tries < 500 && !condition(); ++tries) std::this_thread::sleep_for(10ms);
  return condition();
}

TEST(ThreadPool, AnIdleWorkerEndsAndGivesBackWhatItsThreadKept) {
  Kept::given = 0;
  std::atomic<int> quiet = 0;
  ThreadPool pool(2, 30ms, [&quiet] { ++quiet; });
  std::atomic<int> ran = 0;
  const auto job = [&ran] {
    // Built once in each worker thread that runs a job and destroyed as that thread ends, so given
    // counts threads, not jobs.
    thread_local Kept kept;
    kept.Touch();
    ++ran;
  };
  // The second round shows that a pool whose workers have all ended starts new ones.
  for (int round = 1; round <= 2; ++round) {
    for (int index = 0; index < 4; ++index) pool.Run(job);
    pool.WaitUntilIdle();
    EXPECT_EQ(ran, 4 * round);
    EXPECT_LE(pool.Workers(), 2);
    EXPECT_TRUE(Eventually([&pool] { return pool.Workers() == 0; }));
    EXPECT_TRUE(Eventually([round] { return Kept::given >= round; }));
    EXPECT_TRUE(Eventually([&quiet, round] { return quiet >= round; }));
  }
}

TEST(ThreadPool, WorkersWithoutALimitStayAndAPoolEndsWhileTheyWait) {
  ThreadPool lasting(1);
  ThreadPool ending(1, 1h);
  for (ThreadPool* pool : {&lasting, &ending}) {
    pool->Run([] {});
    pool->WaitUntilIdle();
  }
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(lasting.Workers(), 1);
  EXPECT_EQ(ending.Workers(), 1);
}

TEST(ThreadPool, JobsRunFirstGoAheadOfThoseWaitingInTheirOwnOrder) {
  ThreadPool pool(1);
  std::mutex mutex;
  std::vector<char> order;
  std::atomic<bool> open = false;
  // Holds the only worker until all four notes are queued; otherwise the order would hang on
  // timing.
  pool.Run([&open] {
    while (!open) std::this_thread::sleep_for(1ms);
  });
  const auto note = [&](char name) {
    return [&, name] {
      const std::scoped_lock lock(mutex);
      order.push_back(name);
    };
  };
  pool.Run(note('a'));
  pool.RunFirst(note('c'));
  pool.Run(note('b'));
  pool.RunFirst(note('d'));
  open = true;
  pool.WaitUntilIdle();
  EXPECT_EQ(order, (std::vector<char>{'c', 'd', 'a', 'b'}));

  // Once those are done, a later one goes first again.
  open = false;
  pool.Run([&open] {
    while (!open) std::this_thread::sleep_for(1ms);
  });
  pool.Run(note('e'));
  pool.RunFirst(note('f'));
  open = true;
  pool.WaitUntilIdle();
  EXPECT_EQ(order, (std::vector<char>{'c', 'd', 'a', 'b', 'f', 'e'}));
}

#if defined(__linux__)
// A process kept to fewer processors than the machine has, as by a container or `taskset`, sizes its pools by those it has.
TEST(ThreadPool, CountsTheProcessorsThatTheProcessMayRunOn) {
  cpu_set_t before;
  ASSERT_EQ(sched_getaffinity(0, sizeof(before), &before), 0);
  cpu_set_t one;
  CPU_ZERO(&one);
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (!CPU_ISSET(cpu, &before)) continue;
    CPU_SET(cpu, &one);
    break;
  }
  ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
  const int kept = UsableProcessors();
  // Put back before the result is checked, so that a wrong count cannot leave the thread bound to
  // one processor.
  ASSERT_EQ(sched_setaffinity(0, sizeof(before), &before), 0);
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(UsableProcessors(), CPU_COUNT(&before));
}
#endif

}  // namespace
}  // namespace Vorlan
