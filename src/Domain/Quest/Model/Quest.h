#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/DateTime.h"
#include "Domain/Quest/Model/QuestRewards.h"
#include "Domain/Quest/Model/UnlockCondition.h"
#include "Domain/SceneDTO/ToInGameDTO.h"
#include "Domain/Unit/Model/Enemy.h"
#include "Domain/UsefulPass/Model/UsefulPassEffect.h"

namespace Vorlan::Domain::User::Model {
class QuestSkipTicket;
class UserAttribute;
}  // namespace Vorlan::Domain::User::Model

namespace Vorlan::Domain::Quest::Model {

using Master::Model::QuestType;

enum class QuestLevel { Easy, Normal, Hard, VeryHard, Ultimate };

/// The name of a kind's tab, which also begins the full name of its quests; empty for a kind without one.
std::string_view QuestTypeName(QuestType questType);

std::string GetQuestFullName(QuestType questType, std::string_view chapterName, std::string_view questName);

/// The notes shown before a start: whether it can be continued, and which heroes the stage calls for.
struct QuestInformation {
  struct UnitClass {
    std::string Name;
    InGame::Model::UnitType UnitType{};
    std::string ImageName;
  };

  std::vector<std::string> Texts;
  std::vector<InGame::Model::UnitType> UnitTypes;
  std::vector<UnitClass> UnitClasses;
};

/// Whether a quest can be skipped, and how often at once.
class QuestSkip {
 public:
  QuestSkip(bool isValidSkip, bool isValidCondition, int limitCount, const User::Model::QuestSkipTicket& tickets)
      : isValidSkip_(isValidSkip), isValidCondition_(isValidCondition), limitCount_(limitCount), tickets_(&tickets) {}

  /// Whether it allows skipping at all.
  [[nodiscard]] bool IsValidSkip() const { return isValidSkip_; }
  /// Whether the player has done what skipping needs: cleared the quest, or for an event's quest, holds its record.
  [[nodiscard]] bool IsValidCondition() const { return isValidCondition_; }
  [[nodiscard]] bool CanSkip() const { return isValidSkip_ && isValidCondition_; }
  /// No more than the tickets that the player has now.
  [[nodiscard]] int LimitCount() const;

 private:
  bool isValidSkip_;
  bool isValidCondition_;
  int limitCount_;
  const User::Model::QuestSkipTicket* tickets_;
};

/// A record above `BorderTime` makes an automatic lap take `AutoTime`. Both are in seconds.
struct AutoQuestLapRankGroupInfo {
  int BorderTime = 0;
  int AutoTime = 0;
};

/// The lap rank that the player's record earns, and all ranks from the slowest down. The shortened times count the useful passes.
struct AutoQuestLapRankGroup {
  int ID = 0;
  int Rank = 0;
  int AutoTime = 0;
  int RecordTime = 0;
  std::vector<AutoQuestLapRankGroupInfo> AutoQuestLapRanks;
  bool IsShorten = false;
  std::vector<AutoQuestLapRankGroupInfo> ShortenAutoQuestLapRanks;
  int ShortenAutoTime = 0;
};

/// One playable quest with the player's progress, as both stood when the menu asked for it. Shared as a `QuestPtr`.
struct Quest {
  int ID = 0;
  /// For a cycle event, its id.
  int ChapterID = 0;
  /// In stamina.
  int Cost = 0;
  int RecommendPower = 0;
  /// 0 for no record.
  int BestTimeSecond = 0;
  bool IsCleared = false;
  std::string Name;
  std::string ChapterName;
  std::string MapResource;
  std::string ImageName;
  /// The earliest date for a quest that never closes.
  DateTime EndDateTime;
  /// The challenges left, of `LimitCountMax`, which is 0 for no limit.
  int LimitCount = 0;
  int LimitCountMax = 0;
  int Life = 0;
  Model::QuestInformation QuestInformation;
  /// Bosses first, then forts, then those that fly.
  std::vector<Unit::Model::Enemy> Enemies;
  Model::QuestMissions QuestMissions;
  GadgetSubSkillGroups SubSkillGroups;
  std::vector<QuestReward> FirstRewards;
  std::vector<QuestReward> Rewards;
  std::vector<QuestReward> BaseRewards;
  bool IsValidAuto = false;
  Model::QuestSkip QuestSkip;
  Model::UnlockCondition UnlockCondition;
  Model::AutoQuestLapRankGroup AutoQuestLapRankGroup;
  /// What a start hands to the battle. A cleared quest has no story, neither here nor before the start.
  SceneDTO::ToInGameQuest Battle;
  App::Scenario::ScenarioQueue QuestStartScenarioParameters;
  const User::Model::UserAttribute* UserAttribute = nullptr;
  UsefulPass::Model::AddQuestEffectModel AddQuestEffectModel;
  /// Whether the player has seen it in a list.
  bool IsRegisteredUserQuests = false;

  [[nodiscard]] const Master::Model::IQuest& QuestMaster() const { return *Battle.Quest; }
  [[nodiscard]] const Model::GimmickGroup& GimmickGroup() const { return Battle.GimmickGroup; }
  [[nodiscard]] Model::QuestType QuestType() const { return QuestMaster().QuestTypeProperty(); }
  [[nodiscard]] std::string_view QuestTypeName() const { return Model::QuestTypeName(QuestType()); }
  [[nodiscard]] std::string QuestFullName() const { return GetQuestFullName(QuestType(), ChapterName, Name); }
  [[nodiscard]] bool IsLock() const { return !UnlockCondition.IsUnlocked; }
  [[nodiscard]] bool IsNew() const { return !IsCleared && !IsLock(); }
  [[nodiscard]] bool HasEndDateTime() const { return EndDateTime != DateTime::Min(); }
  [[nodiscard]] bool HasLimitCount() const { return LimitCountMax > 0; }
  [[nodiscard]] QuestLevel Level() const;
  [[nodiscard]] std::string BestTimeSecondText() const;
  [[nodiscard]] int EnemySpawnLimit() const;

  /// By the stamina that the player has now, counting what has come back.
  [[nodiscard]] bool IsEnoughCost() const;
  [[nodiscard]] bool CanStartQuest() const { return IsEnoughCost(); }

  void UpdateRegisteredUserQuests() { IsRegisteredUserQuests = true; }
};

using QuestPtr = std::shared_ptr<Quest>;

}  // namespace Vorlan::Domain::Quest::Model
