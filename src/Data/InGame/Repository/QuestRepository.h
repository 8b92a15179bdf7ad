/*
 * Answers questions about the quest being played and counts the continues used in it. The shared
 * base reads the quest from the scene hand-over and looks up its continue setting, from which
 * limits and cost follow. One subclass passes leaving and repeating on to the battle repository
 * and raises the counts on a continue; the other turns all four operations into errors. The counts
 * live in the base, so the questions about remaining continues work the same way for both.
 */
#pragma once

#include <memory>
#include <string_view>

#include "Core/Lifetime.h"
#include "Data/DataStore/Master/QuestSettingTables.h"
#include "Data/InGame/Repositories.h"
#include "Domain/SceneDTO/ToInGameDTO.h"

namespace Vorlan::Data::Repository {
// A forward declaration is enough here because the class below only keeps a reference; the source
// file includes the full type to call it.
class BattleRepository;
}

namespace Vorlan::Data::InGame::Repository {

/// The values of the quest being played. The limits and the cost are read from the quest's continue setting each time; without
/// one they are 0.
class QuestValues : public IQuestRepository {
 public:
  // Shares ownership of the quest but only refers to the settings, which must outlive this object.
  QuestValues(const Domain::SceneDTO::ToInGameDTO& handOver, const DataStore::Master::QuestContinueSettings& settings)
      : quest_(handOver.Quest), settings_(settings) {}

  [[nodiscard]] Domain::Master::Model::QuestType QuestType() const override { return quest_->QuestTypeProperty(); }
  [[nodiscard]] int QuestId() const override { return quest_->QuestIdProperty(); }
  [[nodiscard]] int ChapterId() const override { return quest_->ChapterIdProperty(); }
  [[nodiscard]] Domain::Master::Model::QuestClearType ClearType() const override { return quest_->ClearTypeProperty(); }
  [[nodiscard]] int Life() const override { return quest_->LifeProperty(); }
  [[nodiscard]] int LimitTime() const override { return quest_->LimitTimeProperty(); }
  [[nodiscard]] int StaminaCost() const override { return quest_->CostProperty(); }
  [[nodiscard]] int QuestContinueSettingId() const override { return quest_->QuestContinueSettingIdProperty(); }

  [[nodiscard]] int MovieContinueableCount() const override {
    const auto setting = Setting();
    return setting ? setting->MovieContinueCount : 0;
  }
  [[nodiscard]] int DiamondContinueableCount() const override {
    const auto setting = Setting();
    return setting ? setting->DiamondContinueCount : 0;
  }
  [[nodiscard]] int DiamondContinueCost() const override {
    const auto setting = Setting();
    return setting ? setting->DiamondContinueAmount : 0;
  }
  [[nodiscard]] int MovieContinuedCount() const override { return movieContinues_; }
  [[nodiscard]] int DiamondContinuedCount() const override { return diamondContinues_; }
  [[nodiscard]] bool CanContinueAd() const override { return IsBelow(MovieContinueableCount(), movieContinues_); }
  [[nodiscard]] bool CanContinueDiamond() const override { return IsBelow(DiamondContinueableCount(), diamondContinues_); }

 protected:
  // True when the row exists, even if its limits are 0.
  [[nodiscard]] bool HasContinueSetting() const { return Setting() != nullptr; }

  // Both counts start at 0 and are changed only by the subclass that allows continues.
  int movieContinues_ = 0;
  int diamondContinues_ = 0;

 private:
  // A limit below 1 means no limit. With a limit of 2, the counts 0 and 1 pass and 2 does not;
  // with a limit of 0 every count passes.
  static bool IsBelow(int limit, int used) { return limit < 1 || used < limit; }
  // Null when the quest's setting id has no row, so each caller tests the result before reading
  // it.
  [[nodiscard]] DataStore::Master::QuestContinueSettings::RowPtr Setting() const {
    return settings_.GetData(quest_->QuestContinueSettingIdProperty());
  }

  std::shared_ptr<const Domain::Master::Model::IQuest> quest_;
  const DataStore::Master::QuestContinueSettings& settings_;
};

/// A quest that the server knows of.
class QuestRepository final : public QuestValues, public Subscriber {
 public:
  QuestRepository(const Domain::SceneDTO::ToInGameDTO& handOver, const DataStore::Master::QuestContinueSettings& settings,
                  Data::Repository::BattleRepository& battles)
      : QuestValues(handOver, settings), battles_(battles) {}

  // Looks at the limits and not at the counts, so it stays true after the last continue is used;
  // CanContinueAd and CanContinueDiamond tell whether one is left.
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

/// The introductory battle, which cannot be left, repeated or continued: each of those is an error.
class TutorialQuestRepository final : public QuestValues {
 public:
  using QuestValues::QuestValues;

  // Depends on the setting row alone, whatever its limits are.
  [[nodiscard]] bool IsContinuePossible() const override { return HasContinueSetting(); }
  void Retire(Callback, Callback) override { Refuse("Retire"); }
  void Retry(Callback, Callback) override { Refuse("Retry"); }
  void ContinueAd(Callback, Callback) override { Refuse("ContinueAd"); }
  void ContinueDiamond(Callback, Callback) override { Refuse("ContinueDiamond"); }

 private:
  // Never returns, so neither callback of a refused operation is called.
  [[noreturn]] static void Refuse(std::string_view operation);
};

}  // namespace Vorlan::Data::InGame::Repository
