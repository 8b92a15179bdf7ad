#pragma once

#include <string>
#include <vector>

#include "Core/Reactive/Stream.h"
#include "Engine/Animation/Poser.h"
#include "Engine/Scene/Component.h"

namespace Vorlan::Engine {

/// Plays one clip that directs the objects below it, such as a cut-in: it moves them, starts their figures, animators and
/// particles, and signals its moments to code.
///
///     <SequencePlayer>
///       <sequence duration="1.6">
///         <track target="Hero" x="0: -4; 0.3: 0 out-cubic"/>
///         <cue at="0.3" target="Hero" play="skill_R"/>
///         <event at="1.1" name="ExecuteAttack"/>
///       </sequence>
///     </SequencePlayer>
class SequencePlayer final : public Component {
 public:
  /// Plays on from `Time`.
  void Play();
  /// Goes back to time 0 and leaves the objects as they are. It also happens at the end, and when the object is switched off.
  void Stop();
  [[nodiscard]] bool IsPlaying() const { return playing_; }

  [[nodiscard]] float Duration() const { return Sequence().duration; }
  [[nodiscard]] float Time() const { return playhead_.Time(); }
  /// Jumps, without the signals and cues on the way.
  void SetTime(float seconds);
  /// Shows the pose at `Time`.
  void Evaluate();

  [[nodiscard]] float Speed() const { return speed_; }
  /// Also governs what the sequence has cued.
  void SetSpeed(float speed);

  [[nodiscard]] Stream<ClipEvent> OnSignal(std::string name) const;
  /// Once for each play, whether it ended or was stopped.
  [[nodiscard]] Stream<> OnStopped() const { return stopped_; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  [[nodiscard]] const Clip& Sequence() const;
  void Arrive(const Playhead::Stop& stop);

  Records<Clip> sequences_{this, "sequence"};
  Field<bool> autoplay_{this, "autoplay"};

  Playhead playhead_;
  Poser poser_;
  std::vector<Handle<ICueTarget>> cued_;
  float speed_ = 1;
  std::uint64_t jumps_ = 0;
  bool playing_ = false;
  Subject<ClipEvent> signals_;
  Subject<> stopped_;
};

}  // namespace Vorlan::Engine
