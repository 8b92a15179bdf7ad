/*
 * Describes the quest to the battle through plain getters, and offers the requests that retire,
 * retry or continue it. Continues come in two kinds, by movie and by diamonds, each with its own
 * allowance and its own count of uses. The outcome of a request arrives through one of its two
 * callbacks rather than a return value.
 */
#pragma once

#include <functional>

#include "Domain/Master/Model/QuestType.h"

namespace Vorlan::Domain::InGame::Model {

using Master::Model::QuestClearType;
using Master::Model::QuestType;

/// The quest being played, as the battle sees it.
class IQuest {
 public:
  using Callback = std::function<void()>;

  virtual ~IQuest() = default;
  [[nodiscard]] virtual Model::QuestType QuestType() const = 0;
  [[nodiscard]] virtual int QuestId() const = 0;
  [[nodiscard]] virtual int ChapterId() const = 0;
  [[nodiscard]] virtual QuestClearType ClearType() const = 0;
  /// The bastion's hit points.
  [[nodiscard]] virtual int Life() const = 0;
  /// In seconds.
  [[nodiscard]] virtual int LimitTime() const = 0;
  [[nodiscard]] virtual int StaminaCost() const = 0;
  [[nodiscard]] virtual int TeamId() const = 0;
  [[nodiscard]] virtual int QuestContinueSettingId() const = 0;

  [[nodiscard]] virtual bool IsContinuePossible() const = 0;
  [[nodiscard]] virtual int MovieContinueableCount() const = 0;
  [[nodiscard]] virtual int MovieContinuedCount() const = 0;
  [[nodiscard]] virtual int DiamondContinueableCount() const = 0;
  [[nodiscard]] virtual int DiamondContinuedCount() const = 0;
  [[nodiscard]] virtual int DiamondContinueCost() const = 0;
  // With an allowance of 2, this holds after one continue and no longer after the second. An
  // allowance of 0 rules it out from the start. `IsContinuePossible` is not consulted here.
  [[nodiscard]] virtual bool CanContinueAd() const { return MovieContinuedCount() < MovieContinueableCount(); }
  // Compares the counts alone. Whether the player can pay `DiamondContinueCost` is a separate
  // question.
  [[nodiscard]] virtual bool CanContinueDiamond() const { return DiamondContinuedCount() < DiamondContinueableCount(); }

  // Each asks the server. Guard the callbacks with the caller's lifetime.
  virtual void Retire(Callback onSucceeded, Callback onFailed) = 0;
  virtual void Retry(Callback onSucceeded, Callback onFailed) = 0;
  virtual void ContinueAd(Callback onSucceeded, Callback onFailed) = 0;
  virtual void ContinueDiamond(Callback onSucceeded, Callback onFailed) = 0;
};

}  // namespace Vorlan::Domain::InGame::Model
