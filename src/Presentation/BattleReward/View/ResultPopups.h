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
 public:
  /// How many frames `Ready` takes.
  static constexpr int ReadyingFrames = 26;

 protected:
  Routine PlayUntilConfirmed();
  /// Makes the pictures of the frames that bring it in, as it is filled now, a pose of its opening a frame for `ReadyingFrames`:
  /// mostly letters, which cannot be made aside and would otherwise be made in those frames. For a moment at most half a second
  /// before it shows, as the pixels of a letter at the sizes it swells through go once it has been drawn at another size for a
  /// second.
  Routine Ready();

 private:
  Engine::Ref<Engine::Button> confirmButton_{this, "confirmButton"};
};

/// The best time so far, with the rank that it earns for automatic laps.
class NewRecordEffect final : public ResultPopup {
 public:
  /// `rank` counts from 0.
  Routine PlayAsync(int seconds, int rank);
  /// Fills it and makes its pictures, a moment before `PlayAsync` with the same record shows it.
  Routine Ready(int seconds, int rank);

 private:
  void Fill(int seconds, int rank);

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
