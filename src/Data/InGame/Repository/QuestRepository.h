#pragma once

#include <memory>
#include <string_view>

#include "Core/Lifetime.h"
#include "Data/DataStore/Master/QuestSettingTables.h"
#include "Data/InGame/Repositories.h"
#include "Domain/SceneDTO/ToInGameDTO.h"

namespace Vorlan::Data::Repository {
class BattleRepository;
}

namespace Vorlan::Data::InGame::Repository {

/// The values of the quest being played. Without a continue setting, its limits and its cost are 0.
class QuestValues : public IQuestRepository {
 public:
  QuestValues(const Domain::SceneDTO::ToInGameDTO& handOver, const DataStore::Master::QuestContinueSettings& settings)
      : quest_(handOver.Quest), setting_(settings.GetData(quest_->QuestContinueSettingIdProperty())) {}

  [[nodiscard]] Domain::Master::Model::QuestType QuestType() const override { return quest_->QuestTypeProperty(); }
  [[nodiscard]] int QuestId() const override { return quest_->QuestIdProperty(); }
  [[nodiscard]] int ChapterId() const override { return quest_->ChapterIdProperty(); }
  [[nodiscard]] Domain::Master::Model::QuestClearType ClearType() const override { return quest_->ClearTypeProperty(); }
  [[nodiscard]] int Life() const override { return quest_->LifeProperty(); }
  [[nodiscard]] int LimitTime() const override { return quest_->LimitTimeProperty(); }
  [[nodiscard]] int StaminaCost() const override { return quest_->CostProperty(); }
  [[nodiscard]] int QuestContinueSettingId() const override { return quest_->QuestContinueSettingIdProperty(); }

  [[nodiscard]] int MovieContinueableCount() const override { return setting_ ? setting_->MovieContinueCount : 0; }
  [[nodiscard]] int DiamondContinueableCount() const override { return setting_ ? setting_->DiamondContinueCount : 0; }
  [[nodiscard]] int DiamondContinueCost() const override { return setting_ ? setting_->DiamondContinueAmount : 0; }
  [[nodiscard]] int MovieContinuedCount() const override { return movieContinues_; }
  [[nodiscard]] int DiamondContinuedCount() const override { return diamondContinues_; }
  [[nodiscard]] bool CanContinueAd() const override { return IsBelow(MovieContinueableCount(), movieContinues_); }
  [[nodiscard]] bool CanContinueDiamond() const override { return IsBelow(DiamondContinueableCount(), diamondContinues_); }

 protected:
  [[nodiscard]] bool HasContinueSetting() const { return setting_ != nullptr; }

  int movieContinues_ = 0;
  int diamondContinues_ = 0;

 private:
  static bool IsBelow(int limit, int used) { return limit < 1 || used < limit; }

  std::shared_ptr<const Domain::Master::Model::IQuest> quest_;
  DataStore::Master::QuestContinueSettings::RowPtr setting_;
};

/// A quest that the server knows of.
class QuestRepository final : public QuestValues, public Subscriber {
 public:
  QuestRepository(const Domain::SceneDTO::ToInGameDTO& handOver, const DataStore::Master::QuestContinueSettings& settings,
                  Data::Repository::BattleRepository& battles)
      : QuestValues(handOver, settings), battles_(battles) {}

  [[nodiscard]] bool IsContinuePossible() const override {
    return MovieContinueableCount() > 0 || DiamondContinueableCount() > 0;
  }
  void Retire(Callback onSucceeded, Callback onFailed) override;
  void Retry(Callback onSucceeded, Callback onFailed) override;
  void ContinueAd(Callback onSucceeded, Callback onFailed) override;
  void ContinueDiamond(Callback onSucceeded, Callback onFailed) override;

 private:
  Data::Repository::BattleRepository& battles_;
};

/// The introductory battle, which cannot be left, repeated or continued: each of those is logged and fails.
class TutorialQuestRepository final : public QuestValues {
 public:
  using QuestValues::QuestValues;

  [[nodiscard]] bool IsContinuePossible() const override { return HasContinueSetting(); }
  void Retire(Callback, Callback onFailed) override { Refuse("Retire", onFailed); }
  void Retry(Callback, Callback onFailed) override { Refuse("Retry", onFailed); }
  void ContinueAd(Callback, Callback onFailed) override { Refuse("ContinueAd", onFailed); }
  void ContinueDiamond(Callback, Callback onFailed) override { Refuse("ContinueDiamond", onFailed); }

 private:
  static void Refuse(std::string_view operation, const Callback& onFailed);
};

}  // namespace Vorlan::Data::InGame::Repository
