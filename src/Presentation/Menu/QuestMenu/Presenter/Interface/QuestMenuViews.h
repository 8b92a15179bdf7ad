#pragma once

#include <vector>

#include "Core/Reactive/Stream.h"
#include "Domain/Quest/Model/QuestTree.h"

namespace Vorlan::Engine {
class SceneObject;
}  // namespace Vorlan::Engine
namespace Vorlan::Presentation::Team::View {
class Team;
class TeamTabGroup;
class UnisonList;
}  // namespace Vorlan::Presentation::Team::View

/// What the quest menu's presenters ask of its pages, and hear from them.
namespace Vorlan::Presentation::Menu::QuestMenu::Presenter {

/// A tap on a locked chapter or quest, with the cell that took it, over which what opens it is told.
template <typename Tapped>
struct LockedTap {
  Tapped Locked;
  Engine::SceneObject* Cell = nullptr;
};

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
  virtual void Show(const std::vector<Domain::Quest::Model::QuestChapterTab>& tabs, int selectedTab, bool isSkip) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class IQuestChapterObservable {
 public:
  virtual ~IQuestChapterObservable() = default;
  [[nodiscard]] virtual Stream<> OnStartedAnimation() const = 0;
  [[nodiscard]] virtual Stream<> OnEndedAnimation() const = 0;
  [[nodiscard]] virtual Stream<Domain::Quest::Model::QuestChapter> OnClick() const = 0;
  [[nodiscard]] virtual Stream<LockedTap<Domain::Quest::Model::QuestChapter>> OnLock() const = 0;
  [[nodiscard]] virtual Stream<> OnBack() const = 0;
  [[nodiscard]] virtual Stream<> OnBackHome() const = 0;
};

class IQuestsRenderer {
 public:
  virtual ~IQuestsRenderer() = default;
  virtual void Show(const Domain::Quest::Model::QuestChapter& questChapter, bool isSkip) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class IQuestObservable {
 public:
  virtual ~IQuestObservable() = default;
  [[nodiscard]] virtual Stream<> OnStartedAnimation() const = 0;
  [[nodiscard]] virtual Stream<> OnEndedAnimation() const = 0;
  [[nodiscard]] virtual Stream<Domain::Quest::Model::QuestPtr> OnClick() const = 0;
  [[nodiscard]] virtual Stream<LockedTap<Domain::Quest::Model::QuestPtr>> OnLock() const = 0;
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
  /// Fills the page, while it is hidden, with what it shows of the quest, and begins the pixels of that.
  virtual void Prefetch(const Domain::Quest::Model::QuestPtr& quest) = 0;
};

class IDeckSelectRenderer {
 public:
  virtual ~IDeckSelectRenderer() = default;
  virtual void Show(const Domain::Quest::Model::QuestPtr& quest, bool isAuto) = 0;
  virtual void Hide() = 0;
  /// Begins, while the page is hidden, the pixels of what it shows, over the frames after the call.
  virtual void Prefetch() = 0;
  /// The frames left until a `Show` finds all that `Prefetch` began made: 0 once it has, or where nothing is being begun.
  [[nodiscard]] virtual int FramesToReady() const = 0;
  /// Shows the team editor in place of the deck selection's own layout, or the other way round.
  virtual void ChangeTeamEditMode(bool isEdit) = 0;
  /// 1 shows the team's units with their statuses, 2 with their gadgets, 3 the unisons that the team activates.
  virtual void ChangeShowMode(int mode) = 0;
  virtual void SetLockTab(bool isActive) = 0;
  /// Plays the opening of the gadget way's lock.
  virtual void UnlockTab() = 0;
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
  /// 1 units, 2 gadgets, 3 unisons.
  [[nodiscard]] virtual Stream<int> OnChangeShowMode() const = 0;
  [[nodiscard]] virtual Stream<Engine::SceneObject*> OnTappedGadgetLock() const = 0;
};

/// Hands the deck selection's own team view, team tabs and unison list to its presenter.
class ITeamSelectBridge {
 public:
  virtual ~ITeamSelectBridge() = default;
  [[nodiscard]] virtual Team::View::Team& TeamRenderer() const = 0;
  [[nodiscard]] virtual Team::View::TeamTabGroup& TeamTabGroup() const = 0;
  [[nodiscard]] virtual Team::View::TeamTabGroup& TeamTabGroupObservable() const = 0;
  [[nodiscard]] virtual Team::View::UnisonList& UnisonRenderer() const = 0;
};

}  // namespace Vorlan::Presentation::Menu::QuestMenu::Presenter
