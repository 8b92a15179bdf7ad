/*
 * Declares the views of the three list levels together with the cell, tab and routine helpers they
 * share. Each list implements a renderer interface, through which a presenter fills and shows it,
 * and an observable interface, through which taps and animation brackets come back. Cells hold a
 * model given by Show and report to their list, which decides what is told outside. Long-running
 * entries work on handles and are tied to a Lifetime member that the list clears before it starts
 * the next one.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "App/ScrollRect/LoopScrollView.h"
#include "App/Sound/ISoundPlayer.h"
#include "Core/Routine.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Common/View/Indicators.h"
#include "Presentation/Common/View/Tabs.h"
#include "Presentation/Menu/QuestMenu/Presenter/Interface/QuestMenuViews.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

/// The quest menu's lists: the carousel of genres, the chapters of a genre and the quests of a chapter. A tapped cell is copied
/// over the list, the copy plays the choice, and only then is the choice told.
namespace Vorlan::Presentation::Menu::QuestMenu::View {

inline constexpr const char* QuestImageFolder = "Sprites/02_UI/005_Quest";
// The clip and state names below are passed to the animators as text, so they must match the names
// in the animation assets.
inline constexpr const char* AnimationEnterName = "Enter";
inline constexpr const char* AnimationDecideName = "Decide";
inline constexpr const char* AnimationLockName = "QuestUnlockStop_Animation";
// Also searched for in the stopped state's name by chapters and quests, to tell the end of an
// unlock from that of another clip.
inline constexpr const char* AnimationUnlockName = "Tab_QuestUnlock_Animation";

/// One banner of the carousel.
class QuestGenre final : public Engine::Component, public App::ScrollRect::IItemView<Domain::Quest::Model::QuestGenre> {
 public:
  void Show(const Domain::Quest::Model::QuestGenre& genre) override;
  // Valid only after Show; genre_ is empty until then and is dereferenced without a test.
  [[nodiscard]] const Domain::Quest::Model::QuestGenre& Genre() const { return *genre_; }
  // Emits the cell rather than its genre, because the list needs the cell to copy and hide it.
  [[nodiscard]] Stream<QuestGenre*> OnClick() const { return clicked_; }
  // Fires on the object that played the choice, which is the copy and not the tapped cell.
  [[nodiscard]] Stream<Domain::Quest::Model::QuestGenre> OnEndedDecideAnimation() const { return decided_; }
  /// See-through or not; it keeps its place either way.
  void SetVisible(bool isVisible);
  // Does nothing before the first Show.
  void UpdateBadge();
  // Holds the cell on the first frame of its entry until PlayEnterAnimation; the list calls it on
  // all its cells before the staggered start.
  void SetEnterAnimation();
  void PlayEnterAnimation();
  void PlayDecideAnimation();
  QuestGenre& Copy(Engine::SceneObject& parent) const;

 private:
  void Start() override;
  // Looked up on the cell's own object at each call, so the helper has to sit there and not on a
  // child.
  [[nodiscard]] ZqLibrary::Utilities::AnimatorHelper& EnterAnimator() const {
    return Object().Require<ZqLibrary::Utilities::AnimatorHelper>();
  }

  Engine::Ref<Common::View::ContentImage> banner_{this, "banner"};
  Engine::Ref<Engine::Label> titleText_{this, "titleText"};
  Engine::Ref<Engine::Label> captionText_{this, "captionText"};
  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<Engine::CanvasGroup> group_{this, "group"};
  Engine::Ref<Engine::SceneObject> eventDuration_{this, "eventDuration"};
  Engine::Ref<Engine::Label> eventDurationText_{this, "eventDurationText"};
  Engine::Ref<Common::View::NotificationBadge> notificationBadge_{this, "notificationBadge"};
  std::optional<Domain::Quest::Model::QuestGenre> genre_;
  // True while an entry is prepared or running, or a choice is playing; Start reads it to decide
  // whether it may set the resting pose.
  bool isReserveAnimation_ = false;
  Subject<QuestGenre*> clicked_;
  Subject<Domain::Quest::Model::QuestGenre> decided_;
};

// Two separate brackets are told: one around the entry of the banners and one around the animation
// of a choice. Filling, showing and the entry are separate calls, and the first of them leaves the
// page hidden.
class QuestGenres final : public Engine::Component,
                          public Presenter::IQuestGenresRenderer,
                          public Presenter::IQuestGenreObservable {
 public:
  // Stores a pointer only, so the player must outlive this view. Without it the page shows but
  // starts no music.
  void Construct(App::Sound::ISoundPlayer& soundPlayer) { soundPlayer_ = &soundPlayer; }

  void Show(const Domain::Quest::Model::QuestGenres& questGenres) override;
  void Show() override;
  void Hide() override { Object().SetActive(false); }
  // Activates the page by itself and may be called again during an entry, which then starts over.
  void StartAnimation() override;

  // Brackets the choice of a genre; the end comes just before OnClick.
  [[nodiscard]] Stream<> OnStartedAnimation() const override { return started_; }
  [[nodiscard]] Stream<> OnEndedAnimation() const override { return ended_; }
  // Brackets the entry of the banners, including the half second of waiting before the first one
  // moves.
  [[nodiscard]] Stream<> OnStartedQuestGenresAnimation() const override { return enterStarted_; }
  [[nodiscard]] Stream<> OnEndedQuestGenresAnimation() const override { return enterEnded_; }
  [[nodiscard]] Stream<Domain::Quest::Model::QuestGenre> OnClick() const override { return clicked_; }
  // Carries the genre's EventID and follows OnClick for the same tap, for cycle events only.
  [[nodiscard]] Stream<int> OnOpenCycleEvent() const override { return openEvent_; }
  [[nodiscard]] Stream<> OnOpenScenarioBook() const override { return openBook_; }

  /// The cells in sight, in their order.
  [[nodiscard]] std::vector<QuestGenre*> Cells() const;

 private:
  /// Also run by the first `Show`, which may come while the page is still asleep.
  void Awake() override;
  // Takes the handles by value, since the coroutine runs on after the caller's vector is gone.
  Routine EnterCells(std::vector<Engine::Handle<QuestGenre>> cells);
  void Decide(QuestGenre& cell);

  Engine::Ref<App::ScrollRect::LoopScrollView> loopScrollView_{this, "loopScrollView"};
  Engine::TemplateRef questGenreObject_{this, "questGenreObject"};
  App::Sound::ISoundPlayer* soundPlayer_ = nullptr;
  bool isWired_ = false;
  // Owns the running entry; clearing it stops that entry.
  Lifetime entering_;
  Subject<> started_, ended_, enterStarted_, enterEnded_, openBook_;
  Subject<Domain::Quest::Model::QuestGenre> clicked_;
  Subject<int> openEvent_;
};

/// Gives the unlock animation of a chapter or quest its sound; the clip calls it.
class QuestClearUnlockAnimationSound final : public Engine::Component {
 public:
  void Construct(App::Sound::ISoundPlayer& soundPlayer) { soundPlayer_ = &soundPlayer; }
  void PlayQuestClearUnlock();

 private:
  void Start() override;

  App::Sound::ISoundPlayer* soundPlayer_ = nullptr;
};

/// The active cells of a list, in their order.
template <class Cell>
std::vector<Cell*> CellsUnder(const Engine::SceneObject& parent) {
  std::vector<Cell*> cells;
  for (Engine::SceneObject* child : parent.Children()) {
    // Tests the cell's own active flag, so cells are found even while the list above them is
    // hidden, as when QuestChapters::Show skips its animation.
    if (auto* cell = child->GetComponent<Cell>(); cell && child->ActiveSelf()) cells.push_back(cell);
  }
  return cells;
}

// Turns pointers into handles that can be tested later, for routines that wait between cells and
// may outlive some of them.
template <class Cell>
std::vector<Engine::Handle<Cell>> HandlesOf(const std::vector<Cell*>& cells) {
  return {cells.begin(), cells.end()};
}

/// Brings a list's cells in one by one, unless it is not `isAnimated`, and then plays the unlocks that are due and gives them a
/// second; `started` and `ended` bracket each of the two. The subjects must outlive the routine.
template <class Cell>
Routine EnterThenUnlock(std::vector<Engine::Handle<Cell>> cells, Subject<>& started, Subject<>& ended, bool isAnimated) {
  // With 6 cells the entry takes about 0.6 seconds, as the wait follows the last cell too.
  constexpr float EnterInterval = 0.1F;
  constexpr float UnlockWait = 1;
  if (isAnimated) {
    started.OnNext();
    for (const auto& cell : cells) {
      // A destroyed cell is passed over, but its interval is still waited, so the rhythm of the
      // others does not change.
      if (cell) cell->PlayEnterAnimation();
      co_await WaitSeconds(EnterInterval);
    }
    ended.OnNext();
  }
  // Told even when no unlock is due; started and ended then follow each other without a wait. A
  // subscriber that blocks input between them must expect the pair twice in an animated run.
  started.OnNext();
  bool anyStarted = false;
  // The unlock is tried before anyStarted is looked at, so all due unlocks play together and share
  // the single wait below.
  for (const auto& cell : cells) anyStarted = (cell && cell->PlayUnlockAnimation()) || anyStarted;
  if (anyStarted) co_await WaitSeconds(UnlockWait);
  ended.OnNext();
}

/// Whether the one-time unlock under a preference key has been shown, and recording that it has.
[[nodiscard]] bool IsUnlockConsumed(const std::string& key);
void ConsumeUnlock(const std::string& key);

/// One chapter of the list, or the chapter at the head of the quest list.
class QuestChapter final : public Engine::Component, public App::ScrollRect::IItemView<Domain::Quest::Model::QuestChapter> {
 public:
  // Filled with the quest type's name and the chapter ID. Changing the format or the names of that
  // enum loses the link to unlocks already recorded, and they would count as pending again.
  static constexpr const char* PreferencesKeyFormat = "QuestChapterUnlockAnimation_{0}_{1}";

  void Show(const Domain::Quest::Model::QuestChapter& chapter) override;
  // Valid only after Show, as the chapter is dereferenced without a test.
  [[nodiscard]] const Domain::Quest::Model::QuestChapter& Chapter() const { return *chapter_; }
  [[nodiscard]] std::string PreferencesKey() const;
  [[nodiscard]] Stream<QuestChapter*> OnClick() const { return clicked_; }
  // Fires on the copy that slides, once its tween completes.
  [[nodiscard]] Stream<Domain::Quest::Model::QuestChapter> OnEndedDecideAnimation() const { return decided_; }
  // Switches the body under the cell and not the cell itself, so a cell with a hidden body still
  // counts as active in CellsUnder.
  void SetBodyVisible(bool isVisible);
  void SetEnterAnimation();
  void PlayEnterAnimation();
  // Jumps to the last frame of the entry without playing it, for lists shown without animation.
  void PlayEndAnimation();
  // The target is an anchored X position of the body, not a distance.
  void PlayDecideAnimation(float endValue);
  /// Whether it started.
  bool PlayUnlockAnimation();
  // Switches the badge object only; whether there is something to notify is worked out in Show.
  void SetActiveNotificationBadge(bool isActive);
  QuestChapter& Copy(Engine::SceneObject& parent) const;

 private:
  void Start() override;
  [[nodiscard]] ZqLibrary::Utilities::AnimatorHelper& EnterAnimator() const {
    return Object().Require<ZqLibrary::Utilities::AnimatorHelper>();
  }

  Engine::Ref<Common::View::ContentImage> banner_{this, "banner"};
  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<Engine::Label> titleText_{this, "titleText"};
  Engine::Ref<Engine::Label> countText_{this, "countText"};
  Engine::Ref<Engine::SceneObject> lockObject_{this, "lockObject"};
  // Bound to the same object as parentObject_ below, so the unlock plays on the body that
  // SetBodyVisible hides and PlayDecideAnimation slides.
  Engine::Ref<ZqLibrary::Utilities::AnimatorHelper> unlockAnimatorHelper_{this, "parentObject"};
  Engine::Ref<Engine::SceneObject> parentObject_{this, "parentObject"};
  Engine::Ref<Common::View::NotificationBadge> notificationBadge_{this, "notificationBadge"};
  std::optional<Domain::Quest::Model::QuestChapter> chapter_;
  Subject<QuestChapter*> clicked_;
  Subject<Domain::Quest::Model::QuestChapter> decided_;
};

/// One tab of the chapter list's strip.
class QuestChapterTab final : public Engine::Component {
 public:
  void Show(const Domain::Quest::Model::QuestChapterTab& tab);
  // Separate from Show so that badges can be refreshed without touching the text or the visibility
  // of the tab.
  void SetBadge(const Domain::Quest::Model::QuestChapterTab& tab);

 private:
  Engine::Ref<Common::View::NotificationBadge> notificationBadge_{this, "notificationBadge"};
};

/// The strip of kinds above the chapters. It has a fixed number of tabs; a genre with more shows the first of them.
class QuestChapterTabGroup final : public Engine::Component {
 public:
  // Passes on the index from the common tab group; QuestChapters uses it to choose which chapters
  // to list.
  [[nodiscard]] Stream<int> OnTapped() const { return tabGroup_->OnTapped(); }
  void Initialize(const std::vector<Domain::Quest::Model::QuestChapterTab>& tabModels);
  // Selects a tab from code and forces the change, even if that tab was the selected one.
  void Reload(int index);
  void SetNotificationBadges(const std::vector<Domain::Quest::Model::QuestChapterTab>& tabModels);

 private:
  Engine::Ref<Common::View::TabGroup> tabGroup_{this, "commonTabGroup"};
  // Filled in the scene; its size limits how many kinds can be shown, and model i belongs to tab
  // i.
  Engine::RefList<QuestChapterTab> tabs_{this, "tabs"};
};

// Lists the chapters of one kind at a time and swaps them when a tab changes. It keeps the tab
// models itself, so switching needs no new call from the presenter.
class QuestChapters final : public Engine::Component,
                            public Presenter::IQuestChaptersRenderer,
                            public Presenter::IQuestChapterObservable {
 public:
  // Returns the list's own object. With isSkip the list is filled but left inactive until Show()
  // is called.
  Engine::SceneObject& Show(const std::vector<Domain::Quest::Model::QuestChapterTab>& tabs, int selectedTab,
                            bool isSkip) override;
  void Show() override { Object().SetActive(true); }
  void Hide() override { Object().SetActive(false); }

  [[nodiscard]] Stream<> OnStartedAnimation() const override { return started_; }
  [[nodiscard]] Stream<> OnEndedAnimation() const override { return ended_; }
  [[nodiscard]] Stream<Domain::Quest::Model::QuestChapter> OnClick() const override { return clicked_; }
  // A tap on a locked chapter comes here instead of OnClick, with no animation bracket around it.
  [[nodiscard]] Stream<Domain::Quest::Model::QuestChapter> OnLock() const override { return locked_; }
  [[nodiscard]] Stream<> OnBack() const override { return backButton_->OnClick(); }
  [[nodiscard]] Stream<> OnBackHome() const override { return homeButton_->OnClick(); }

  [[nodiscard]] std::vector<QuestChapter*> Cells() const;

 private:
  /// Also run by the first `Show`, which may come while the page is still asleep.
  void Awake() override;
  // Ignores an index outside the stored tabs, which also covers a genre without any.
  void ShowTab(int index);
  void Decide(QuestChapter& cell);

  Engine::Ref<App::ScrollRect::LoopScrollView> loopScrollView_{this, "loopScrollView"};
  Engine::TemplateRef questChapterObject_{this, "questChapterObject"};
  Engine::Ref<Engine::Button> backButton_{this, "backButton"};
  Engine::Ref<Engine::Button> homeButton_{this, "homeButton"};
  Engine::Ref<QuestChapterTabGroup> tabGroup_{this, "tabGroup"};
  std::vector<Domain::Quest::Model::QuestChapterTab> questChapterTabs_;
  // Set by Show and kept until the next one, so tabs changed in between follow it too.
  bool isSkip_ = false;
  bool isWired_ = false;
  // Holds the entry of the current tab; ShowTab clears it before starting another.
  Lifetime entering_;
  Subject<> started_, ended_;
  Subject<Domain::Quest::Model::QuestChapter> clicked_, locked_;
};

/// The level band of a quest, Easy to Ultimate.
class QuestLevel final : public Engine::Component {
 public:
  void SetLevel(Domain::Quest::Model::QuestLevel level);

 private:
  Engine::RefList<Engine::SceneObject> sprites_{this, "sprites"};
};

/// One quest of the list.
class Quest final : public Engine::Component {
 public:
  // Filled with the quest type's name, the chapter ID and the quest ID, so quest 5 of chapter 2
  // ends in _2_5 and is kept apart from quest 5 of chapter 3.
  static constexpr const char* PreferencesKeyFormat = "QuestUnlockAnimation_{0}_{1}_{2}";

  void Show(const Domain::Quest::Model::QuestPtr& quest);
  // Emits the quest itself and not the cell, since the quest list makes no copy of what was
  // tapped.
  [[nodiscard]] Stream<Domain::Quest::Model::QuestPtr> OnClick() const { return clicked_; }
  [[nodiscard]] std::string PreferencesKey() const;
  void SetEnterAnimation();
  void PlayEnterAnimation();
  void PlayEndAnimation();
  /// Consumes a pending unlock and answers whether there was one. Without animation it shows the quest unlocked at once.
  bool PlayUnlockAnimation(bool isPlayAnimation);

 private:
  void Start() override;
  void ShowUnlocked();
  [[nodiscard]] ZqLibrary::Utilities::AnimatorHelper& EnterAnimator() const {
    return Object().Require<ZqLibrary::Utilities::AnimatorHelper>();
  }

  Engine::Ref<Common::View::ContentImage> banner_{this, "banner"};
  Engine::Ref<QuestLevel> difficulty_{this, "difficulty"};
  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<Engine::Label> numberText_{this, "numberText"};
  Engine::Ref<Engine::Label> nameText_{this, "nameText"};
  Engine::Ref<Engine::Label> costText_{this, "costText"};
  Engine::Ref<Engine::Label> recommendPowerText_{this, "recommendPowerText"};
  // Plays the unlock on the object named parentObject, while EnterAnimator plays the entry on the
  // cell's own object.
  Engine::Ref<ZqLibrary::Utilities::AnimatorHelper> unlockAnimatorHelper_{this, "parentObject"};
  Engine::Ref<Engine::SceneObject> newIconObject_{this, "newIconObject"};
  Engine::Ref<Engine::SceneObject> lockObject_{this, "lockObject"};
  Engine::Ref<Engine::SceneObject> autoBaseIconObject_{this, "autoBaseIconObject"};
  Engine::Ref<Engine::SceneObject> autoIconObject_{this, "autoIconObject"};
  Engine::Ref<Engine::SceneObject> skipBaseIconObject_{this, "skipBaseIconObject"};
  Engine::Ref<Engine::SceneObject> skipIconObject_{this, "skipIconObject"};
  Engine::RefList<Engine::SceneObject> missionIconObjects_{this, "missionIconObjects"};
  // Null until Show; taps, the key and the unlock test it first.
  Domain::Quest::Model::QuestPtr quest_;
  Subject<Domain::Quest::Model::QuestPtr> clicked_;
};

// Shows one chapter at the head and its quests below. Unlike the other two lists it builds a cell
// for each quest and throws the old ones away, so no wiring in Awake is needed.
class Quests final : public Engine::Component, public Presenter::IQuestsRenderer, public Presenter::IQuestObservable {
 public:
  // Activates the page in both cases; isSkip only leaves out the entry and the animation of
  // unlocks.
  Engine::SceneObject& Show(const Domain::Quest::Model::QuestChapter& questChapter, bool isSkip) override;
  void Show() override { Object().SetActive(true); }
  void Hide() override { Object().SetActive(false); }

  [[nodiscard]] Stream<> OnStartedAnimation() const override { return started_; }
  [[nodiscard]] Stream<> OnEndedAnimation() const override { return ended_; }
  [[nodiscard]] Stream<Domain::Quest::Model::QuestPtr> OnClick() const override { return clicked_; }
  // The lock is tested when the tap arrives, so a quest goes to this stream or to OnClick, never
  // to both.
  [[nodiscard]] Stream<Domain::Quest::Model::QuestPtr> OnLock() const override { return locked_; }
  [[nodiscard]] Stream<> OnBack() const override { return backButton_->OnClick(); }
  [[nodiscard]] Stream<> OnBackHome() const override { return homeButton_->OnClick(); }

  [[nodiscard]] std::vector<Quest*> Cells() const;

 private:
  Routine EnterCells(std::vector<Engine::Handle<Quest>> cells, bool isSkip);

  Engine::TemplateRef questObject_{this, "questObject"};
  Engine::Ref<Engine::SceneObject> questParent_{this, "questParent"};
  // The chapter at the head reuses the cell of the chapter list, with its badge switched off.
  Engine::Ref<QuestChapter> questChapter_{this, "questChapter"};
  Engine::Ref<Engine::Button> backButton_{this, "backButton"};
  Engine::Ref<Engine::Button> homeButton_{this, "homeButton"};
  // Covers both the click subscriptions and the entry routine of the present cells, so one Clear
  // detaches the whole old list.
  Lifetime cells_;
  Subject<> started_, ended_;
  Subject<Domain::Quest::Model::QuestPtr> clicked_, locked_;
};

}  // namespace Vorlan::Presentation::Menu::QuestMenu::View
