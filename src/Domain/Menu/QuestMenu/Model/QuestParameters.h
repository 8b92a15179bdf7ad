/*
 * Each modal of the quest menu has a parameter type here, which fixes the template to load and
 * carries the data or callbacks for that one opening. The types build on a base that turns a short
 * name into the template's path, with a second base for those that concern a quest. Most data is
 * const and set at construction; answers go back through a callback, a stream or a flag.
 */
#pragma once

#include <functional>
#include <string>

#include "App/Modal/Parameters.h"
#include "Domain/Quest/Model/Quest.h"
#include "Domain/Quest/Model/ScenarioBook.h"

/// What the quest menu's modals are opened with. The player's models and the services that a modal reads come from its container.
namespace Vorlan::Domain::Menu::QuestMenu::Model {

/// A modal among the quest menu's templates.
class QuestModalParameters : public App::Modal::ClosableParameters {
 public:
  // The name is appended as it stands: "ModalQuestSkip" gives
  // "Prefabs/App/Modal/Quest/ModalQuestSkip". Renaming a template therefore means changing the
  // string in its parameter type.
  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/Quest/" + name_; }

 protected:
  // Protected, so that a template is named by a derived type and not by the code that opens the
  // modal.
  explicit QuestModalParameters(std::string name) : name_(std::move(name)) {}

 private:
  std::string name_;
};

/// A modal about one quest.
struct AboutQuestParameters : QuestModalParameters {
  AboutQuestParameters(std::string name, Domain::Quest::Model::QuestPtr quest)
      : QuestModalParameters(std::move(name)), Quest(std::move(quest)) {}

  // Const fixes which quest the modal is about. It also rules out assigning one parameter object
  // to another, so a different quest needs a new object.
  const Domain::Quest::Model::QuestPtr Quest;
};

struct StageDetailParameters final : AboutQuestParameters {
  explicit StageDetailParameters(Domain::Quest::Model::QuestPtr quest)
      : AboutQuestParameters("ModalStageDetail", std::move(quest)) {}
};

/// Warns that the team lacks a type of hero that the stage calls for.
struct QuestWarningParameters final : AboutQuestParameters {
  explicit QuestWarningParameters(Domain::Quest::Model::QuestPtr quest)
      : AboutQuestParameters("ModalQuestWarning", std::move(quest)) {}
};

struct QuestSkipParameters final : AboutQuestParameters {
  // The callback is passed in by the opener, so the skip itself is not carried out here. Test it
  // before the call, since calling an empty std::function throws std::bad_function_call.
  QuestSkipParameters(Domain::Quest::Model::QuestPtr quest, std::function<void()> onRequestSkip)
      : AboutQuestParameters("ModalQuestSkip", std::move(quest)), OnRequestSkip(std::move(onRequestSkip)) {}

  /// May be empty.
  const std::function<void()> OnRequestSkip;
};

struct AutoQuestSettingParameters final : AboutQuestParameters {
  explicit AutoQuestSettingParameters(Domain::Quest::Model::QuestPtr quest)
      : AboutQuestParameters("ModalAutoQuestSetting", std::move(quest)) {}

  // Read anew at each call, so a change of `IsClose` counts from the next time it is asked.
  [[nodiscard]] bool CanClose() const override { return IsClose; }

  // Left mutable, unlike the quest, so that closing can be barred and allowed again while the
  // modal is open.
  bool IsClose = true;
};

struct AutoQuestTimeDetailParameters final : AboutQuestParameters {
  explicit AutoQuestTimeDetailParameters(Domain::Quest::Model::QuestPtr quest)
      : AboutQuestParameters("ModalAutoQuestTimeDetail", std::move(quest)) {}
};

/// The quest is the one being played automatically.
struct AutoQuestCancelParameters final : AboutQuestParameters {
  AutoQuestCancelParameters(Domain::Quest::Model::QuestPtr quest, std::function<void()> refreshButton)
      : AboutQuestParameters("ModalAutoQuestCancel", std::move(quest)), RefreshBtnCallback(std::move(refreshButton)) {}

  // Handed over by the opener to renew its button. It is not checked here for being empty.
  const std::function<void()> RefreshBtnCallback;
};

class ExpBoostConfirmParameters final : public QuestModalParameters {
 public:
  explicit ExpBoostConfirmParameters(bool isAdSkipAvailable)
      : QuestModalParameters("ModalExpBoostConfirm"), IsAdSkipAvailable(isAdSkipAvailable) {}

  // Gives out the stream alone: the subject stays private, so a confirmation can be sent only
  // through `Confirm`.
  [[nodiscard]] Stream<> OnConfirmed() const { return confirmed_; }
  void Confirm() { confirmed_.OnNext(); }

  // Settled when the parameters are built; it does not follow a later change.
  const bool IsAdSkipAvailable;

 private:
  Subject<> confirmed_;
};

struct QuestDropSubSkillParameters final : QuestModalParameters {
  // Takes the groups by value and moves them in, so the caller may pass a temporary or keep its
  // own. The gimmick, mission and scenario book parameters below do the same.
  explicit QuestDropSubSkillParameters(Quest::Model::GadgetSubSkillGroups groups)
      : QuestModalParameters("ModalQuestDropSubSkill"), GadgetSubSkillGroups(std::move(groups)) {}

  const Quest::Model::GadgetSubSkillGroups GadgetSubSkillGroups;
};

struct QuestGimmickParameters final : QuestModalParameters {
  explicit QuestGimmickParameters(Quest::Model::GimmickGroup group)
      : QuestModalParameters("ModalQuestGimmick"), GimmickGroup(std::move(group)) {}

  const Quest::Model::GimmickGroup GimmickGroup;
};

struct QuestMissionParameters final : QuestModalParameters {
  explicit QuestMissionParameters(Quest::Model::QuestMissions missions)
      : QuestModalParameters("ModalQuestMission"), QuestMissions(std::move(missions)) {}

  const Quest::Model::QuestMissions QuestMissions;
};

struct ScenarioBookSummaryParameters final : QuestModalParameters {
  explicit ScenarioBookSummaryParameters(Quest::Model::ScenarioBookEpisode episode)
      : QuestModalParameters("ModalScenarioBookSummary"), ScenarioBookEpisode(std::move(episode)) {}

  // One episode and not its chapter, so the modal has no neighbouring episodes to turn to from
  // here.
  const Quest::Model::ScenarioBookEpisode ScenarioBookEpisode;
};

}  // namespace Vorlan::Domain::Menu::QuestMenu::Model
