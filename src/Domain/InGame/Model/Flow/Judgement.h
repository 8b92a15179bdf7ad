#pragma once

#include <vector>

#include "Core/FrameLoop.h"
#include "Core/Lifetime.h"
#include "Core/Reactive/ReactiveProperty.h"
#include "Core/Reactive/Stream.h"
#include "Domain/InGame/Model/Flow/InGameMode.h"
#include "Domain/InGame/Model/Flow/JudgementConditions.h"

namespace Vorlan::Domain::InGame::Model {

/// The verdict of the battle: one victory or one defeat, until the player continues.
class IJudgement {
 public:
  virtual ~IJudgement() = default;
  [[nodiscard]] virtual Stream<> OnVictory() const = 0;
  [[nodiscard]] virtual Stream<> OnDefeat() const = 0;
  [[nodiscard]] virtual Stream<> OnContinue() const = 0;
  /// Reopens the battle. If a victory condition was met in the moment of the defeat, the victory follows at once.
  virtual void Continue() = 0;
};

/// Waits a frame before it settles on a verdict, so that a defeat beats a victory of the same moment, and then publishes it in
/// the first frame in which the battle is in `Play`.
class Judgement final : public IJudgement, public Subscriber {
 public:
  Judgement(std::vector<IVictoryCondition*> victoryConditions, const std::vector<IDefeatCondition*>& defeatConditions,
            const IReadOnlyInGameModeStatus& mode, const FrameLoop& loop);

  [[nodiscard]] Stream<> OnVictory() const override { return onVictory_; }
  [[nodiscard]] Stream<> OnDefeat() const override { return onDefeat_; }
  [[nodiscard]] Stream<> OnContinue() const override { return onContinue_; }
  void Continue() override;

 private:
  enum class JudgeType { None, Victory, Defeat };

  void Settle(JudgeType verdict);

  std::vector<IVictoryCondition*> victoryConditions_;
  const IReadOnlyInGameModeStatus& mode_;
  const FrameLoop& loop_;
  ReactiveProperty<JudgeType> judged_{JudgeType::None};
  bool isSettled_ = false;
  Subscription announcement_;
  Subject<> onVictory_;
  Subject<> onDefeat_;
  Subject<> onContinue_;
};

}  // namespace Vorlan::Domain::InGame::Model
