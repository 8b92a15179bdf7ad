/*
 * Runs a small state machine over clips. Each update lets in the first state that a trigger or
 * flag opens, then moves the playhead from stop to stop, posing the objects, firing events and
 * cues, and following `next` at a clip's end. Subscribers are called in the middle of this work
 * and may play another state themselves. For that, `plays_` rises with each entry of a state and
 * when the object is switched off, and a method that has called out compares it before it goes on.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Engine {
namespace {

/// An empty state counts as this long, so that its normalised time passes 1 with the first frame.
constexpr float MinDuration = 1e-4f;

Stream<std::string> Only(const Stream<std::string>& names, std::string wanted) {
  return names.Where([wanted = std::move(wanted)](const std::string& name) { return name == wanted; });
}

}  // namespace

VORLAN_COMPONENT(Animator);

Animator::State Animator::State::Read(const Element& element) {
  if (!element.Find("name")) element.where.Fail("a state needs a name");
  // The listed attributes belong to the state; without the list the clip reader would take each of
  // them for an animated property.
  return {Clip::Read(element, {"next", "trigger", "when", "from", "reset"}),
          element.Get<std::string>("next", {}),
          element.Get<std::string>("trigger", {}),
          element.Get<std::string>("when", {}),
          element.Get<std::vector<std::string>>("from", {}),
          element.Get("reset", false),
          element.where};
}

void Animator::Awake() {
  // Checked before play starts, so that a misspelt `next` or `from` is reported at the state's own
  // place in the template.
  for (const State& state : states_) {
    const auto require = [&](const std::string& name) {
      if (!name.empty() && !HasState(name)) state.where.Fail(fmt::format("there is no state \"{}\"", name));
    };
    require(state.next);
    std::ranges::for_each(state.from, require);
  }
}

void Animator::OnEnable() {
  // Enter clears this flag as well, so a state played while the component was still disabled is
  // not replaced by the initial one here.
  if (!std::exchange(startsOver_, false)) return;
  current_ = nullptr;
  playhead_ = {};
  if (!initial_->empty()) Play(*initial_);
}

void Animator::OnDisable() {
  // With the object still active, just the component was disabled, and it keeps its state, time
  // and triggers.
  if (Object().ActiveInHierarchy()) return;
  startsOver_ = true;
  triggers_.clear();
  // Ends a waiting PlayToEnd, and stops an Advance in which a subscriber has switched the object
  // off.
  ++plays_;
}

void Animator::Update() { Advance(Loop().DeltaTime(unscaled_ ? TimeMode::Unscaled : TimeMode::Scaled) * speed_); }

bool Animator::IsInitialized() const { return Object().ActiveInHierarchy(); }

// The last of a name holds, so that a template can replace a state of the widget it includes.
const Animator::State* Animator::FindState(std::string_view name) const {
  const auto found =
      std::find_if(states_->rbegin(), states_->rend(), [name](const State& state) { return state.clip.name == name; });
  return found == states_->rend() ? nullptr : &*found;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  if (const State* found = FindState(state)) {
    Enter(*found, normalizedTime);
  } else {
    Log::Error("The animator of {} has no state \"{}\".", Object().Path(), state);
  }
}

void Animator::PoseFor(std::string_view state, float normalizedTime, const std::function<void()>& posed) {
  const State* found = FindState(state);
  if (!found) {
    Log::Error("The animator of {} has no state \"{}\".", Object().Path(), state);
    posed();
    return;
  }
  // From the resting values, not from the pose that the animator's own state has left, which may scale or move the same.
  poser_.Rehearse(found->clip, Object(), normalizedTime * found->clip.duration, posed);
}

Routine Animator::PlayToEnd(std::string state) {
  SetEnabled(true);
  Play(state);
  const Handle<Animator> self(this);
  // Read after Play, so it stands for this very entry. A replay of the same state raises the count
  // and ends the wait, and an unknown state ends it at once, as it never becomes the current one.
  const std::uint64_t play = plays_;
  while (self && plays_ == play && CurrentState() == state && !playhead_.HasEnded()) co_await Next(Loop().After());
}

void Animator::PlayCue(std::string_view name, bool) {
  SetEnabled(true);
  Play(name.empty() ? std::string_view(*initial_) : name);
}

bool Animator::Enter(const State& state, float normalizedTime) {
  const std::uint64_t play = ++plays_;
  const State* left = std::exchange(current_, &state);
  // A state cut off by switching the object off belongs to an earlier run, so its exit is not
  // published.
  const bool wasPlaying = left && !startsOver_;
  startsOver_ = false;
  playhead_ = Playhead(state.clip, state.clip.loop, normalizedTime * state.clip.duration);
  if (state.reset) poser_.Reset();
  poser_.Bind(state.clip, Object());
  poser_.Pose(playhead_.Time());
  if (wasPlaying) exited_.OnNext(left->clip.name);
  // A subscriber to the exit may have entered another state; announcing this one now would report
  // it after its successor.
  if (plays_ == play) entered_.OnNext(state.clip.name);
  return plays_ == play;
}

bool Animator::IsOpen(const State& state) const {
  if (!state.from.empty() && std::ranges::count(state.from, CurrentState()) == 0) return false;
  if (!state.trigger.empty() && !triggers_.contains(state.trigger)) return false;
  // A state with neither trigger nor flag is reached through Play or a `next` alone.
  if (state.when.empty()) return !state.trigger.empty();
  const bool negated = state.when.starts_with('!');
  // A state held open by its flag alone must not reopen while it is current, or it would restart
  // with every update. With "!Armed" and the flag Armed unset, `contains` is false and `negated`
  // true, so the state is open.
  return (&state != current_ || !state.trigger.empty()) && flags_.contains(state.when.substr(negated ? 1 : 0)) != negated;
}

void Animator::Advance(float seconds) {
  if (const auto open = std::ranges::find_if(*states_, [this](const State& state) { return IsOpen(state); });
      open != states_.end()) {
    // Taken before Enter, so that a subscriber can set the same trigger again without losing it.
    // Other triggers wait for a later update.
    triggers_.erase(open->trigger);
    if (!Enter(*open, 0)) return;
  }
  // A finished state lets go of its objects; a frozen one meets no marks.
  if (!current_ || seconds <= 0) return;
  const bool hadEnded = playhead_.HasEnded();
  // The playhead takes what it uses out of `seconds`. If 0.7 seconds meet a state of 0.5 with a
  // `next`, the first stop uses 0.5 and the next state receives the remaining 0.2.
  while (const auto stop = playhead_.Advance(seconds)) {
    if (!Arrive(*stop)) return;
  }
  if (!hadEnded && !playhead_.HasEnded()) poser_.Pose(playhead_.Time());
}

bool Animator::Arrive(const Playhead::Stop& stop) {
  const std::uint64_t play = plays_;
  const State& state = *current_;
  poser_.Pose(playhead_.Time());
  if (stop.mark && stop.mark->cue) {
    Poser::Start(*stop.mark->cue, Object());
  } else if (stop.mark) {
    events_.OnNext(stop.mark->event);
  } else if (!state.clip.loop) {
    finished_.OnNext(state.clip.name);
  }
  // The cue or a subscriber has changed the state, so this stop no longer decides what follows.
  if (plays_ != play) return false;
  const State* next = stop.mark || state.next.empty() ? nullptr : FindState(state.next);
  // An empty state ends the frame's work, so that a ring of them cannot spin.
  return !next || (Enter(*next, 0) && next->clip.duration > MinDuration);
}

// Three seconds into a loop of two give 1.5, since the elapsed time does not wrap.
float Animator::NormalizedTime() const { return playhead_.Elapsed() / std::max(Duration(), MinDuration); }

void Animator::SetTrigger(std::string_view trigger) {
  if (std::ranges::count(*states_, trigger, &State::trigger) == 0) {
    Log::Error("The animator of {} has no trigger \"{}\".", Object().Path(), trigger);
  }
  triggers_.emplace(trigger);
}

void Animator::SetBool(std::string_view flag, bool value) {
  if (value) {
    flags_.emplace(flag);
  } else {
    flags_.erase(std::string(flag));
  }
}

Stream<std::string> Animator::OnStateEnter(std::string state) const { return Only(entered_, std::move(state)); }

Stream<std::string> Animator::OnStateExit(std::string state) const { return Only(exited_, std::move(state)); }

Stream<ClipEvent> Animator::OnEvent(std::string name) const {
  return events_.Where([name = std::move(name)](const ClipEvent& event) { return event.name == name; });
}

}  // namespace Vorlan::Engine
