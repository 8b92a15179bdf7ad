/*
 * Declares the story book's views: the choice between main and event stories, the list of
 * chapters, the list of episodes and the modal with an episode's summary. The pages take data
 * through renderer interfaces and report taps through observable ones, so presenters need not know
 * the classes. Both kinds of cell derive from ScenarioBookCell, which lets ScenarioBookList run
 * one entry and unlock sequence over either. A cell needs Construct, then Show, before its unlock
 * can play.
 */
#pragma once

#include "App/ScrollRect/LoopScrollView.h"
#include "Domain/Menu/QuestMenu/Model/QuestParameters.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Menu/QuestMenu/Presenter/ScenarioBook.h"
#include "Presentation/Menu/QuestMenu/View/QuestListCells.h"
#include "Presentation/Modal/View/ModalBase.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

/// The pages of the story book, its cells and the summary of an episode.
namespace Vorlan::Presentation::Menu::QuestMenu::View {

class ScenarioBookGenres final : public Engine::Component,
                                 public Presenter::IScenarioBookGenresRenderer,
                                 public Presenter::IScenarioBookGenresObservable {
 public:
  // Loads both banners again at each call, then switches the page on.
  void Show() override;
  void Hide() override { Object().SetActive(false); }
  [[nodiscard]] Stream<> OnClickMainStory() const override { return mainStoryButton_->OnClick(); }
  [[nodiscard]] Stream<> OnClickEventStory() const override { return eventStoryButton_->OnClick(); }
  [[nodiscard]] Stream<> OnBack() const override { return backButton_->OnClick(); }
  [[nodiscard]] Stream<> OnHome() const override { return homeButton_->OnClick(); }

 private:
  Engine::Ref<Engine::Button> mainStoryButton_{this, "mainStoryButton"};
  Engine::Ref<Engine::Button> eventStoryButton_{this, "eventStoryButton"};
  Engine::Ref<Common::View::ContentImage> mainStoryImage_{this, "mainStoryImage"};
  Engine::Ref<Common::View::ContentImage> eventStoryImage_{this, "eventStoryImage"};
  Engine::Ref<Engine::Button> backButton_{this, "backButton"};
  Engine::Ref<Engine::Button> homeButton_{this, "homeButton"};
};

/// What the chapter and episode cells share: the entry, and the lock that opens once with an animation.
class ScenarioBookCell : public Engine::Component {
 public:
  /// The store of the unlocks already shown: its list's container hands it over, and a copy has it from its original.
  void Construct(Engine::Preferences& store) { store_ = &store; }
  // Posing and playing are separate steps, so a list can pose all its cells first and release them
  // later.
  void SetEnterAnimation() { EnterAnimator().SetFirstFrame(EnterState); }
  void PlayEnterAnimation() { EnterAnimator().Play(EnterState); }
  /// Plays the unlock once for an item that has opened since it was last shown; whether it played.
  bool PlayUnlockAnimation();
  // Hides the inner part only. The cell's own object stays active and keeps its place in the list.
  void SetBodyVisible(bool isVisible) { parentObject_->SetActive(isVisible); }
  /// The visible part, which moves inside the cell.
  [[nodiscard]] Engine::SceneObject& Body() const { return *parentObject_; }

 protected:
  // Shared by the pose and the playback, which must use the same state to join without a jump.
  static constexpr const char* EnterState = "Enter";

  /// Shows the lock at rest.
  void ShowLock(bool isUnlock, std::string key);
  // An override has to call this one, or the lock would stay visible after its unlock animation.
  void Start() override;
  /// The entry's, on the cell itself.
  [[nodiscard]] ZqLibrary::Utilities::AnimatorHelper& EnterAnimator() const {
    return Object().Require<ZqLibrary::Utilities::AnimatorHelper>();
  }

  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<Engine::SceneObject> lockedObject_{this, "lockedObject"};
  // Bound under the same name as parentObject_: one reads the animation helper there, the other
  // the object itself.
  Engine::Ref<ZqLibrary::Utilities::AnimatorHelper> unlockAnimatorHelper_{this, "parentObject"};
  Engine::Ref<Engine::SceneObject> parentObject_{this, "parentObject"};
  // Not owned, and null until Construct. Derived cells can reach it because Copy in
  // ScenarioBookChapter hands it to the new cell.
  Engine::Preferences* store_ = nullptr;

 private:
  // With these defaults, false and an empty key, a cell that was never shown has no unlock to
  // play.
  bool isUnlock_ = false;
  std::string key_;
};

// A chapter with its title and its count of unlocked episodes out of the total, such as 3 and 10.
class ScenarioBookChapter final : public ScenarioBookCell,
                                  public App::ScrollRect::IItemView<Domain::Quest::Model::ScenarioBookChapter> {
 public:
  // The prefix differs from the episodes', so equal numbers cannot clash in the shared store.
  // Changing it would make unlocks already seen play again.
  static constexpr const char* PreferencesKeyFormat = "ScenarioBookChapterUnlockAnimation_{0}_{1}";

  void Show(const Domain::Quest::Model::ScenarioBookChapter& chapter) override;
  // Valid only after Show, as the optional is read without a test.
  [[nodiscard]] const Domain::Quest::Model::ScenarioBookChapter& Chapter() const { return *chapter_; }
  [[nodiscard]] Stream<ScenarioBookChapter*> OnClick() const { return clicked_; }
  /// A copy that holds the same chapter, at the same place under `parent`.
  ScenarioBookChapter& Copy(Engine::SceneObject& parent) const;

 private:
  Engine::Ref<Common::View::ContentImage> image_{this, "image"};
  Engine::Ref<Engine::Label> chapterText_{this, "chapterText"};
  Engine::Ref<Engine::Label> titleText_{this, "titleText"};
  Engine::Ref<Engine::Label> currentChaptersText_{this, "currentChaptersText"};
  Engine::Ref<Engine::Label> totalChaptersText_{this, "totalChaptersText"};
  void Start() override;

  // A copy of the data, empty until the first Show. Copy and the end of the slide in Decide rely
  // on it.
  std::optional<Domain::Quest::Model::ScenarioBookChapter> chapter_;
  Subject<ScenarioBookChapter*> clicked_;
};

// Unlike the chapter cell, it sends the episode's data on a tap, since nothing has to be done to
// the cell itself.
class ScenarioBookEpisode final : public ScenarioBookCell,
                                  public App::ScrollRect::IItemView<Domain::Quest::Model::ScenarioBookEpisode> {
 public:
  // Type 2, chapter 5 and quest 51 give "ScenarioBookEpisodeUnlockAnimation_2_5_51".
  static constexpr const char* PreferencesKeyFormat = "ScenarioBookEpisodeUnlockAnimation_{0}_{1}_{2}";

  void Show(const Domain::Quest::Model::ScenarioBookEpisode& episode) override;
  [[nodiscard]] Stream<Domain::Quest::Model::ScenarioBookEpisode> OnClick() const { return clicked_; }

 private:
  void Start() override;

  Engine::Ref<Engine::Label> episodeText_{this, "episodeText"};
  // Empty until Show, which is why the tap handler tests it.
  std::optional<Domain::Quest::Model::ScenarioBookEpisode> episode_;
  Subject<Domain::Quest::Model::ScenarioBookEpisode> clicked_;
};

/// Brings a list's cells in one by one, and then plays the unlocks that are due.
class ScenarioBookList : public Engine::Component {
 public:
  [[nodiscard]] Stream<> OnStartedAnimation() const { return started_; }
  [[nodiscard]] Stream<> OnEndedAnimation() const { return ended_; }

 protected:
  // Takes pointers to the base class, so one sequence serves chapters and episodes. They are
  // turned into handles before the routine runs on.
  void Enter(std::vector<ScenarioBookCell*> cells);

  Engine::Ref<App::ScrollRect::LoopScrollView> loopScrollView_{this, "loopScrollView"};
  // The chapter page also sends its slide through these two, so a listener hears of entries and
  // slides alike.
  Subject<> started_, ended_;

 private:
  // Holds the running entry apart from the component's own lifetime: clearing it stops the entry
  // and leaves the tap subscriptions alone.
  Lifetime entering_;
};

class ScenarioBookChapters final : public ScenarioBookList,
                                   public Presenter::IScenarioBookChaptersRenderer,
                                   public Presenter::IScenarioBookChaptersObservable {
 public:
  // Rebuilds the list and plays the entry; isMain picks the header banner.
  void Show(const Domain::Quest::Model::ScenarioBookChapters& chapters, bool isMain) override;
  // Brings the page back with the cells it has, without a new entry.
  void Show() override { Object().SetActive(true); }
  void Hide() override { Object().SetActive(false); }
  // The base's function of the same name would not implement the interface's, so it is defined
  // again here over the same subject.
  [[nodiscard]] Stream<> OnStartedAnimation() const override { return started_; }
  [[nodiscard]] Stream<> OnEndedAnimation() const override { return ended_; }
  [[nodiscard]] Stream<Domain::Quest::Model::ScenarioBookChapter> OnClickChapter() const override { return clicked_; }
  [[nodiscard]] Stream<> OnBack() const override { return backButton_->OnClick(); }
  [[nodiscard]] Stream<> OnHome() const override { return homeButton_->OnClick(); }

 private:
  // Also called by Show, so the wiring does not depend on which of the two comes first.
  void Awake() override;
  // Slides a copy of the tapped cell aside and publishes the chapter when the slide is over.
  void Decide(ScenarioBookChapter& cell);

  Engine::TemplateRef chapterObject_{this, "chapterObject"};
  Engine::Ref<Common::View::ContentImage> bannerImage_{this, "bannerImage"};
  Engine::Ref<Engine::Button> backButton_{this, "backButton"};
  Engine::Ref<Engine::Button> homeButton_{this, "homeButton"};
  Subject<Domain::Quest::Model::ScenarioBookChapter> clicked_;
  // Set by the first Awake and never reset, as the scroll view must be subscribed to once.
  bool isWired_ = false;
};

class ScenarioBookEpisodes final : public ScenarioBookList,
                                   public Presenter::IScenarioBookEpisodesRenderer,
                                   public Presenter::IScenarioBookEpisodesObservable {
 public:
  // The one way to show this page: it always takes a chapter and plays the entry.
  void Show(const Domain::Quest::Model::ScenarioBookChapter& chapter) override;
  void Hide() override { Object().SetActive(false); }
  [[nodiscard]] Stream<> OnStartedAnimation() const override { return started_; }
  [[nodiscard]] Stream<> OnEndedAnimation() const override { return ended_; }
  [[nodiscard]] Stream<Domain::Quest::Model::ScenarioBookEpisode> OnClickEpisode() const override { return clicked_; }
  [[nodiscard]] Stream<> OnBack() const override { return backButton_->OnClick(); }
  [[nodiscard]] Stream<> OnHome() const override { return homeButton_->OnClick(); }

 private:
  void Awake() override;

  Engine::TemplateRef episodeObject_{this, "episodeObject"};
  // Serves as the page's heading and is filled with the chapter whose episodes are listed.
  Engine::Ref<ScenarioBookChapter> scenarioBookChapter_{this, "scenarioBookChapter"};
  Engine::Ref<Engine::Button> backButton_{this, "backButton"};
  Engine::Ref<Engine::Button> homeButton_{this, "homeButton"};
  Subject<Domain::Quest::Model::ScenarioBookEpisode> clicked_;
  bool isWired_ = false;
};

class ModalScenarioBookSummary final
    : public Modal::View::ModalView<Domain::Menu::QuestMenu::Model::ScenarioBookSummaryParameters>,
      public Presenter::IScenarioBookSummaryObservable {
 public:
  [[nodiscard]] Stream<Domain::Quest::Model::ScenarioBookEpisode> OnScenarioStart() const override { return started_; }

 private:
  void OnInitialize(Domain::Menu::QuestMenu::Model::ScenarioBookSummaryParameters& parameters) override;
  // A touch outside the modal does the same as its close button.
  void OnTouchOutArea() override { OnTouchCloseButton(); }

  Engine::Ref<Engine::Label> summaryText_{this, "summaryText"};
  Engine::Ref<Engine::Button> startButton_{this, "startButton"};
  // Stands for the wish to start the scenario, unlike the started_ of the lists, which marks an
  // animation.
  Subject<Domain::Quest::Model::ScenarioBookEpisode> started_;
};

}  // namespace Vorlan::Presentation::Menu::QuestMenu::View
