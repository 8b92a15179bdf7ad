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
#include "Engine/Ui/Label.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Common/View/Indicators.h"
#include "Presentation/Menu/QuestMenu/Presenter/Interface/QuestMenuViews.h"
#include "Presentation/Menu/QuestMenu/View/QuestListCells.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

/// The quest menu's carousel of genres.
namespace Vorlan::Presentation::Menu::QuestMenu::View {

/// One banner of the carousel.
class QuestGenre final : public Engine::Component, public App::ScrollRect::IItemView<Domain::Quest::Model::QuestGenre> {
 public:
  void Show(const Domain::Quest::Model::QuestGenre& genre) override;
  [[nodiscard]] const Domain::Quest::Model::QuestGenre& Genre() const { return *genre_; }
  [[nodiscard]] Stream<QuestGenre*> OnClick() const { return clicked_; }
  [[nodiscard]] Stream<Domain::Quest::Model::QuestGenre> OnEndedDecideAnimation() const { return decided_; }
  /// See-through or not; it keeps its place either way.
  void SetVisible(bool isVisible);
  void UpdateBadge();
  void SetEnterAnimation();
  /// Begins the pixels that the frames of its entry draw, from a little smaller than it rests, while it waits unseen; and again
  /// when its picture comes before the entry has begun.
  void PrefetchEnter();
  void PlayEnterAnimation();
  void PlayDecideAnimation();
  QuestGenre& Copy(Engine::SceneObject& parent) const;

 private:
  void Start() override;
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
  bool isReserveAnimation_ = false;
  bool isWaitingToEnter_ = false;  ///< From `SetEnterAnimation` until its entry plays.
  Subject<QuestGenre*> clicked_;
  Subject<Domain::Quest::Model::QuestGenre> decided_;
};

class QuestGenres final : public Engine::Component,
                          public Presenter::IQuestGenresRenderer,
                          public Presenter::IQuestGenreObservable {
 public:
  void Construct(App::Sound::ISoundPlayer& soundPlayer) { soundPlayer_ = &soundPlayer; }

  void Show(const Domain::Quest::Model::QuestGenres& questGenres) override;
  void Show() override;
  void Hide() override { Object().SetActive(false); }
  void StartAnimation() override;

  [[nodiscard]] Stream<> OnStartedAnimation() const override { return started_; }
  [[nodiscard]] Stream<> OnEndedAnimation() const override { return ended_; }
  [[nodiscard]] Stream<> OnStartedQuestGenresAnimation() const override { return enterStarted_; }
  [[nodiscard]] Stream<> OnEndedQuestGenresAnimation() const override { return enterEnded_; }
  [[nodiscard]] Stream<Domain::Quest::Model::QuestGenre> OnClick() const override { return clicked_; }
  [[nodiscard]] Stream<int> OnOpenCycleEvent() const override { return openEvent_; }
  [[nodiscard]] Stream<> OnOpenScenarioBook() const override { return openBook_; }

  /// The cells in sight, in their order.
  [[nodiscard]] std::vector<QuestGenre*> Cells() const;

 private:
  /// Also run by the first `Show`, which may come while the page is still asleep.
  void Awake() override;
  Routine EnterCells(std::vector<Engine::Handle<QuestGenre>> cells);
  void Decide(QuestGenre& cell);

  Engine::Ref<App::ScrollRect::LoopScrollView> loopScrollView_{this, "loopScrollView"};
  Engine::TemplateRef questGenreObject_{this, "questGenreObject"};
  App::Sound::ISoundPlayer* soundPlayer_ = nullptr;
  bool isWired_ = false;
  Lifetime entering_;
  Subject<> started_, ended_, enterStarted_, enterEnded_, openBook_;
  Subject<Domain::Quest::Model::QuestGenre> clicked_;
  Subject<int> openEvent_;
};

}  // namespace Vorlan::Presentation::Menu::QuestMenu::View
