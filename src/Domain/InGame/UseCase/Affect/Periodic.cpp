#include "Domain/InGame/UseCase/Affect/Periodic.h"

#include <memory>
#include <utility>

namespace Vorlan::Domain::InGame::UseCase {
namespace {

/// Sums the ticks as an ailment's own clock does. Differences of the battle's time round otherwise, and would lose the beat that
/// falls on the ailment's last tick.
class Metronome {
 public:
  Metronome(Periodic periodic, const IInGameTime& time)
      : periodic_(std::move(periodic)), time_(time), seenTime_(time.Time()), due_(periodic_.Interval.Seconds()) {}

  void Tick() {
    if (!IsDue()) return;
    if (periodic_.IsHeld()) {
      due_ += time_.DeltaTime();
    } else {
      Beat();
    }
  }

  void Stop() {
    if (IsDue()) Beat();
  }

 private:
  [[nodiscard]] bool IsDue() {
    if (std::exchange(seenTime_, time_.Time()) != time_.Time()) elapsed_ += time_.DeltaTime();
    return elapsed_ >= due_;
  }

  void Beat() {
    due_ += periodic_.Interval.Seconds();  // First, since a lethal beat stops the metronome.
    periodic_.Beat();
  }

  Periodic periodic_;
  const IInGameTime& time_;
  float seenTime_;
  float elapsed_ = 0;
  float due_;
};

}  // namespace

Subscription Periodic::Run(const IInGameTime& time, Stream<> stop, Lifetime& lifetime) && {
  const auto metronome = std::make_shared<Metronome>(std::move(*this), time);
  return time.OnUpdate()
      .TakeUntil(std::move(stop))
      .Subscribe(lifetime, [metronome] { metronome->Tick(); }, [metronome] { metronome->Stop(); });
}

}  // namespace Vorlan::Domain::InGame::UseCase
