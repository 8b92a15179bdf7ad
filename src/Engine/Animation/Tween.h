#pragma once

#include <functional>
#include <memory>

#include "Core/Routine.h"
#include "Engine/Animation/Ease.h"

namespace Vorlan::Engine {

enum class LoopMode { Restart, Yoyo };

/// Refers to a change over time that a frame loop runs, from the next update until it completes, is killed or its lifetime
/// ends. After that, and for a default-constructed one, every call does nothing. Tweens.h has those that move scene objects,
/// on the loop of the object's stage.
///
///     count_ = Tween::Count(Loop(), lifetime_, before, after, 0.5f, show);
///     fade_.Kill();
///     fade_ = Tweens::Fade(lifetime_, *group_, 0.3f, 1).SetEase(Ease::OutCubic).SetLoops(Tween::Forever, LoopMode::Yoyo);
class Tween {
 public:
  static constexpr int Forever = -1;
  static constexpr Ease DefaultEase = Ease::OutQuad;

  Tween() = default;

  /// Calls `apply` with the values from `from` to `to`, on the updates of `loop`.
  static Tween Value(const FrameLoop& loop, Lifetime& lifetime, float from, float to, float seconds,
                     std::function<void(float)> apply);
  /// The same in whole numbers, for counters; exact at both ends.
  static Tween Count(const FrameLoop& loop, Lifetime& lifetime, std::int64_t from, std::int64_t to, float seconds,
                     std::function<void(std::int64_t)> apply);
  /// Calls `begin` once when the delay is over, the moment to read a starting value, then `apply` with the eased progress.
  /// It is killed when `owner`, if given, ends: the lifetime of what it changes.
  static Tween Progress(const FrameLoop& loop, Lifetime& lifetime, float seconds, std::function<void()> begin,
                        std::function<void(float)> apply, Lifetime* owner = nullptr);
  /// An empty sequence, to be filled before the next update.
  static Tween Sequence(const FrameLoop& loop, Lifetime& lifetime);

  Tween SetEase(Ease ease) const;
  /// Waits once, before the first loop.
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
  Tween SetTimeMode(TimeMode mode) const;
  /// Runs after the last value; not when the tween is killed.
  Tween OnComplete(std::function<void()> callback) const;

  /// A sequence takes over a new tween, to start at its end so far (`Append`) or with the one appended last (`Join`).
  Tween Append(const Tween& tween) const;
  Tween Join(const Tween& tween) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(std::function<void()> callback) const;

  [[nodiscard]] bool IsActive() const;
  [[nodiscard]] bool IsPlaying() const;
  void Pause() const;
  void Resume() const;
  /// Goes back to the first value and plays from there.
  void Restart() const;
  /// Stops where it is.
  void Kill() const;
  /// Jumps to the end and completes; an endless tween ends after one loop.
  void Complete() const;
  /// Ends when the tween does, for whatever reason.
  [[nodiscard]] Routine Wait() const;

 private:
  struct State;

  explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}
  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<State> state_;
};

}  // namespace Vorlan::Engine
