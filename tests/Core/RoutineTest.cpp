/*
 * Checks coroutines and frame-based streams on a FrameLoop that the tests step by hand. Notes
 * carry the frame in which they were made, so one comparison proves both order and timing. Work
 * belongs to a Lifetime, and ending that must stop it without further notes. The timings rest on
 * 60 frames to a second: a one-second timer begun in frame 1 ends in frame 61.
 */
#include <gmock/gmock.h>

#include <thread>

#include "Core/Reactive/ReactiveProperty.h"
#include "Core/Routine.h"
#include "Support/Logs/Logs.h"

namespace Vorlan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RoutineTest : public testing::Test {
 protected:
  /// Notes the name with the number of the present frame.
  void Note(std::string_view name) { notes_.push_back(fmt::format("{}@{}", name, loop_.FrameCount())); }

  // The name is taken by value because the coroutine keeps its parameters across the wait, where a
  // reference to the caller's text could dangle.
  Routine NoteAfter(int frames, std::string name) {
    co_await WaitFrames(frames);
    Note(name);
  }

  FrameLoop loop_;
  std::vector<std::string> notes_;
  // Declared last and so destroyed first, while the loop and the notes that running routines use
  // still exist.
  Lifetime lifetime_;
};

TEST_F(RoutineTest, RunsItsFirstStepAtOnceAndWaitsAsAsked) {
  Subject<int> numbers;
  // A nested task that hands its result to the awaiting routine: the 21 published below comes back
  // as 42.
  const auto twice = [&]() -> Task<int> { co_return 2 * co_await Next(numbers); };
  const ReactiveProperty<int> present(4);
  Start(
      lifetime_,
      [&]() -> Routine {
        // A property gives its present value at once, so this runs inside Start, in frame 0.
        Note(std::to_string(co_await Next(present)));
        co_await Next(loop_.After());
        Note("frame");
        co_await Next(loop_.Timer(1));
        Note("second");
        // A condition that already holds does not cost a frame; the note stays at 61.
        co_await Next(loop_.Until([] { return true; }));
        Note("held");
        co_await Next(loop_.Until([&] { return loop_.FrameCount() == 70; }));
        Note(std::to_string(co_await twice()));
      },
      [&] { Note("finished"); });
  loop_.StepFrames(80);
  // The routine has waited for a number since frame 70. Publishing resumes it directly, so the
  // last two notes bear frame 80 without another step.
  numbers.OnNext(21);
  EXPECT_THAT(notes_, ElementsAre("4@0", "frame@1", "second@61", "held@61", "42@80", "finished@80"));
}

TEST_F(RoutineTest, AWaitBegunEarlyInAFrameDoesNotEndInIt) {
  bool isReady = false;
  // Both waits begin during the update of frame 1. Although isReady turns true in that same frame,
  // the condition is next looked at in frame 2, and the one-frame wait also ends there.
  loop_.OnUpdate().First().Subscribe(lifetime_, [&] {
    Start(lifetime_, NoteAfter(1, "next"));
    loop_.Until([&] { return isReady; }).Subscribe(lifetime_, [&] { Note("ready"); });
    isReady = true;
  });
  loop_.StepFrames(3);
  EXPECT_THAT(notes_, ElementsAre("next@2", "ready@2"));
}

TEST_F(RoutineTest, CancellingReleasesLocalsAndRunsNothingMore) {
  Start(
      lifetime_,
      [&]() -> Routine {
        Lifetime guard;
        // Cancelling destroys the suspended routine and with it this local, which is how
        // "released" gets noted.
        guard.OnEnd([&] { Note("released"); });
        co_await NoteAfter(5, "nested");
      },
      [&] { Note("finished"); });
  loop_.Step();
  lifetime_.End();
  // The lifetime has ended for good, so this routine must never make its note.
  Start(lifetime_, NoteAfter(1, "late"));
  loop_.StepFrames(9);
  EXPECT_THAT(notes_, ElementsAre("released@1"));
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnOwner) {
  auto owner = std::make_unique<Lifetime>();
  const auto destroy = [&]() -> Routine {
    co_await NextFrame();
    // The routine is cancelled from within its own step. Control must not return to the caller
    // awaiting it, which belonged to the same owner.
    owner.reset();
  };
  Start(*owner, [&]() -> Routine {
    co_await destroy();
    Note("returned to the caller");
  });
  loop_.Step();

  owner = std::make_unique<Lifetime>();
  Start(*owner, [&]() -> Routine {
    // Here the owner goes during the first step, while Start is still running. The next wait must
    // not be passed even though its stream has a value ready.
    owner.reset();
    co_await Next(Stream<>::Return());
    Note("passed a wait");
  });
  EXPECT_THAT(notes_, IsEmpty());
}

TEST_F(RoutineTest, WhenAllWaitsForTheSlowestAndPassesOnAnError) {
  const auto failing = []() -> Routine {
    co_await NextFrame();
    Fail("no map");
  };
  const auto both = [](Routine first, Routine second) {
    std::vector<Routine> routines;
    routines.push_back(std::move(first));
    routines.push_back(std::move(second));
    return WhenAll(std::move(routines));
  };
  Start(lifetime_, both(NoteAfter(3, "slow"), NoteAfter(1, "fast")), [&] { Note("all"); });
  // The failure in frame 1 cancels the other routine before its third frame and suppresses the
  // completion handler; only the log tells of it.
  Start(lifetime_, both(NoteAfter(3, "cancelled"), failing()), [&] { Note("despite the error"); });
  loop_.StepFrames(5);
  EXPECT_THAT(notes_, ElementsAre("fast@1", "slow@3", "all@3"));
  Testing::ExpectErrorLog("no map");
}

TEST_F(RoutineTest, AStreamOfARoutineRunsOneForEachSubscriberAndStopsItWithThem) {
  int started = 0;
  // The name lives in the closure, which must last as long as the routines started from it.
  const Stream<> stream = AsStream([&, name = std::string("done")]() -> Routine {
    ++started;
    co_await WaitFrames(2);
    Note(name);
  });
  stream.Subscribe(lifetime_, [&] { Note("heard"); }, [&] { Note("completed"); });
  Lifetime gone;
  stream.Subscribe(gone, [&] { Note("never"); });
  loop_.Step();
  // Ended after one of the two frames, so the second routine is stopped before its note and "done"
  // appears once, although two were started.
  gone.End();
  loop_.StepFrames(2);
  EXPECT_EQ(started, 2);
  EXPECT_THAT(notes_, ElementsAre("done@2", "heard@2", "completed@2"));
}

TEST_F(RoutineTest, TimersFollowTheirOwnClock) {
  // At half speed 0.5 seconds take a full real second, or 60 frames. The unscaled interval of 0.4
  // seconds fires every 24 frames, and its third turn at 72 lies beyond the second stepped here.
  loop_.SetTimeScale(0.5F);
  loop_.Timer(0.5F).Subscribe(lifetime_, [&] { Note("scaled"); });
  loop_.Interval(0.4F, TimeMode::Unscaled).Subscribe(lifetime_, [&] { Note("real"); });
  loop_.StepSeconds(1);
  EXPECT_THAT(notes_, ElementsAre("real@24", "real@48", "scaled@60"));
}

TEST_F(RoutineTest, FrameOperators) {
  Subject<int> numbers;
  int polled = 0;
  // Copies the name into the handler, which runs long after this helper has returned.
  const auto noteAs = [&](std::string name) { return [this, name](int value) { Note(name + std::to_string(value)); }; };
  // Throttle gives the last value of a frame at the next step: 2 in frame 1. ThrottleFirst lets 1
  // through at once and then closes for 30 frames, so 2 is dropped and 3 passes in frame 40.
  // EveryValueChanged reports its first value on subscribing and later changes when the loop
  // steps.
  loop_.Throttle(numbers).Subscribe(lifetime_, noteAs("last"));
  loop_.Delay(numbers.First(), 2).Subscribe(lifetime_, noteAs("late"));
  loop_.ThrottleFirst(numbers, 0.5F).Subscribe(lifetime_, noteAs("first"));
  loop_.EveryValueChanged([&] { return polled; }).Subscribe(lifetime_, noteAs("poll"));
  numbers.OnNext(1);
  numbers.OnNext(2);
  loop_.StepFrames(40);
  polled = 9;
  numbers.OnNext(3);
  loop_.Step();
  EXPECT_THAT(notes_, ElementsAre("poll0@0", "first1@0", "last2@1", "late1@2", "first3@40", "poll9@41", "last3@41"));
}

TEST_F(RoutineTest, BackgroundWorkReportsOnTheMainThreadToALivingOwnerOnly) {
  Lifetime gone;
  std::thread::id worker;
  loop_.RunInBackground(lifetime_, [&] { worker = std::this_thread::get_id(); }, [&] { Note("done"); });
  loop_.RunInBackground(gone, [] {}, [&] { Note("orphan"); });
  gone.End();
  // Waiting only lets the work finish; the report is delivered by the step after it. The second
  // report is dropped because its owner has ended.
  loop_.WaitForBackground();
  loop_.Step();
  EXPECT_NE(worker, std::this_thread::get_id());
  EXPECT_THAT(notes_, ElementsAre("done@1"));
}

}  // namespace
}  // namespace Vorlan
