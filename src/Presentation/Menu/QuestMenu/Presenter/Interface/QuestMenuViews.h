#pragma once

#include <vector>

#include "Core/Stream.h"
#include "Domain/Quest/Model/QuestTree.h"

namespace Vorlan::Engine {
class SceneObject;
}  // namespace Vorlan::Engine

/// What the quest menu's presenters ask of its pages, and hear from them.
namespace Vorlan::Presentation::Menu::QuestMenu::Presenter {

class IQuestGenresRenderer {
 public:
  virtual ~IQuestGenresRenderer() = default;
  /// Builds the carousel, hidden.
  virtual void Show(const Domain::Quest::Model::QuestGenres& questGenres) = 0;
  /// Shows it again, as it was, with fresh badges and the home music.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  /// Shows it and brings the banners in from the middle outwards.
  virtual void StartAnimation() = 0;
};

class IQuestGenreObservable {
 public:
  virtual ~IQuestGenreObservable() = default;
  [[nodiscard]] virtual Stream<> OnStartedAnimation() const = 0;
  [[nodiscard]] virtual Stream<> OnEndedAnimation() const = 0;
  [[nodiscard]] virtual Stream<> OnStartedQuestGenresAnimation() const = 0;
  [[nodiscard]] virtual Stream<> OnEndedQuestGenresAnimation() const = 0;
  [[nodiscard]] virtual Stream<Domain::Quest::Model::QuestGenre> OnClick() const = 0;
  [[nodiscard]] virtual Stream<int> OnOpenCycleEvent() const = 0;
  [[nodiscard]] virtual Stream<> OnOpenScenarioBook() const = 0;
};

class IQuestChaptersRenderer {
 public:
  virtual ~IQuestChaptersRenderer() = default;
  /// Answers the object under which popups go.
  virtual Engine::SceneObject& Show(const std::vector<Domain::Quest::Model::QuestChapterTab>& tabs, int selectedTab,
                                    bool isSkip) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class IQuestChapterObservable {
 public:
  virtual ~IQuestChapterObservable() = default;
  [[nodiscard]] virtual Stream<> OnStartedAnimation() const = 0;
  [[nodiscard]] virtual Stream<> OnEndedAnimation() const = 0;
  [[nodiscard]] virtual Stream<Domain::Quest::Model::QuestChapter> OnClick() const = 0;
  [[nodiscard]] virtual Stream<Domain::Quest::Model::QuestChapter> OnLock() const = 0;
  [[nodiscard]] virtual Stream<> OnBack() const = 0;
  [[nodiscard]] virtual Stream<> OnBackHome() const = 0;
};

class IQuestsRenderer {
 public:
  virtual ~IQuestsRenderer() = default;
  /// Answers the object under which popups go.
  virtual Engine::SceneObject& Show(const Domain::Quest::Model::QuestChapter& questChapter, bool isSkip) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class IQuestObservable {
 public:
  virtual ~IQuestObservable() = default;
  [[nodiscard]] virtual Stream<> OnStartedAnimation() const = 0;
  [[nodiscard]] virtual Stream<> OnEndedAnimation() const = 0;
  [[nodiscard]] virtual Stream<Domain::Quest::Model::QuestPtr> OnClick() const = 0;
  [[nodiscard]] virtual Stream<Domain::Quest::Model::QuestPtr> OnLock() const = 0;
  [[nodiscard]] virtual Stream<> OnBack() const = 0;
  [[nodiscard]] virtual Stream<> OnBackHome() const = 0;
};

class IQuestDetailObservable {
 public:
  virtual ~IQuestDetailObservable() = default;
  [[nodiscard]] virtual Stream<Domain::Quest::Model::QuestPtr> OnClick() const = 0;
  [[nodiscard]] virtual Stream<Domain::Quest::Model::QuestPtr> OnAutoClick() const = 0;
  /// At the object under which the popup goes.
  [[nodiscard]] virtual Stream<Engine::SceneObject*> OnCanNotAuto() const = 0;
  [[nodiscard]] virtual Stream<Domain::Quest::Model::QuestPtr> OnSkip() const = 0;
  [[nodiscard]] virtual Stream<Engine::SceneObject*> OnCanNotSkip() const = 0;
  [[nodiscard]] virtual Stream<Domain::Quest::Model::QuestPtr> OnBack() const = 0;
  [[nodiscard]] virtual Stream<> OnBackHome() const = 0;
  [[nodiscard]] virtual Stream<> OnExpBoostClick() const = 0;
  [[nodiscard]] virtual Stream<Domain::Quest::Model::QuestPtr> OnAutoCancelClick() const = 0;
  [[nodiscard]] virtual Stream<Domain::Quest::Model::QuestPtr> OnTapEnemyDetail() const = 0;
  [[nodiscard]] virtual Stream<Domain::Quest::Model::QuestPtr> OnTapQuestMissionDetail() const = 0;
  [[nodiscard]] virtual Stream<Domain::Quest::Model::QuestPtr> OnTapSubSkillDetail() const = 0;
  [[nodiscard]] virtual Stream<Domain::Quest::Model::QuestPtr> OnTapBestTimeDetail() const = 0;
  [[nodiscard]] virtual Stream<Domain::Quest::Model::QuestPtr> OnTapStageDetail() const = 0;
};

class IQuestDetailRenderer {
 public:
  virtual ~IQuestDetailRenderer() = default;
  virtual void Show(const Domain::Quest::Model::QuestPtr& quest) = 0;
  /// Shows it again as it was.
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class IDeckSelectRenderer {
 public:
  virtual ~IDeckSelectRenderer() = default;
  virtual void Show(const Domain::Quest::Model::QuestPtr& quest, bool isAuto) = 0;
  virtual void Hide() = 0;
  /// Shows the team with the current team's tab chosen.
  virtual void ShowTeams(int currentTeamIndex) = 0;
  /// Shows the team editor in place of the deck selection's own layout, or the other way round.
  virtual void ChangeTeamEditMode(bool isEdit) = 0;
};

class IDeckSelectObservable {
 public:
  virtual ~IDeckSelectObservable() = default;
  [[nodiscard]] virtual Stream<Domain::Quest::Model::QuestPtr> OnClick() const = 0;
  [[nodiscard]] virtual Stream<Domain::Quest::Model::QuestPtr> OnAutoClick() const = 0;
  [[nodiscard]] virtual Stream<Engine::SceneObject*> OnCanNotQuest() const = 0;
  [[nodiscard]] virtual Stream<> OnBack() const = 0;
  [[nodiscard]] virtual Stream<> OnBackHome() const = 0;
  [[nodiscard]] virtual Stream<> OnStartEdit() const = 0;
  [[nodiscard]] virtual Stream<> OnEndEdit() const = 0;
  /// The index of the tab of the team that the player picked.
  [[nodiscard]] virtual Stream<int> OnTapTeam() const = 0;
};

}  // namespace Vorlan::Presentation::Menu::QuestMenu::Presenter
