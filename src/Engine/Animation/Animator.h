#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "Core/Reactive/Stream.h"
#include "Engine/Animation/Poser.h"
#include "Engine/Scene/Component.h"

namespace Vorlan::Engine {

/// Plays one of its named states at a time on its object and the objects below. Changes of state are instant. Disabled, it holds
/// its pose and its place; when its object is switched off and on again, it starts over from the `initial` state.
///
///     <Panel component="Animator" initial="Open">
///       <state name="Open" clip="PopIn" next="Idle"/>
///       <state name="Idle" duration="2" loop="true" y="0; 6; 0"/>
///       <state name="Close" clip="PopOut" trigger="Hide"/>
///     </Panel>
class Animator final : public Component, public ICueTarget {
 public:
  /// A clip, and the ways into and out of it.
  struct State {
    Clip clip;
    std::string next;               ///< Follows when the clip ends.
    std::string trigger;            ///< Enters this state.
    std::string when;               ///< Enters it while this flag is set, or with a leading "!" while it is not.
    std::vector<std::string> from;  ///< Limits `trigger` and `when` to these states.
    bool reset = false;             ///< First undoes what other states have changed.
    SourceLine where;

    static State Read(const Element& element);
  };

  /// Enters a state, `normalizedTime` of the way in, and shows that pose at once, even while disabled. An unknown state is
  /// logged as an error and changes nothing.
  void Play(std::string_view state, float normalizedTime = 0);
  /// Shows the state's pose `normalizedTime` of the way in while `posed` runs, and then puts back what that changed, the
  /// animator's own state and time untouched: for pictures made ahead of a moment that it has not reached, such as a stamp's
  /// first frames. An unknown state is logged as an error, and `posed` runs on the pose as it stands.
  void PoseFor(std::string_view state, float normalizedTime, const std::function<void()>& posed);
  /// Plays the state, and ends when it has finished or another has replaced it.
  Routine PlayToEnd(std::string state);
  /// Moves time on by hand, speed aside; triggers and flags take effect first.
  void Advance(float seconds);

  [[nodiscard]] bool HasState(std::string_view state) const { return FindState(state) != nullptr; }
  /// Empty before the first state.
  [[nodiscard]] std::string_view CurrentState() const { return current_ ? std::string_view(current_->clip.name) : ""; }
  /// The time in the current state in lengths of its clip. It goes on counting past 1.
  [[nodiscard]] float NormalizedTime() const;
  [[nodiscard]] float Duration() const { return current_ ? current_->clip.duration : 0; }
  [[nodiscard]] bool IsLooping() const { return current_ && current_->clip.loop; }
  /// Whether its object is active, so that it can play.
  [[nodiscard]] bool IsInitialized() const;

  [[nodiscard]] float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  /// A trigger stays set until a state takes it, which is in the next update at the earliest.
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger) { triggers_.erase(std::string(trigger)); }
  void SetBool(std::string_view flag, bool value);

  /// These carry the state's name.
  [[nodiscard]] Stream<std::string> OnStateEnter() const { return entered_; }
  [[nodiscard]] Stream<std::string> OnStateExit() const { return exited_; }
  /// When a state that does not loop reaches its end; before its exit, if it has a `next`.
  [[nodiscard]] Stream<std::string> OnStateFinish() const { return finished_; }
  [[nodiscard]] Stream<std::string> OnStateEnter(std::string state) const;
  [[nodiscard]] Stream<std::string> OnStateExit(std::string state) const;
  [[nodiscard]] Stream<ClipEvent> OnEvent(std::string name) const;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void PlayCue(std::string_view name, bool loop) override;
  void SetCueSpeed(float speed) override { SetSpeed(speed); }

  [[nodiscard]] const State* FindState(std::string_view name) const;
  [[nodiscard]] bool IsOpen(const State& state) const;
  /// These two answer false when a subscriber has chosen another state meanwhile.
  bool Enter(const State& state, float normalizedTime);
  bool Arrive(const Playhead::Stop& stop);

  Records<State> states_{this, "state"};
  Field<std::string> initial_{this, "initial"};
  Field<float> speed_{this, "playSpeed", 1};
  Field<bool> unscaled_{this, "unscaledTime"};

  const State* current_ = nullptr;
  Playhead playhead_;
  Poser poser_;
  std::set<std::string> triggers_;
  std::set<std::string> flags_;
  std::uint64_t plays_ = 0;
  bool startsOver_ = true;
  Subject<std::string> entered_;
  Subject<std::string> exited_;
  Subject<std::string> finished_;
  Subject<ClipEvent> events_;
};

}  // namespace Vorlan::Engine
