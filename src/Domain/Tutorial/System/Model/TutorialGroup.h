#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "App/Scene.h"
#include "Core/Enum.h"
#include "Domain/Tutorial/System/Model/Tutorial.h"

namespace Vorlan::Domain::Tutorial::System::Model {

/// The lessons. Those up to the hero selection make the first-run tutorial; the others come as features unlock.
VORLAN_ENUM(TutorialGroupType, None, IntroBattleTutorial, SummaryTutorial, FirstTeamSettingTutorial, FirstBattleTutorial,
            AutoBattleStartTutorial, AutoBattleEndTutorial, FirstUnitReinforceTutorial, SecondBattleTutorial, ThirdBattleTutorial,
            FourthBattleTutorial, VorlanStrondSelectTutorial, PanelMissionTutorial, SkillQuestTutorial, SkillLevelUpTutorial,
            SkillLevel4Tutorial, ClassQuestTutorial, ClassLevelUpTutorial, ClassLevel4Tutorial, AttachmentEquipTutorial,
            SubSkillQuestTutorial, SubSkillEquipTutorial, UnitRarityUpTutorial, AttachmentRarityUpTutorial, AttributeMassTutorial,
            GachaWishListTutorial, GachaMenuOpenTutorial, TeamMenuOpenTutorial, ShopMenuOpenTutorial, ExchangeMenuOpenTutorial,
            MissionMenuOpenTutorial, SeasonPassMenuOpenTutorial, ScenarioMenuOpenTutorial, CycleEventMenuOpenTutorial,
            MainHardTutorial, SubSkillMixedMenuOpenTutorial);

/// A place in a list of steps or of groups. It begins at the first that should not be skipped; later ones are not asked
/// here, since their runner asks when their turn comes.
template <class Lesson>
class LessonCursor {
 public:
  using Ptr = std::shared_ptr<Lesson>;

  explicit LessonCursor(std::vector<Ptr> lessons)
      : lessons_(std::move(lessons)), index_(std::ranges::find_if_not(lessons_, &Lesson::ShouldSkip) - lessons_.begin()) {}

  [[nodiscard]] const std::vector<Ptr>& Lessons() const { return lessons_; }
  [[nodiscard]] bool IsEnded() const { return index_ >= lessons_.size(); }
  [[nodiscard]] Ptr Current() const { return IsEnded() ? nullptr : lessons_[index_]; }
  /// The present lesson and those after it.
  [[nodiscard]] std::span<const Ptr> Ahead() const { return std::span(lessons_).subspan(std::min(index_, lessons_.size())); }

  /// A lesson that is not in the list leads back to the first.
  void MoveAfter(const Ptr& lesson) {
    const auto found = std::ranges::find(lessons_, lesson);
    index_ = found == lessons_.end() ? 0 : found - lessons_.begin() + 1;
  }
  void MoveToEnd() { index_ = lessons_.size(); }

 private:
  std::vector<Ptr> lessons_;
  std::size_t index_;
};

/// One lesson: its steps in order, the scene in which it begins, and what tells that it is done.
class TutorialGroup {
 public:
  /// `skipCondition` may be null.
  TutorialGroup(Model::TutorialGroupType type, SkipConditionPtr skipCondition, std::vector<TutorialPtr> tutorials,
                App::Scene startScene)
      : type_(type), skipCondition_(std::move(skipCondition)), steps_(std::move(tutorials)), startScene_(startScene) {}

  [[nodiscard]] Model::TutorialGroupType TutorialGroupType() const { return type_; }
  [[nodiscard]] App::Scene StartScene() const { return startScene_; }
  [[nodiscard]] const std::vector<TutorialPtr>& Tutorials() const { return steps_.Lessons(); }
  [[nodiscard]] bool ShouldSkip() const { return skipCondition_ && skipCondition_->IsMeetCondition(); }
  [[nodiscard]] bool IsEnded() const { return steps_.IsEnded(); }
  /// Null once the group has ended.
  [[nodiscard]] TutorialPtr CurrentTutorial() const { return steps_.Current(); }

  /// Whether the present step or one after it points at the object named, or at something inside it.
  [[nodiscard]] bool PointsAtAhead(std::string_view objectName) const;

  void Next(const TutorialPtr& endedTutorial) { steps_.MoveAfter(endedTutorial); }
  /// Records the completion.
  void End() {
    if (skipCondition_) skipCondition_->EndCondition();
  }

 private:
  Model::TutorialGroupType type_;
  SkipConditionPtr skipCondition_;
  LessonCursor<AbstractTutorial> steps_;
  App::Scene startScene_;
};

using ITutorialGroup = TutorialGroup;
using TutorialGroupPtr = std::shared_ptr<TutorialGroup>;

/// How far the first-run tutorial has come through its groups.
class TutorialProgress {
 public:
  explicit TutorialProgress(std::vector<TutorialGroupPtr> groups) : groups_(std::move(groups)) {}

  [[nodiscard]] const std::vector<TutorialGroupPtr>& TutorialGroups() const { return groups_.Lessons(); }
  [[nodiscard]] bool IsEnded() const { return groups_.IsEnded(); }
  /// Null once the progress has ended.
  [[nodiscard]] TutorialGroupPtr CurrentTutorialGroup() const { return groups_.Current(); }

  /// Null ends the progress.
  void Next(const TutorialGroupPtr& endedGroup) { endedGroup ? groups_.MoveAfter(endedGroup) : groups_.MoveToEnd(); }

 private:
  LessonCursor<TutorialGroup> groups_;
};

using ITutorialProgress = TutorialProgress;

}  // namespace Vorlan::Domain::Tutorial::System::Model
