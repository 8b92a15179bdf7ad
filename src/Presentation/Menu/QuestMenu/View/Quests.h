/*
 * Declares the page that lists a chapter's quests and the cell that draws one of them. Page and
 * cell each hold a pointer to a preferences store that is null until Construct, so Construct has
 * to come before any use of the store. Taps, animation marks and the way back leave the page as
 * streams. PlayUnlock makes its call before it tests isListAnimated: a pending unlock in a list
 * without entry is still consumed, and true && false then answers that there is nothing to wait
 * for.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Core/Routine.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Menu/QuestMenu/Presenter/Interface/QuestMenuViews.h"
#include "Presentation/Menu/QuestMenu/View/QuestChapters.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

/// The quests of a chapter.
namespace Vorlan::Presentation::Menu::QuestMenu::View {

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
  // The slots are filled by position: 1, 2 and 3 give "QuestUnlockAnimation_1_2_3". An entry
  // stored under one text is not found under another, so a changed format would make old unlocks
  // look unseen.
  static constexpr const char* PreferencesKeyFormat = "QuestUnlockAnimation_{0}_{1}_{2}";

  /// The store of the unlocks already shown, from the list that makes it.
  void Construct(Engine::Preferences& store) { store_ = &store; }
  void Show(const Domain::Quest::Model::QuestPtr& quest);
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
  // Looked up on the cell's own object at each call, while the unlock has a bound reference of its
  // own in unlockAnimatorHelper_.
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
  Engine::Ref<ZqLibrary::Utilities::AnimatorHelper> unlockAnimatorHelper_{this, "unlockAnimatorHelper"};
  Engine::Ref<Engine::SceneObject> newIconObject_{this, "newIconObject"};
  Engine::Ref<Engine::SceneObject> lockObject_{this, "lockObject"};
  Engine::Ref<Engine::SceneObject> autoBaseIconObject_{this, "autoBaseIconObject"};
  Engine::Ref<Engine::SceneObject> autoIconObject_{this, "autoIconObject"};
  Engine::Ref<Engine::SceneObject> skipBaseIconObject_{this, "skipBaseIconObject"};
  Engine::Ref<Engine::SceneObject> skipIconObject_{this, "skipIconObject"};
  Engine::RefList<Engine::SceneObject> missionIconObjects_{this, "missionIconObjects"};
  // Not owned: the store has to outlive the cell.
  Engine::Preferences* store_ = nullptr;
  Domain::Quest::Model::QuestPtr quest_;
  Subject<Domain::Quest::Model::QuestPtr> clicked_;
};

/// A quest of a list brought in without its entry shows itself unlocked at once, and plays nothing to wait for.
inline bool PlayUnlock(Quest& cell, bool isListAnimated) { return cell.PlayUnlockAnimation(isListAnimated) && isListAnimated; }

class Quests final : public Engine::Component, public Presenter::IQuestsRenderer, public Presenter::IQuestObservable {
 public:
  void Construct(Engine::Preferences& store) { store_ = &store; }
  void Show(const Domain::Quest::Model::QuestChapter& questChapter, bool isSkip) override;
  // Only switches the object on again. New data comes in through the overload that takes a
  // chapter.
  void Show() override { Object().SetActive(true); }
  void Hide() override { Object().SetActive(false); }

  [[nodiscard]] Stream<> OnStartedAnimation() const override { return started_; }
  [[nodiscard]] Stream<> OnEndedAnimation() const override { return ended_; }
  [[nodiscard]] Stream<Domain::Quest::Model::QuestPtr> OnClick() const override { return clicked_; }
  [[nodiscard]] Stream<Presenter::LockedTap<Domain::Quest::Model::QuestPtr>> OnLock() const override { return locked_; }
  // The button's own stream is passed on, with no subject in between.
  [[nodiscard]] Stream<> OnBack() const override { return backButton_->OnClick(); }
  [[nodiscard]] Stream<> OnBackHome() const override { return homeButton_->OnClick(); }

  // The pointers carry no ownership, so they must not be kept beyond the life of the cells.
  [[nodiscard]] std::vector<Quest*> Cells() const;

 private:
  Engine::TemplateRef questObject_{this, "questObject"};
  Engine::Ref<Engine::SceneObject> questParent_{this, "questParent"};
  Engine::Ref<QuestChapter> questChapter_{this, "questChapter"};
  Engine::Ref<Engine::Button> backButton_{this, "backButton"};
  Engine::Ref<Engine::Button> homeButton_{this, "homeButton"};
  Engine::Preferences* store_ = nullptr;
  // Separate from the component's own lifetime, so that what is tied to it can end while the page
  // lives on.
  Lifetime cells_;
  Subject<> started_, ended_;
  Subject<Domain::Quest::Model::QuestPtr> clicked_;
  // Locked taps have their own stream and payload type, which keeps them out of the way of
  // subscribers to clicked_.
  Subject<Presenter::LockedTap<Domain::Quest::Model::QuestPtr>> locked_;
};

}  // namespace Vorlan::Presentation::Menu::QuestMenu::View
