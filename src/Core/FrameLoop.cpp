/*
 * Advances a simulated clock one frame at a time and builds the waits on top of it. Step moves
 * both clocks, runs the callbacks that other threads left in the mailbox, then fires the phase
 * subjects in a fixed order. The timed streams subscribe to the resume phase and compare the frame
 * count or the time there, so they hold no timer of their own. Worker threads reach the loop
 * through the mailbox, whose mutex guards its list of posts.
 */
#include "Core/FrameLoop.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include "Core/Log.h"
#include "Core/ThreadPool.h"

namespace Vorlan::inline Core {
namespace {

/// Frame lengths are floats, so sixty sixtieths must count as a second although their sum may fall just short.
constexpr double TimeTolerance = 1e-6;

// In order of construction, so the last one is the newest.
std::vector<FrameLoop*> loops;

}  // namespace

struct FrameLoop::Mailbox {
  struct Post {
    Lifetime::Token token;
    std::function<void()> callback;
  };

  std::vector<Post> TakeAll() {
    const std::scoped_lock lock(mutex);
    // Swapping the list out lets the callbacks run without the lock: one that posts again does not
    // deadlock, and its post waits for the next frame.
    return std::exchange(posts, {});
  }

  std::mutex mutex;
  std::vector<Post> posts;
};

void FrameLoop::Poster::Post(std::function<void()> callback) const {
  const std::scoped_lock lock(mailbox_->mutex);
  mailbox_->posts.push_back({token_, std::move(callback)});
}

FrameLoop::FrameLoop() : mailbox_(std::make_shared<Mailbox>()), workers_(std::make_unique<ThreadPool>()) {
  loops.push_back(this);
}

FrameLoop::~FrameLoop() {
  workers_.reset();
  mailbox_->TakeAll();  // A post may hold a poster, and so the mailbox.
  std::erase(loops, this);
}

FrameLoop& FrameLoop::Current() {
  if (loops.empty()) Fail("There is no frame loop.");
  return *loops.back();
}

void FrameLoop::Step(float seconds) {
  ++frameCount_;
  // Both clocks move before the posts and phases run. At a scale of 0.5, a step of 0.02 adds 0.01
  // scaled and 0.02 unscaled seconds.
  unscaled_ = {seconds, unscaled_.time + seconds};
  scaled_ = {seconds * timeScale_, scaled_.time + seconds * timeScale_};
  RunPosts();
  for (Subject<>* phase : {&frameStart_, &update_, &resume_, &lateUpdate_, &endOfFrame_}) phase->OnNext();
}

void FrameLoop::StepFrames(int count) {
  for (int i = 0; i < count; ++i) Step();
}

// One second gives about 59.9999 frames, rounded up to 60.
void FrameLoop::StepSeconds(float seconds) { StepFrames(static_cast<int>(std::ceil((seconds - TimeTolerance) / StandardDelta))); }

void FrameLoop::RunPosts() {
  for (const Mailbox::Post& post : mailbox_->TakeAll()) {
    // Checked right before the call, so a post can still be silenced by an earlier one of the same
    // batch that ends its lifetime.
    if (post.token.IsAlive()) Contain(post.callback);
  }
}

void FrameLoop::RunInBackground(Lifetime& lifetime, std::function<void()> work, std::function<void()> done) const {
  workers_->Run([poster = MakePoster(lifetime), work = std::move(work), done = std::move(done)]() mutable {
    // Moving the work out destroys it, with all it captured, before `done` is posted.
    Contain(std::exchange(work, nullptr));
    poster.Post(std::move(done));
  });
}

void FrameLoop::WaitForBackground() { workers_->WaitUntilIdle(); }

Stream<> FrameLoop::After(int count) const {
  return Stream<>::Create([this, count](const Emitter<>& out) {
    // Subscribed in frame 10, a count of 3 is due in frame 13; a count of zero or less acts as 1.
    OnResume().Subscribe(out.Scope(), [this, out, due = FrameCount() + std::max(count, 1)] {
      if (FrameCount() < due) return;
      out.OnNext();
      out.OnCompleted();
    });
  });
}

Stream<> FrameLoop::Timer(float seconds, TimeMode mode) const { return Interval(seconds, mode).First(); }

Stream<> FrameLoop::Interval(float seconds, TimeMode mode) const {
  return Stream<>::Create([this, seconds, mode](const Emitter<>& out) {
    OnResume().Subscribe(out.Scope(), [=, this, first = FrameCount(), due = Time(mode) + seconds]() mutable {
      const double now = Time(mode);
      if (FrameCount() == first || now + TimeTolerance < due) return;
      // With a beat of 0.25 due at 0.25, a frame at 0.26 sets 0.5, but one at 0.9 sets 1.15.
      due = due + seconds > now ? due + seconds : now + seconds;  // Keeps the beat, but does not catch up after a long frame.
      out.OnNext();
    });
  });
}

Stream<> FrameLoop::Until(std::function<bool()> condition) const {
  return Stream<>::Create([this, condition = std::move(condition)](const Emitter<>& out) {
    if (condition()) {
      out.OnNext();
      out.OnCompleted();
      return;
    }
    OnResume().Subscribe(out.Scope(), [this, out, condition, first = FrameCount()] {
      if (FrameCount() == first || !condition()) return;
      out.OnNext();
      out.OnCompleted();
    });
  });
}

namespace Frames {

Stream<> EveryUpdate() { return FrameLoop::Current().OnUpdate(); }
Stream<> EveryLateUpdate() { return FrameLoop::Current().OnLateUpdate(); }
Stream<> EveryEndOfFrame() { return FrameLoop::Current().OnEndOfFrame(); }
Stream<> After(int count) { return FrameLoop::Current().After(count); }
Stream<> Timer(float seconds, TimeMode mode) { return FrameLoop::Current().Timer(seconds, mode); }
Stream<> Interval(float seconds, TimeMode mode) { return FrameLoop::Current().Interval(seconds, mode); }

}  // namespace Frames
}  // namespace Vorlan::inline Core
