#pragma once

#include <vector>

#include "Domain/Menu/QuestMenu/Model/QuestParameters.h"
#include "Domain/Quest/Model/QuestTree.h"
#include "Domain/Team/Model/Teams.h"

/// The quest menu's pages and modals, as its use cases see them. `isSkip` is set when the menu reopens deeper down after a
/// battle: the page is then prepared without its opening.
namespace Vorlan::Domain::Menu::QuestMenu::UseCase {

class IPage {
 public:
  virtual ~IPage() = default;
  virtual void Hide() = 0;
};

class IQuestGenresRenderable : public IPage {
 public:
  virtual void Show(const Quest::Model::QuestGenres& questGenres) = 0;
  virtual void StartAnimation() = 0;
};

class IQuestChaptersRenderable : public IPage {
 public:
  /// `selectedTab` is an index into `tabs`.
  virtual void Show(const std::vector<Quest::Model::QuestChapterTab>& tabs, int selectedTab, bool isSkip) = 0;
};

class IQuestsRenderable : public IPage {
 public:
  virtual void Show(const Quest::Model::QuestChapter& questChapter, bool isSkip) = 0;
};

class IQuestDetailRenderable : public IPage {
 public:
  virtual void Show(const Quest::Model::QuestPtr& quest) = 0;
  /// Readies the page, hidden, with a quest that it is likely to open on, while the list before it shows. It takes this many
  /// frames, the one of the call first: a `Show` in the frame after them finds all of it made.
  static constexpr int ReadyFrames = 6;
  virtual void Ready(const Quest::Model::QuestPtr& quest) = 0;
};

class IDeckSelectRenderable : public IPage {
 public:
  virtual void Show(const Quest::Model::QuestPtr& quest, bool isAuto) = 0;
  /// Readies the page, hidden, with the team that it opens on, while the quest's detail before it shows. It takes some frames,
  /// the one of the call first.
  virtual void Ready() = 0;
  /// The frames left until a `Show` finds all that `Ready` began made: 0 once it has, or where nothing is being readied.
  [[nodiscard]] virtual int FramesToReady() const = 0;
};

class IScenarioBookGenresRenderable : public IPage {
 public:
  virtual void Show() = 0;
};

class IScenarioBookChaptersRenderable : public IPage {
 public:
  /// Keeps the chapters and shows them.
  virtual void Show(const Quest::Model::ScenarioBookChapters& chapters) = 0;
  /// Shows a book chosen among the books, main or event, and keeps no chapters: the way back from its episodes finds the list
  /// as it was left.
  virtual void Open(const Quest::Model::ScenarioBookChapters& chapters, bool isMain) = 0;
  virtual void SetChapters(const Quest::Model::ScenarioBookChapters& chapters) = 0;
  /// Shows the chapters that were set last.
  virtual void Show() = 0;
};

class IScenarioBookEpisodesRenderable : public IPage {
 public:
  virtual void Show(const Quest::Model::ScenarioBookChapter& chapter) = 0;
};

/// Takes the freshly fetched teams, to save what the deck selection changes in them.
class ITeamUpdate {
 public:
  virtual ~ITeamUpdate() = default;
  virtual void SetTeams(const Team::Model::TeamsPtr& teams) = 0;
};

using IAutoQuestCancelRenderable = App::Modal::IRenderable<Model::AutoQuestCancelParameters>;
using IAutoQuestSettingRenderable = App::Modal::IRenderable<Model::AutoQuestSettingParameters>;
using IAutoQuestTimeDetailRenderable = App::Modal::IRenderable<Model::AutoQuestTimeDetailParameters>;
using IExpBoostRenderable = App::Modal::IRenderable<Model::ExpBoostConfirmParameters>;
using IQuestDropSubSkillRenderable = App::Modal::IRenderable<Model::QuestDropSubSkillParameters>;
using IQuestGimmickRenderable = App::Modal::IRenderable<Model::QuestGimmickParameters>;
using IQuestMissionRenderable = App::Modal::IRenderable<Model::QuestMissionParameters>;
using IQuestSkipRenderable = App::Modal::IRenderable<Model::QuestSkipParameters>;
using IQuestWarningRenderable = App::Modal::IRenderable<Model::QuestWarningParameters>;
using IStageDetailRenderable = App::Modal::IRenderable<Model::StageDetailParameters>;

using AutoQuestSettingDisplayer = App::Modal::Displayer<Model::AutoQuestSettingParameters>;
using AutoQuestTimeDetailDisplayer = App::Modal::Displayer<Model::AutoQuestTimeDetailParameters>;
using QuestDropSubSkillDisplayer = App::Modal::Displayer<Model::QuestDropSubSkillParameters>;
using QuestGimmickDisplayer = App::Modal::Displayer<Model::QuestGimmickParameters>;
using QuestMissionDisplayer = App::Modal::Displayer<Model::QuestMissionParameters>;
using QuestSkipDisplayer = App::Modal::Displayer<Model::QuestSkipParameters>;
using QuestWarningDisplayer = App::Modal::Displayer<Model::QuestWarningParameters>;
using StageDetailDisplayer = App::Modal::Displayer<Model::StageDetailParameters>;

}  // namespace Vorlan::Domain::Menu::QuestMenu::UseCase
