/*
 * Forms the page of a genre's chapters from cells, tabs, a strip and the page that joins them.
 * Models go down through the `Show` calls, and taps come back up as streams, from cell to page to
 * presenter. The page puts a short slide between a tap and its `OnClick`, and sends taps on locked
 * chapters to `OnLock` instead. Cells also depend on a store of unlocks already shown, which they
 * do not own.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "App/ScrollRect/LoopScrollView.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Common/View/Indicators.h"
#include "Presentation/Common/View/Tabs.h"
#include "Presentation/Menu/QuestMenu/Presenter/Interface/QuestMenuViews.h"
#include "Presentation/Menu/QuestMenu/View/QuestListCells.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

/// The chapters of a genre, under a strip of tabs.
namespace Vorlan::Presentation::Menu::QuestMenu::View {

/// One chapter of the list, or the chapter at the head of the quest list.
class QuestChapter final : public Engine::Component, public App::ScrollRect::IItemView<Domain::Quest::Model::QuestChapter> {
 public:
  static constexpr const char* PreferencesKeyFormat = "QuestChapterUnlockAnimation_{0}_{1}";

  /// The store of the unlocks already shown: its list's container hands it over, and a copy has it from its original.
  void Construct(Engine::Preferences& store) { store_ = &store; }
  void Show(const Domain::Quest::Model::QuestChapter& chapter) override;
  // Valid only after `Show`: before it there is no chapter to refer to.
  [[nodiscard]] const Domain::Quest::Model::QuestChapter& Chapter() const { return *chapter_; }
  [[nodiscard]] std::string PreferencesKey() const;
  // Carries the cell and not its chapter, because the page needs the cell itself to copy and hide
  // it.
  [[nodiscard]] Stream<QuestChapter*> OnClick() const { return clicked_; }
  [[nodiscard]] Stream<Domain::Quest::Model::QuestChapter> OnEndedDecideAnimation() const { return decided_; }
  // Switches the body below the cell, not the cell's own object, which stays active and keeps its
  // place in the list.
  void SetBodyVisible(bool isVisible);
  void SetEnterAnimation();
  void PlayEnterAnimation();
  void PlayEndAnimation();
  void PlayDecideAnimation(float endValue);
  /// Whether it started.
  bool PlayUnlockAnimation();
  void SetActiveNotificationBadge(bool isActive);
  // Makes a second cell under `parent` at the same position and size, with the same store and
  // chapter. The caller has to destroy it. Needs a chapter shown before.
  QuestChapter& Copy(Engine::SceneObject& parent) const;

 private:
  void Start() override;
  // Sits on the cell's own object and must exist there; the unlock has an animator of its own,
  // bound below.
  [[nodiscard]] ZqLibrary::Utilities::AnimatorHelper& EnterAnimator() const {
    return Object().Require<ZqLibrary::Utilities::AnimatorHelper>();
  }

  Engine::Ref<Common::View::ContentImage> banner_{this, "banner"};
  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<Engine::Label> titleText_{this, "titleText"};
  Engine::Ref<Engine::Label> countText_{this, "countText"};
  Engine::Ref<Engine::SceneObject> lockObject_{this, "lockObject"};
  Engine::Ref<ZqLibrary::Utilities::AnimatorHelper> unlockAnimatorHelper_{this, "unlockAnimatorHelper"};
  Engine::Ref<Engine::SceneObject> parentObject_{this, "parentObject"};
  Engine::Ref<Common::View::NotificationBadge> notificationBadge_{this, "notificationBadge"};
  Engine::Preferences* store_ = nullptr;
  // Empty until the first `Show`. `PreferencesKey` and `PlayUnlockAnimation` allow for that, while
  // `Copy` and the slide do not.
  std::optional<Domain::Quest::Model::QuestChapter> chapter_;
  Subject<QuestChapter*> clicked_;
  Subject<Domain::Quest::Model::QuestChapter> decided_;
};

/// One tab of the chapter list's strip.
class QuestChapterTab final : public Engine::Component {
 public:
  void Show(const Domain::Quest::Model::QuestChapterTab& tab);
  // Apart from `Show`, so that the badges can be brought up to date after a choice without
  // touching the tab's text or visibility.
  void SetBadge(const Domain::Quest::Model::QuestChapterTab& tab);

 private:
  Engine::Ref<Common::View::NotificationBadge> notificationBadge_{this, "notificationBadge"};
};

/// The strip of kinds above the chapters. It has a fixed number of tabs; a genre with more shows the first of them.
class QuestChapterTabGroup final : public Engine::Component {
 public:
  [[nodiscard]] Stream<int> OnTapped() const { return tabGroup_->OnTapped(); }
  void Initialize(const std::vector<Domain::Quest::Model::QuestChapterTab>& tabModels);
  // Selects the tab and loads it even if it is selected already; a negative index is ignored.
  void Reload(int index);
  void SetNotificationBadges(const std::vector<Domain::Quest::Model::QuestChapterTab>& tabModels);

 private:
  // Bound under a name that differs from the member's, so the string must not be adapted to it.
  Engine::Ref<Common::View::TabGroup> tabGroup_{this, "commonTabGroup"};
  Engine::RefList<QuestChapterTab> tabs_{this, "tabs"};
};

// The page itself: it keeps the tabs it was given, fills the list for the selected one and turns a
// tapped cell into a choice or a locked tap.
class QuestChapters final : public Engine::Component,
                            public Presenter::IQuestChaptersRenderer,
                            public Presenter::IQuestChapterObservable {
 public:
  void Show(const std::vector<Domain::Quest::Model::QuestChapterTab>& tabs, int selectedTab, bool isSkip) override;
  // Only brings the page back with the content it had; no list is filled and no entrance played.
  void Show() override { Object().SetActive(true); }
  void Hide() override { Object().SetActive(false); }

  // Also emitted when the slide of a chosen chapter starts, with `OnEndedAnimation` at its end,
  // just before `OnClick`.
  [[nodiscard]] Stream<> OnStartedAnimation() const override { return started_; }
  [[nodiscard]] Stream<> OnEndedAnimation() const override { return ended_; }
  [[nodiscard]] Stream<Domain::Quest::Model::QuestChapter> OnClick() const override { return clicked_; }
  [[nodiscard]] Stream<Presenter::LockedTap<Domain::Quest::Model::QuestChapter>> OnLock() const override { return locked_; }
  [[nodiscard]] Stream<> OnBack() const override { return backButton_->OnClick(); }
  [[nodiscard]] Stream<> OnBackHome() const override { return homeButton_->OnClick(); }

  // Collected anew from the scroll view's content at each call, so the pointers should not be
  // kept.
  [[nodiscard]] std::vector<QuestChapter*> Cells() const;

 private:
  /// Also run by the first `Show`, which may come while the page is still asleep.
  void Awake() override;
  void ShowTab(int index);
  void Decide(QuestChapter& cell);

  Engine::Ref<App::ScrollRect::LoopScrollView> loopScrollView_{this, "loopScrollView"};
  Engine::TemplateRef questChapterObject_{this, "questChapterObject"};
  Engine::Ref<Engine::Button> backButton_{this, "backButton"};
  Engine::Ref<Engine::Button> homeButton_{this, "homeButton"};
  Engine::Ref<QuestChapterTabGroup> tabGroup_{this, "tabGroup"};
  // A copy, because later taps on the strip pick their chapters from it by index.
  std::vector<Domain::Quest::Model::QuestChapterTab> questChapterTabs_;
  // Stays in force until the next `Show` with tabs, so tabs tapped in between skip their entrance
  // too.
  bool isSkip_ = false;
  bool isWired_ = false;
  // Holds the running entrance apart from `lifetime_`, so that changing tabs can end it alone.
  Lifetime entering_;
  Subject<> started_, ended_;
  Subject<Domain::Quest::Model::QuestChapter> clicked_;
  Subject<Presenter::LockedTap<Domain::Quest::Model::QuestChapter>> locked_;
};

}  // namespace Vorlan::Presentation::Menu::QuestMenu::View
