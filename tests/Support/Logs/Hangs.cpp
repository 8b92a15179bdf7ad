/*
 * A background thread wakes about once a second and compares how long the current test has run
 * with a limit; past it, it prints a report and aborts the process. Test events set the name and
 * the start time under a mutex, while frames and waits are noted through two atomics, so that
 * noting them takes no lock.
 */
#include "Support/Logs/Hangs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Vorlan::Testing {
namespace {

using Clock = std::chrono::steady_clock;

std::atomic<const char*> waiting{nullptr};
std::atomic<long> frames{0};

class HangWatcher final : public testing::EmptyTestEventListener {
 public:
  // The thread starts within this initialiser list; as the last member it finds the mutex and the
  // start time already constructed.
  explicit HangWatcher(std::chrono::seconds limit)
      : limit_(limit), watcher_([this](const std::stop_token& stop) { Watch(stop); }) {
    // Watched from within a test, that test is timed from now.
    if (const auto* test = testing::UnitTest::GetInstance()->current_test_info()) OnTestStart(*test);
  }

  void OnTestStart(const testing::TestInfo& test) override {
    const std::scoped_lock lock(mutex_);
    running_ = std::string(test.test_suite_name()) + "." + test.name();
    began_ = Clock::now();
    frames = 0;
    waiting = nullptr;
  }

  void OnTestEnd(const testing::TestInfo&) override {
    const std::scoped_lock lock(mutex_);
    began_.reset();
  }

 private:
  void Watch(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
      // The predicate never holds, so this sleeps a whole second with the mutex released, which
      // lets test events in. A stop request wakes it at once, so destruction need not sit the
      // second out.
      changed_.wait_for(lock, stop, std::chrono::seconds(1), [] { return false; });
      // No start time means that no test is running, so the time between tests never counts.
      if (!began_ || Clock::now() - *began_ < limit_) continue;
      const char* what = waiting;
      std::fprintf(stderr, "\n%s has run for %lld s, %ld frames, and is stopped: the game's thread was waiting for %s.\n",
                   running_.c_str(), static_cast<long long>(limit_.count()), frames.load(),
                   what ? what : "nothing of the robot's, in the test's own code");
      std::fflush(stderr);
      std::abort();
    }
  }

  std::chrono::seconds limit_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::string running_;
  std::optional<Clock::time_point> began_;
  std::jthread watcher_;  ///< Last, so that it ends before what it reads.
};

}  // namespace

void NoteWaiting(const char* what) { waiting = what; }

void NoteFrame() { ++frames; }

// GoogleTest's listener list takes ownership of the watcher.
void WatchForHangs(std::chrono::seconds limit) { testing::UnitTest::GetInstance()->listeners().Append(new HangWatcher(limit)); }

}  // namespace Vorlan::Testing
