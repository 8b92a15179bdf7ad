/*
 * Moves a playhead along one clip and turns what it passes into poses, signals and cues. Update
 * walks from stop to stop, and Arrive poses the objects at each before it signals, cues or ends.
 * Play, Stop and SetTime replace the playhead and raise `jumps_`, which tells a running Update to
 * give up.
 */
#include "Engine/Animation/SequencePlayer.h"

#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Engine {

VORLAN_COMPONENT(SequencePlayer);

const Clip& SequencePlayer::Sequence() const {
  static const Clip empty;
  return sequences_->empty() ? empty : sequences_->back();
}

void SequencePlayer::OnEnable() {
  if (autoplay_) Play();
}

// Only its own switch stops it. Nobody waits for an ending while it is destroyed, and an ancestor's switch only holds it.
void SequencePlayer::OnDisable() {
  if (!Object().ActiveSelf()) Stop();
}

void SequencePlayer::Play() {
  if (std::exchange(playing_, true)) return;
  SetTime(Time());
  Evaluate();
}

void SequencePlayer::Stop() {
  if (!std::exchange(playing_, false)) return;
  // The state is reset before subscribers hear of it, so one that calls Play in answer starts from
  // time 0.
  SetTime(0);
  cued_.clear();
  stopped_.OnNext();
}

void SequencePlayer::SetTime(float seconds) {
  playhead_ = Playhead(Sequence(), Sequence().loop, seconds);
  ++jumps_;
}

void SequencePlayer::Evaluate() {
  poser_.Bind(Sequence(), Object());
  poser_.Pose(Time());
}

void SequencePlayer::SetSpeed(float speed) {
  speed_ = speed;
  for (const auto& target : cued_) {
    if (target) target->SetCueSpeed(speed);
  }
}

void SequencePlayer::Update() {
  if (!playing_ || speed_ <= 0) return;
  const std::uint64_t jumps = jumps_;
  float seconds = Loop().DeltaTime() * speed_;
  while (const auto stop = playhead_.Advance(seconds)) {
    Arrive(*stop);
    // A subscriber may have stopped or moved the sequence. Going on would spend this frame's time
    // on the new playhead and, after Stop, pose time 0 over the final pose.
    if (jumps_ != jumps) return;
  }
  poser_.Pose(Time());
}

void SequencePlayer::Arrive(const Playhead::Stop& stop) {
  poser_.Pose(Time());
  if (!stop.mark) {
    if (playhead_.HasEnded()) Stop();
  } else if (!stop.mark->cue) {
    signals_.OnNext(stop.mark->event);
  } else if (ICueTarget* target = Poser::Start(*stop.mark->cue, Object())) {
    target->SetCueSpeed(speed_);
    if (std::ranges::count(cued_, Handle(target)) == 0) cued_.emplace_back(target);
  }
}

Stream<ClipEvent> SequencePlayer::OnSignal(std::string name) const {
  return signals_.Where([name = std::move(name)](const ClipEvent& event) { return event.name == name; });
}

}  // namespace Vorlan::Engine
