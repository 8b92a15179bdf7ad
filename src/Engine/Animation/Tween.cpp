/*
 * Moves values, counters and sequences along with the updates of a frame loop. The subscription
 * made in `Progress` shares ownership of the state, while a `Tween` handle refers to it weakly. An
 * update goes through `Tick` to `Seek`, which turns the elapsed time into a loop number and a time
 * within that loop, and on to `Show`, which calls `apply` and seeks the steps of a sequence in
 * turn. A step is driven by its sequence, since `Adopt` ends its own subscription.
 */
#include "Engine/Animation/Tween.h"

#include <algorithm>
#include <limits>

#include "Core/Math.h"

namespace Vorlan::Engine {
namespace {

/// Frame lengths add up inexactly; a tween must not last a frame longer for that.
constexpr double Slack = 1e-5;

}  // namespace

struct Tween::State {
  struct Step {
    std::shared_ptr<State> tween;
    double start;
    std::optional<double> shown;  ///< The time it was last put at in this loop.
  };

  [[nodiscard]] bool IsAlive() const { return !killed && lifetime.IsAlive() && owner.IsAlive(); }
  [[nodiscard]] double Length() const { return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration * loops; }

  void Kill() {
    killed = true;
    ticking.Dispose();
  }

  void Tick() {
    if (!IsAlive()) return Kill();
    if (paused) return;
    elapsed += loop->DeltaTime(timeMode);
    if (!Contain([this] { elapsed + Slack >= Length() ? Finish() : Seek(elapsed); })) Kill();
  }

  void Finish() {
    Seek(Length());
    if (!IsAlive()) return;
    // Killed before the callback runs, which thus finds the tween inactive and cannot restart it.
    Kill();
    if (onComplete) onComplete();
  }

  void Seek(double time) {
    // Nothing is shown during the first delay. After `Restart`, `begun` stays set, so the first
    // value is held through the delay and `begin` is not called again.
    if (time < delay && !begun) return;
    if (!std::exchange(begun, true) && begin) begin();
    const double played = std::max(time - delay, 0.0);
    // At the end the last loop is kept, at its full length. With 3 loops of 2 seconds and no
    // delay, 4.5 seconds is loop 2 at 0.5, and 6 seconds is loop 2 at 2; dividing would give loop
    // 3 at 0. A zero duration takes this way too, and is never divided by.
    const bool over = time >= Length() || duration <= 0;
    const std::int64_t reached = over ? std::max(loops, 1) - 1 : TruncateToInt<std::int64_t>(played / duration);
    // The loop being left is first shown at its end, so that steps due since the last update still
    // run. Restart then takes the steps back to play them again, while Yoyo returns through them.
    if (reached > lap) {
      Show(duration);
      if (mode == LoopMode::Restart) RewindSteps(-1);
    }
    lap = reached;
    Show(over ? duration : played - static_cast<double>(lap) * duration);
  }

  /// Shows the moment `time` of the present loop.
  void Show(double time) {
    if (!IsAlive()) return;
    if (mode == LoopMode::Yoyo && lap % 2 == 1) time = duration - time;
    if (apply) apply(Eased(ease, duration > 0 ? static_cast<float>(time / duration) : 1));
    RewindSteps(time);
    // By index, since a callback may append.
    for (std::size_t index = 0; index < steps.size() && IsAlive() && steps[index].start <= time + Slack; ++index) {
      const auto tween = steps[index].tween;
      const double local = time - steps[index].start;
      const bool ends = local + Slack >= tween->Length();
      const double moment = ends ? tween->Length() : local;
      // A finished step keeps the same `moment`, its exact length, so later updates neither write
      // its last value again nor repeat its callback.
      if (std::exchange(steps[index].shown, moment) == moment || !tween->IsAlive()) continue;
      tween->Seek(moment);
      if (ends && tween->onComplete && tween->IsAlive()) tween->onComplete();
    }
  }

  /// Takes back the steps that start after `time`, the latest first.
  void RewindSteps(double time) {
    // With the latest first, the earliest step writes last: after moves from 0 to 5 and from 5 to
    // 9, going back sets 5 and then 0.
    for (auto step = steps.rbegin(); step != steps.rend() && step->start > time + Slack; ++step) {
      if (std::exchange(step->shown, std::nullopt) && step->tween->apply) step->tween->Seek(0);
    }
  }

  void Adopt(const Tween& handle, double start) {
    const auto tween = handle.state_.lock();
    if (!tween) return;
    if (tween->loops < 0 || tween.get() == this) Fail("A sequence cannot hold an endless tween or itself.");
    tween->ticking.Dispose();
    steps.push_back({tween, start});
    // The step's length includes its delay and loops as they are now. Joining 3 seconds to a step
    // of 2 that starts at 0 makes the sequence last 3.
    duration = std::max(duration, start + tween->Length());
  }

  double duration = 0;
  double delay = 0;
  Ease ease = DefaultEase;
  int loops = 1;
  LoopMode mode = LoopMode::Restart;
  TimeMode timeMode = TimeMode::Scaled;
  std::function<void()> begin;
  std::function<void(float)> apply;
  std::function<void()> onComplete;
  // Sorted by `start`, as `Append` adds at the end so far and `Join` at the last start. `Show` and
  // `RewindSteps` rely on it to stop early.
  std::vector<Step> steps;
  const FrameLoop* loop = nullptr;  ///< None for a sequence's callback, which has no time of its own.

  double elapsed = 0;
  std::int64_t lap = 0;
  bool begun = false;
  bool paused = false;
  bool killed = false;
  Lifetime::Token lifetime;
  Lifetime::Token owner;
  Subscription ticking;
};

template <class Change>
Tween Tween::With(Change change) const {
  if (const auto state = state_.lock(); state && state->IsAlive()) change(*state);
  return *this;
}

Tween Tween::Progress(const FrameLoop& loop, Lifetime& lifetime, float seconds, std::function<void()> begin,
                      std::function<void(float)> apply, Lifetime* owner) {
  const auto state = std::make_shared<State>();
  state->loop = &loop;
  state->duration = seconds > 0 ? seconds : 0;
  state->begin = std::move(begin);
  state->apply = std::move(apply);
  state->lifetime = lifetime.Watch();
  state->owner = (owner ? *owner : lifetime).Watch();
  // `Tick` may dispose of the subscription, and so of this callback's share in the state; the
  // extra copy holds the state until `Tick` returns.
  state->ticking = loop.OnUpdate().Subscribe(lifetime, [state] { std::shared_ptr(state)->Tick(); });
  return Tween(state);
}

Tween Tween::Value(const FrameLoop& loop, Lifetime& lifetime, float from, float to, float seconds,
                   std::function<void(float)> apply) {
  return Progress(loop, lifetime, seconds, {}, [=, apply = std::move(apply)](float t) { apply(std::lerp(from, to, t)); });
}

Tween Tween::Count(const FrameLoop& loop, Lifetime& lifetime, std::int64_t from, std::int64_t to, float seconds,
                   std::function<void(std::int64_t)> apply) {
  return Progress(loop, lifetime, seconds, {}, [=, apply = std::move(apply)](float t) {
    apply(t == 1 ? to : RoundToInt<std::int64_t>(std::lerp(static_cast<double>(from), static_cast<double>(to), double{t})));
  });
}

Tween Tween::Sequence(const FrameLoop& loop, Lifetime& lifetime) { return Progress(loop, lifetime, 0, {}, {}); }

Tween Tween::SetEase(Ease ease) const {
  return With([=](State& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return With([=](State& state) { state.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
  return With([=](State& state) {
    state.loops = count == 0 ? 1 : count;
    state.mode = mode;
  });
}

Tween Tween::SetTimeMode(TimeMode mode) const {
  return With([=](State& state) { state.timeMode = mode; });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  return With([&](State& state) { state.onComplete = std::move(callback); });
}

Tween Tween::Append(const Tween& tween) const {
  return With([&](State& state) { state.Adopt(tween, state.duration); });
}

Tween Tween::Join(const Tween& tween) const {
  // An interval adds no step, so a join after it still starts with the last step, not after the
  // pause.
  return With([&](State& state) { state.Adopt(tween, state.steps.empty() ? 0 : state.steps.back().start); });
}

Tween Tween::AppendInterval(float seconds) const {
  return With([=](State& state) { state.duration += std::max(seconds, 0.0f); });
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
  return With([&](State& state) {
    const auto step =
        std::make_shared<State>(State{.onComplete = std::move(callback), .lifetime = state.lifetime, .owner = state.owner});
    state.Adopt(Tween(step), state.duration);
  });
}

bool Tween::IsActive() const {
  const auto state = state_.lock();
  return state && state->IsAlive();
}

bool Tween::IsPlaying() const { return IsActive() && !state_.lock()->paused; }

void Tween::Pause() const {
  With([](State& state) { state.paused = true; });
}

void Tween::Resume() const {
  With([](State& state) { state.paused = false; });
}

void Tween::Restart() const {
  With([](State& state) {
    state.paused = false;
    state.elapsed = 0;
    // -1 lies before every start, so all the steps shown are taken back. `Seek` is left out until
    // the tween has begun, or it could call `begin` early.
    state.RewindSteps(-1);
    if (state.begun) state.Seek(0);
  });
}

void Tween::Kill() const {
  With([](State& state) { state.Kill(); });
}

void Tween::Complete() const {
  With([](State& state) {
    if (state.loops < 0) state.loops = 1;
    state.Finish();
  });
}

Routine Tween::Wait() const {
  const auto state = state_.lock();
  const FrameLoop* loop = state && state->IsAlive() ? state->loop : nullptr;
  // The waiter holds no share of the state, which lives as long as its lifetime says.
  return [](Tween tween, const FrameLoop* loop) -> Routine {
    // Both values come as parameters, which are copied into the coroutine's frame; captures would
    // be gone with the lambda when the statement ends.
    if (loop) co_await Next(loop->Until([tween] { return !tween.IsActive(); }));
  }(*this, loop);
}

}  // namespace Vorlan::Engine
