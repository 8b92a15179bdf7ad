#pragma once

#include <string>
#include <vector>

#include "Core/Callback.h"
#include "Domain/Api/Model/Reading.h"
#include "Domain/Menu/SeasonPassMenu/Model/SeasonPass.h"

namespace Vorlan::Domain::Menu::SeasonPassMenu::UseCase {

/// The queries read the answer to the last `GetSeasonPassList`, and give nothing before the first. A failed request opens no
/// error modal, but for those of a track read again.
class ISeasonPassService {
 public:
  virtual ~ISeasonPassService() = default;
  using Rewards = std::vector<Item::Model::Reward>;

  virtual void GetSeasonPassList(Lifetime& lifetime, Api::Model::Reading reading,
                                 Completion<Model::SeasonPassRewardListModel> succeeded, Completion<> failed) = 0;
  /// Buys every rank up to the target with diamonds.
  virtual void UnlockSeasonPassRank(Lifetime& lifetime, int targetRank, Completion<> succeeded, Completion<> failed) = 0;
  virtual void Receive(Lifetime& lifetime, int rank, bool isPaid, Completion<Rewards> succeeded, Completion<> failed) = 0;
  virtual void ReceiveAll(Lifetime& lifetime, Completion<Rewards> succeeded, Completion<> failed) = 0;
  virtual void GetSeasonPassDetail(Lifetime& lifetime, Completion<Model::SeasonPassDetailModel> succeeded,
                                   Completion<> failed) = 0;

  [[nodiscard]] virtual Model::SeasonPassRank GetSeasonPassRank() const = 0;
  [[nodiscard]] virtual bool CanReceive() const = 0;
  /// Whether the player holds the premium track.
  [[nodiscard]] virtual bool IsPurchased() const = 0;
  [[nodiscard]] virtual std::vector<Model::SeasonPassRankUpModel> GetRankUpGroup() const = 0;
  [[nodiscard]] int UserRank() const { return GetSeasonPassRank().Rank; }
  /// True once for each pass and device, when the premium track is first found to be held.
  [[nodiscard]] virtual bool IsUnlockEffect() = 0;
  [[nodiscard]] virtual std::string GetUrl(Model::SeasonPassWebviewType type) const = 0;
};

class ISeasonPassTopRenderer {
 public:
  virtual ~ISeasonPassTopRenderer() = default;
  virtual void ShowReward(const Model::SeasonPassRewardListModel& track) = 0;
  virtual void ShowRank(const Model::SeasonPassRank& rank) = 0;
  virtual void Reset() = 0;
  virtual void ShowUnlockAnimation() = 0;
};

class ISeasonPassAllReceiveButtonRenderer {
 public:
  virtual ~ISeasonPassAllReceiveButtonRenderer() = default;
  virtual void Show(bool isShown) = 0;
};

/// The lock on the premium track.
class ISeasonPassPremiumRenderer {
 public:
  virtual ~ISeasonPassPremiumRenderer() = default;
  virtual void Show(bool isLocked) = 0;
  virtual void ShowUnlockAnimation(bool isPlayed) = 0;
};

}  // namespace Vorlan::Domain::Menu::SeasonPassMenu::UseCase
