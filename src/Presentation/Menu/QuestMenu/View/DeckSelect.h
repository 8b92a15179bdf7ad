/*
 * Runs the last page before a battle: `Show` fills it from a quest, and its buttons answer with
 * streams that carry that quest. Ahead of opening, `Prefetch` spreads the making of its pictures
 * over several frames and `FramesToReady` says whether to wait longer; `Show` and `Hide` both drop
 * what has not begun. A battle needs a quest and a current team that is not empty, which the start
 * button's overlay follows through a watch on the team list. `Construct` has to come before
 * `Awake`, which sets up that watch only if the teams are there.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "App/Time/IGameTime.h"
#include "Domain/Quest/Model/Quest.h"
#include "Engine/Graphics/PicturesAhead.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Menu/QuestMenu/Presenter/Interface/QuestMenuViews.h"
#include "Presentation/Menu/QuestMenu/View/Quests.h"
#include "Presentation/Team/View/TeamViews.h"
#include "Presentation/Team/View/UnisonList.h"

namespace Vorlan::Engine {
class Picture;
}

/// The deck selection: the last page before a battle.
namespace Vorlan::Presentation::Menu::QuestMenu::View {

/// The last page before a battle: the quest in short, the teams as tabs with the chosen team, and the start.
class DeckSelect final : public Engine::Component,
                         public Presenter::IDeckSelectRenderer,
                         public Presenter::IDeckSelectObservable {
 public:
  void Construct(Domain::Team::Model::ITeams& teams, App::Time::IGameTime& gameTime) {
    teams_ = &teams;
    gameTime_ = &gameTime;
  }

  // `quest` must not be null. It also emits `OnEndEdit` when nothing was being edited, so
  // subscribers have to bear that.
  void Show(const Domain::Quest::Model::QuestPtr& quest, bool isAuto) override;
  void Hide() override {
    // Cancels the pieces still waiting for their frame; with `readyAt_` at 0, `FramesToReady` then
    // answers 0.
    readying_.Clear();
    readyAt_ = 0;
    if (ahead_) ahead_->Lacked().clear();
    Object().SetActive(false);
  }
  // Does nothing on an open page. Called in frame 100 with five pieces, it begins them in frames
  // 101 to 105 and sets `readyAt_` to 106.
  void Prefetch() override;
  // With `readyAt_` at 106, frame 103 gives 3. From 106 on it gives 1 for as long as noted
  // pictures are being made, so ask again each frame instead of counting down.
  [[nodiscard]] int FramesToReady() const override;
  void ChangeTeamEditMode(bool isEdit) override;
  // Modes 1 and 2 share the team view, which is told whether it is 1; any other value shows the
  // unison list.
  void ChangeShowMode(int mode) override;
  void SetLockTab(bool isActive) override { modeChangeButtons_->SetLockTab(isActive); }
  void UnlockTab() override { modeChangeButtons_->UnlockTab(); }

  // Emits only with a quest and a team that has members. An empty or missing team goes to
  // `OnCanNotQuest` instead, and without a quest nothing is emitted.
  [[nodiscard]] Stream<Domain::Quest::Model::QuestPtr> OnClick() const override { return clicked_; }
  [[nodiscard]] Stream<Domain::Quest::Model::QuestPtr> OnAutoClick() const override { return autoClicked_; }
  [[nodiscard]] Stream<Engine::SceneObject*> OnCanNotQuest() const override { return canNotQuest_; }
  [[nodiscard]] Stream<> OnBack() const override { return backButton_->OnClick(); }
  [[nodiscard]] Stream<> OnBackHome() const override { return homeButton_->OnClick(); }
  [[nodiscard]] Stream<> OnStartEdit() const override { return editStartButton_->OnClick(); }
  // A subject and not the button's click, because `Show` emits it too.
  [[nodiscard]] Stream<> OnEndEdit() const override { return endEdit_; }
  [[nodiscard]] Stream<int> OnChangeShowMode() const override { return showModeChanged_; }
  [[nodiscard]] Stream<Engine::SceneObject*> OnTappedGadgetLock() const override { return tappedGadgetLock_; }

 private:
  void Awake() override;
  void Start() override;
  /// Follows the current team of whichever team list is set, for the start button's overlay.
  void WatchTeams(const Domain::Team::Model::TeamsPtr& teams);
  // Null without teams, without a list or without a current team; callers check for that before
  // `IsEmpty`.
  [[nodiscard]] Domain::Team::Model::TeamPtr CurrentTeam() const;
  // Only toggles the overlay; the click handlers check the team again for themselves.
  void UpdateStartButton();

  Engine::Ref<Engine::Label> questNameText_{this, "questNameText"};
  Engine::Ref<Engine::Label> limitText_{this, "limitText"};
  Engine::Ref<Engine::SceneObject> limitBox_{this, "limitBox"};
  Engine::Ref<Engine::Label> costText_{this, "costText"};
  Engine::Ref<Engine::Label> recommendTotalPowerText_{this, "recommendTotalPowerText"};
  Engine::Ref<QuestLevel> questLevel_{this, "questLevel"};
  Engine::Ref<Engine::Button> clickButton_{this, "clickButton"};
  Engine::Ref<Engine::Button> autoBattleButton_{this, "autoBattleButton"};
  Engine::Ref<Engine::Button> backButton_{this, "backButton"};
  Engine::Ref<Engine::Button> homeButton_{this, "homeButton"};
  Engine::Ref<Engine::Button> editStartButton_{this, "editStartButton"};
  Engine::Ref<Engine::Button> editEndButton_{this, "editEndButton"};
  Engine::Ref<Engine::SceneObject> deckSelectObject_{this, "deckSelectObject"};
  Engine::Ref<Engine::SceneObject> deckEditObject_{this, "deckEditObject"};
  Engine::Ref<Engine::SceneObject> clickBtnDisableObj_{this, "clickBtnDisableObj"};
  Engine::Ref<Engine::SceneObject> teamObject_{this, "teamObject"};
  Engine::Ref<Engine::SceneObject> unisonListObject_{this, "unisonListObject"};
  Engine::Ref<Team::View::ModeChangeButtons> modeChangeButtons_{this, "modeChangeButtons"};
  Engine::Ref<Team::View::Team> team_{this, "team"};
  Domain::Team::Model::ITeams* teams_ = nullptr;
  App::Time::IGameTime* gameTime_ = nullptr;
  Domain::Quest::Model::QuestPtr quest_;
  // Apart from `lifetime_`, so that a new team list can replace the watch on the old one.
  Lifetime teamWatch_;
  // Holds the starts still to come, which capture raw pointers to the page's pieces.
  Lifetime readying_;
  std::int64_t readyAt_ = 0;  ///< The frame after the one that begins the last part of the page readied, while it is readied.
  std::optional<Engine::PicturesAhead> ahead_;  ///< Notes, of the page readied, the pictures whose pixels were being made.
  Subject<Domain::Quest::Model::QuestPtr> clicked_, autoClicked_;
  Subject<Engine::SceneObject*> canNotQuest_, tappedGadgetLock_;
  Subject<> endEdit_;
  Subject<int> showModeChanged_;
};

/// Hands the deck selection's own team view, tabs and unison list, which sit beside the team editor's, to its presenter.
class TeamSelectBridge final : public Engine::Component, public Presenter::ITeamSelectBridge {
 public:
  [[nodiscard]] Team::View::Team& TeamRenderer() const override { return *deckSelectTeam_; }
  [[nodiscard]] Team::View::TeamTabGroup& TeamTabGroup() const override { return *deckSelectTeamTabGroup_; }
  // The same object as `TeamTabGroup`: the interface asks for drawing and listening separately,
  // and one strip serves both.
  [[nodiscard]] Team::View::TeamTabGroup& TeamTabGroupObservable() const override { return *deckSelectTeamTabGroup_; }
  [[nodiscard]] Team::View::UnisonList& UnisonRenderer() const override { return *deckSelectUnisonList_; }

 private:
  Engine::Ref<Team::View::Team> deckSelectTeam_{this, "deckSelectTeam"};
  Engine::Ref<Team::View::TeamTabGroup> deckSelectTeamTabGroup_{this, "deckSelectTeamTabGroup"};
  Engine::Ref<Team::View::UnisonList> deckSelectUnisonList_{this, "deckSelectUnisonList"};
};

}  // namespace Vorlan::Presentation::Menu::QuestMenu::View
