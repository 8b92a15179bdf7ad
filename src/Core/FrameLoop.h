#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "Core/Reactive/Stream.h"

namespace Vorlan::inline Core {

class ThreadPool;

/// Which seconds a wait counts: those that follow the loop's time scale, or real ones.
enum class TimeMode { Scaled, Unscaled };

/// The main thread's clock and heartbeat, in seconds. It reads no real clock: the window steps it, or a test by hand.
///
/// A step runs these phases in order: posts from other threads, `OnFrameStart`, `OnUpdate`, `OnResume` (routines and timers),
/// `OnLateUpdate`, `OnEndOfFrame`. Whatever waits on it is handed it; the host and tests own it.
class FrameLoop {
  struct Mailbox;

 public:
  static constexpr float StandardDelta = 1.0F / 60;

  /// Lets any thread run callbacks on the main thread, at the start of the next frame, for as long as a lifetime lasts.
  class Poster {
   public:
    void Post(std::function<void()> callback) const;

   private:
    friend FrameLoop;
    Poster(std::shared_ptr<Mailbox> mailbox, Lifetime::Token token) : mailbox_(std::move(mailbox)), token_(std::move(token)) {}

    std::shared_ptr<Mailbox> mailbox_;
    Lifetime::Token token_;
  };

  FrameLoop();
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;
  ~FrameLoop();

  /// The newest loop that exists; fails if there is none.
  static FrameLoop& Current();

  /// Runs one frame that lasted `seconds` of real time.
  void Step(float seconds = StandardDelta);

  /// Runs `count` frames of the standard length.
  void StepFrames(int count);

  /// Runs frames of the standard length until `seconds` have passed.
  void StepSeconds(float seconds);

  [[nodiscard]] Stream<> OnFrameStart() const { return frameStart_; }
  [[nodiscard]] Stream<> OnUpdate() const { return update_; }
  [[nodiscard]] Stream<> OnResume() const { return resume_; }
  [[nodiscard]] Stream<> OnLateUpdate() const { return lateUpdate_; }
  [[nodiscard]] Stream<> OnEndOfFrame() const { return endOfFrame_; }

  [[nodiscard]] std::int64_t FrameCount() const { return frameCount_; }
  [[nodiscard]] float DeltaTime(TimeMode mode = TimeMode::Scaled) const { return ClockOf(mode).delta; }
  [[nodiscard]] double Time(TimeMode mode = TimeMode::Scaled) const { return ClockOf(mode).time; }
  [[nodiscard]] float UnscaledDeltaTime() const { return unscaled_.delta; }
  [[nodiscard]] double UnscaledTime() const { return unscaled_.time; }
  [[nodiscard]] float TimeScale() const { return timeScale_; }

  /// Takes effect with the next frame.
  void SetTimeScale(float scale) { timeScale_ = scale; }

  /// One event, `count` frames from now. This and the other waits count from the subscription and never end in its frame.
  [[nodiscard]] Stream<> After(int count = 1) const;

  /// One event, in the first frame by which `seconds` have passed.
  [[nodiscard]] Stream<> Timer(float seconds, TimeMode mode = TimeMode::Scaled) const;

  /// An event every `seconds`, at most one a frame.
  [[nodiscard]] Stream<> Interval(float seconds, TimeMode mode = TimeMode::Scaled) const;

  /// One event as soon as `condition` holds: at once, or else in the first frame in which it does.
  [[nodiscard]] Stream<> Until(std::function<bool()> condition) const;

  /// The value of `read` at once, and again in each frame in which it has changed.
  template <class Read>
  [[nodiscard]] auto EveryValueChanged(Read read) const {
    return Stream<>::Return().Merge(OnUpdate()).Select(std::move(read)).DistinctUntilChanged();
  }

  /// Each value of `source`, and its completion, `count` frames late.
  template <class T>
  [[nodiscard]] Stream<T> Delay(Stream<T> source, int count = 1) const {
    return Stream<T>::Create([this, source = std::move(source), count](const Emitter<T>& out) {
      source.Subscribe(
          out.Scope(),
          [this, out, count](const T& value) { After(count).Subscribe(out.Scope(), [out, value] { out.OnNext(value); }); },
          [this, out, count] { After(count).Subscribe(out.Scope(), [out] { out.OnCompleted(); }); });
    });
  }

  /// The latest value of `source`, once `count` frames have passed without a newer one, or when `source` completes.
  template <class T>
  [[nodiscard]] Stream<T> Throttle(Stream<T> source, int count = 1) const {
    struct Pending {
      std::optional<T> value;
      Subscription timer;
    };
    return Stream<T>::Create([this, source = std::move(source), count](const Emitter<T>& out) {
      const auto pending = std::make_shared<Pending>();
      const auto flush = [out, pending] {
        if (const auto value = std::exchange(pending->value, std::nullopt)) out.OnNext(*value);
      };
      source.Subscribe(
          out.Scope(),
          [this, out, pending, flush, count](const T& value) {
            pending->value = value;
            pending->timer.Dispose();
            pending->timer = After(count).Subscribe(out.Scope(), flush);
          },
          [out, flush] {
            flush();
            out.OnCompleted();
          });
    });
  }

  /// A value of `source`, then none for `seconds`.
  template <class T>
  [[nodiscard]] Stream<T> ThrottleFirst(const Stream<T>& source, float seconds, TimeMode mode = TimeMode::Scaled) const {
    return source.Where([this, seconds, mode, openAt = 0.0]() mutable {
      const double now = Time(mode);
      if (now < openAt) return false;
      openAt = now + seconds;
      return true;
    });
  }

  [[nodiscard]] Poster MakePoster(Lifetime& lifetime) const { return {mailbox_, lifetime.Watch()}; }

  /// Runs `work` on a worker thread and then `done` on the main thread, unless `lifetime` has ended by then. `work` may outlast
  /// the lifetime, so it must own what it touches. If it throws, the error is logged and `done` runs all the same.
  void RunInBackground(Lifetime& lifetime, std::function<void()> work, std::function<void()> done) const;

  /// Blocks until the background work has finished, so that a simulated run does not depend on the machine's speed.
  void WaitForBackground();

 private:
  struct Clock {
    float delta = 0;
    double time = 0;
  };

  [[nodiscard]] const Clock& ClockOf(TimeMode mode) const { return mode == TimeMode::Scaled ? scaled_ : unscaled_; }
  void RunPosts();

  std::int64_t frameCount_ = 0;
  float timeScale_ = 1;
  Clock scaled_;
  Clock unscaled_;
  Subject<> frameStart_;
  Subject<> update_;
  Subject<> resume_;
  Subject<> lateUpdate_;
  Subject<> endOfFrame_;
  std::shared_ptr<Mailbox> mailbox_;
  std::unique_ptr<ThreadPool> workers_;
};

/// The same waits on the current frame loop, for code that has not been handed its loop.
namespace Frames {

[[nodiscard]] Stream<> EveryUpdate();
[[nodiscard]] Stream<> EveryLateUpdate();
[[nodiscard]] Stream<> EveryEndOfFrame();
[[nodiscard]] Stream<> After(int count = 1);
[[nodiscard]] Stream<> Timer(float seconds, TimeMode mode = TimeMode::Scaled);
[[nodiscard]] Stream<> Interval(float seconds, TimeMode mode = TimeMode::Scaled);

template <class Read>
[[nodiscard]] auto EveryValueChanged(Read read) {
  return FrameLoop::Current().EveryValueChanged(std::move(read));
}

template <class T>
[[nodiscard]] Stream<T> Delay(Stream<T> source, int count = 1) {
  return FrameLoop::Current().Delay(std::move(source), count);
}

template <class T>
[[nodiscard]] Stream<T> Throttle(Stream<T> source, int count = 1) {
  return FrameLoop::Current().Throttle(std::move(source), count);
}

template <class T>
[[nodiscard]] Stream<T> ThrottleFirst(const Stream<T>& source, float seconds, TimeMode mode = TimeMode::Scaled) {
  return FrameLoop::Current().ThrottleFirst(source, seconds, mode);
}

}  // namespace Frames
}  // namespace Vorlan::inline Core
