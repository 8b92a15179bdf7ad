/*
 * Gathers the signals of all conditions into one pending verdict, which the frame loop's throttle
 * hands to `Settle`, and which is then announced once the mode is `Play`. `Continue` clears all of
 * this for another round.
 */
#include "Domain/InGame/Model/Flow/Judgement.h"

#include <algorithm>

#include "Core/FrameLoop.h"

namespace Vorlan::Domain::InGame::Model {

Judgement::Judgement(std::vector<IVictoryCondition*> victoryConditions, const std::vector<IDefeatCondition*>& defeatConditions,
                     const IReadOnlyInGameModeStatus& mode, const FrameLoop& loop)
    : victoryConditions_(std::move(victoryConditions)), mode_(mode), loop_(loop) {
  for (const auto* condition : victoryConditions_) {
    condition->OnVictory().Subscribe(lifetime_, [this] {
      // Victory is taken only while nothing is judged, whereas defeat overwrites, so the two in
      // either order before settling end as a defeat.
      if (judged_.Value() == JudgeType::None) judged_.SetValue(JudgeType::Victory);
    });
  }
  for (const auto* condition : defeatConditions) {
    condition->OnDefeat().Subscribe(lifetime_, [this] { judged_.SetValue(JudgeType::Defeat); });
  }
  loop_.Throttle<JudgeType>(judged_).Subscribe(lifetime_, [this](JudgeType verdict) { Settle(verdict); });
}

void Judgement::Continue() {
  // Dropped first, or a verdict still waiting for `Play` would be announced after the battle has
  // reopened.
  announcement_.Dispose();
  isSettled_ = false;
  judged_.SetValue(JudgeType::None);
  onContinue_.OnNext();
  // A victory signal that came while the defeat stood was ignored and may not come again, so the
  // conditions are polled here.
  if (std::ranges::any_of(victoryConditions_, &IVictoryCondition::ManualCheck)) {
    isSettled_ = true;
    onVictory_.OnNext();
  }
}

void Judgement::Settle(JudgeType verdict) {
  if (verdict == JudgeType::None || isSettled_) return;
  isSettled_ = true;
  const auto nextPlayFrame = loop_.OnUpdate().First([this] { return IsPlay(mode_.Mode().Value()); });
  announcement_ =
      nextPlayFrame.Subscribe(lifetime_, [this, verdict] { (verdict == JudgeType::Victory ? onVictory_ : onDefeat_).OnNext(); });
}

}  // namespace Vorlan::Domain::InGame::Model
