#pragma once

#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"

namespace Vorlan::Presentation::BattleReward::View {

/// The minutes and the seconds of a time, without its hours.
[[nodiscard]] std::string ClockText(int seconds);

/// A pop-up of the result that stays until the player confirms it. It is hidden otherwise.
class ResultPopup : public Engine::Component {
 protected:
  Routine PlayUntilConfirmed();

 private:
  Engine::Ref<Engine::Button> confirmButton_{this, "confirmButton"};
};

/// The best time so far, with the rank that it earns for automatic laps.
class NewRecordEffect final : public ResultPopup {
 public:
  /// `rank` counts from 0.
  Routine PlayAsync(int seconds, int rank);

 private:
  Engine::Ref<Engine::Label> record_{this, "record"};
  Engine::RefList<Engine::SceneObject> ranks_{this, "ranks"};
};

class PlayerRankUpEffect final : public ResultPopup {
 public:
  Routine PlayAsync(int prevRank, int newRank, int prevStamina, int newStamina);

 private:
  /// In the order of those arguments.
  Engine::RefList<Engine::Label> numbers_{this, "numbers"};
};

}  // namespace Vorlan::Presentation::BattleReward::View
