#include "Domain/InGame/Model/Flow/Countdown.h"

#include "Domain/InGame/Model/Flow/InGameTime.h"

namespace Vorlan::Domain::InGame::Model {

void Countdown::Start() {
  coolTime_.SetValue(coolTime_.Value().Start());
  if (!IsRunning()) return;
  time_.OnUpdate().Subscribe(running_, [this] {
    const auto next = coolTime_.Value().Progress(time_.DeltaTime());
    if (!next.IsInCoolTime()) Stop();  // Before anyone hears of it, since a listener may start the next run.
    coolTime_.SetValue(next);
  });
}

}  // namespace Vorlan::Domain::InGame::Model
