/*
 * Makes the battle hand-over for the introductory battle from a quest whose values are fixed in
 * code. The quest sits behind the same interface as any other, so it is read in the usual way. Its
 * getters form two groups: the first returns constants, the second reports the field through
 * `Lacks` and never returns.
 */
#include "Domain/SceneDTO/ToInGameDTO.h"

#include <limits>

#include "Core/Log.h"

namespace Vorlan::Domain::SceneDTO {
namespace {

using Master::Model::QuestClearType;
using Master::Model::QuestType;

/// The introductory battle has no master row. What only the menus read of a quest, it does not have.
class TutorialQuest final : public Master::Model::IQuest {
 public:
  QuestType QuestTypeProperty() const override { return QuestType::IntroTutorial; }
  int ChapterIdProperty() const override { return 0; }
  int QuestIdProperty() const override { return 0; }
  const std::string& BgmProperty() const override { return bgm_; }
  const std::string& MapResourceProperty() const override { return map_; }
  int CostProperty() const override { return 0; }
  QuestClearType ClearTypeProperty() const override { return QuestClearType::DefeatAllBoss; }
  // The largest `int`, here and for the time limit below, so adding to either would overflow.
  int LifeProperty() const override { return std::numeric_limits<int>::max(); }
  int LimitTimeProperty() const override { return std::numeric_limits<int>::max(); }
  int MapPlaceAttributeBonusAttackProperty() const override { return 0; }
  int MapPlaceAttributeBonusHpProperty() const override { return 0; }
  int QuestContinueSettingIdProperty() const override { return 0; }

  // From here on, a call is an error in the caller. A field that the battle starts to read must
  // move to the group above with a real value.
  const std::string& NameProperty() const override { Lacks("Name"); }
  int QuestStageGroupIdProperty() const override { Lacks("QuestStageGroupId"); }
  int RecommendedPowerProperty() const override { Lacks("RecommendedPower"); }
  int UnlockSettingIdProperty() const override { Lacks("UnlockSettingId"); }
  int CoinProperty() const override { Lacks("Coin"); }
  int FirstRewardGroupIdProperty() const override { Lacks("FirstRewardGroupId"); }
  int RewardGroupIdProperty() const override { Lacks("RewardGroupId"); }
  int ConditionSettingIdProperty() const override { Lacks("ConditionSettingId"); }
  int ConditionRewardSettingIdProperty() const override { Lacks("ConditionRewardSettingId"); }
  int QuestGimmickSettingIdProperty() const override { Lacks("QuestGimmickSettingId"); }
  int StageInfoSettingIdProperty() const override { Lacks("StageInfoSettingId"); }
  int IsSkipProperty() const override { Lacks("IsSkip"); }
  int IsAutoProperty() const override { Lacks("IsAuto"); }
  int AutoQuestLapRankGroupIdProperty() const override { Lacks("AutoQuestLapRankGroupId"); }

 private:
  // `[[noreturn]]` is what lets the getters above end without a return value.
  [[noreturn]] static void Lacks(std::string_view field) { Fail("The introductory quest has no {}.", field); }

  // Kept as members because the getters return references, which stay valid as long as the quest
  // lives.
  std::string bgm_ = "Vorlan_BGM045_master";
  std::string map_ = "Map_tutorial";
};

}  // namespace

// The outer braces build the DTO and the inner ones its first member, in which only `Quest` is
// named, so the other fields keep their defaults. Each call makes a new quest, owned by the shared
// pointer.
ToInGameDTO ToInGameDTO::AsTutorial() { return {{.Quest = std::make_shared<TutorialQuest>()}}; }

}  // namespace Vorlan::Domain::SceneDTO
