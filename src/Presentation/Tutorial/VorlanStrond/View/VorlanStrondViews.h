/*
 * Declares the screens of the hero choice: greeting, carousel, detail page and question. Each
 * screen implements a pair of ports, one through which a presenter commands it and one through
 * which it reports taps, so that the views need not know their presenters. Inside the carousel,
 * the scroll view owns the list, the cells and the Context that ties them together, and the outer
 * view adds music, the opening animation and the translation of a tap into an index.
 */
#pragma once

#include <functional>

#include "App/ScrollRect/ScrollSnapRect.h"
#include "App/Sound/ISoundPlayer.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Common/View/FlickScreen.h"
#include "Presentation/Modal/View/ModalBase.h"
#include "Presentation/Tutorial/VorlanStrond/Presenter/VorlanStrondPorts.h"
#include "Presentation/Unit/View/SeriesImages.h"
#include "Presentation/Unit/View/UnitImages.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

namespace Vorlan::Presentation::Tutorial::VorlanStrond::View {

using Presenter::HeroList;
using Presenter::VorlanStrondData;

/// What the carousel and its cells share.
struct Context {
  // Counts from 0 in the list on show; -1 means that no hero is selected.
  int SelectedIndex = -1;
  // Set by the scroll view when it awakes and called by a cell with its own index.
  std::function<void(int)> OnCellClick;
};

/// One hero in the carousel. Only the selected one shows its back and logo, and only it can be tapped.
class VorlanStrondScrollCell final : public Engine::Component {
 public:
  // Keeps the address of the context, not a copy, so a later change of the selection is seen by
  // the next Refresh.
  void Initialize(Context& context, int index);
  void UpdateContent(const VorlanStrondData& data);
  // Compares the cell's index with the shared one; it has to be called whenever the selection
  // changes, since the cell does not watch for that.
  void Refresh();

 private:
  void Start() override;

  Engine::Ref<Engine::Label> name_{this, "name"};
  Engine::Ref<Common::View::ContentImage> background_{this, "background"};
  Engine::Ref<Unit::View::UnitMainView> mainImage_{this, "mainImage"};
  Engine::Ref<Unit::View::SeriesImage> seriesLogo_{this, "seriesLogo"};
  Engine::Ref<Engine::SceneObject> backImage_{this, "backImage"};
  Engine::Ref<Engine::Button> button_{this, "button"};
  // Not owned. While it is null the cell counts as unselected and ignores taps.
  Context* context_ = nullptr;
  int index_ = 0;
};

/// The heroes side by side, one page each; the one in the middle is selected. A hint shows for a while after the opening.
class VorlanStrondScrollView final : public Engine::Component {
 public:
  // Gives the hero's data and not the index; the outer view finds the index.
  [[nodiscard]] Stream<VorlanStrondData> OnClick() const { return clicked_; }

  // Replaces the list and all cells, and selects the first hero if there is one.
  void UpdateData(const HeroList& items);
  // Called when a snap ends, after a jump and after new data. The same index again does nothing.
  void UpdateSelection(int index);
  // Reports the hero at that index; an index outside the list is ignored.
  void SelectCell(int index);
  void ListForceScroll(int index);
  void EnbaleGuide();
  [[nodiscard]] int SelectedIndex() const { return context_.SelectedIndex; }

 private:
  void Awake() override;
  void Update() override;

  Engine::Ref<Engine::SceneObject> guide_{this, "guide"};
  // In seconds of frame time, 4 unless the scene sets another value.
  Engine::Field<float> guideViewTime_{this, "guideViewTime", 4};
  Engine::Ref<App::ScrollRect::ScrollSnapRect> scroller_{this, "scroller"};
  Engine::Ref<Engine::SceneObject> contents_{this, "contents"};
  Engine::TemplateRef cell_{this, "cell"};
  HeroList items_;
  // The cells point at this member, so it must stay in place for as long as they live.
  Context context_;
  // Runs parallel to the list: the cell at 2 shows the hero at 2.
  std::vector<Engine::Handle<VorlanStrondScrollCell>> cells_;
  float guideTimer_ = 0;
  // Update counts only while this is set and the hint is active, so clearing it freezes the
  // countdown without hiding the hint.
  bool isGuideRunning_ = false;
  Subject<VorlanStrondData> clicked_;
};

// The greeting. Showing and hiding switch its whole object, and its stream is the button's own,
// with nothing kept in between.
class VorlanStrondCompletedTutorial final : public Engine::Component,
                                            public Presenter::IVorlanStrondCompletedTutorialRender,
                                            public Presenter::IVorlanStrondCompletedTutorialObservable {
 public:
  void Show() override { Object().SetActive(true); }
  void Hide() override { Object().SetActive(false); }
  [[nodiscard]] Stream<> OnSelectButton() const override { return selectButton_->OnClick(); }

 private:
  Engine::Ref<Engine::Button> selectButton_{this, "selectButton"};
};

// The carousel's page, and the one its presenters talk to. It keeps its own copy of the list so
// that a tapped hero can be reported as an index.
class VorlanStrond final : public Engine::Component,
                           public Presenter::IVorlanStrondRender,
                           public Presenter::IVorlanStrondObservable {
 public:
  // Has to be called before Start for the music to play; Start skips it while there is no player.
  void Construct(App::Sound::ISoundPlayer& sounds) { sounds_ = &sounds; }

  void Show(const HeroList& list) override;
  void Redisplay(int index) override;
  [[nodiscard]] Stream<int> OnStrondTap() const override { return tapped_; }

 private:
  void Start() override;

  Engine::Ref<VorlanStrondScrollView> scrollView_{this, "scrollView"};
  Engine::OptionalRef<ZqLibrary::Utilities::AnimatorHelper> animator_{this, "animator"};
  App::Sound::ISoundPlayer* sounds_ = nullptr;
  HeroList list_;
  // Holds the subscription to the carousel's taps from one Show to the next.
  Lifetime shown_;
  Subject<int> tapped_;
};

// Shows one hero of its own list at a time. Flicks move the index, and both ways out use it: going
// back reports the index itself, deciding reports the hero found there.
class VorlanStrondDetail final : public Engine::Component,
                                 public Presenter::IVorlanStrondDetailRender,
                                 public Presenter::IVorlanStrondDetailObservable {
 public:
  void Show(int index, HeroList list) override;
  void Hide() override { Object().SetActive(false); }
  // Switches flick detection only; the back and decide buttons are not touched.
  void FlickScreenEnable(bool isEnabled) override { flick_->SetIsFlickDetectionEnabled(isEnabled); }
  [[nodiscard]] Stream<VorlanStrondData> OnClick() const override { return decided_; }
  [[nodiscard]] Stream<int> OnClose() const override { return closed_; }

 private:
  void Awake() override;
  void Update() override;
  // Draws the hero at the current index, after Show as well as after each turn.
  void StrondShow();
  // Moves by -1 or 1 and goes round at the ends; an empty list is left alone.
  void Turn(int step);

  Engine::Ref<Unit::View::UnitMainView> mainImage_{this, "mainImage"};
  Engine::Ref<Unit::View::SeriesImage> seriesLogo_{this, "seriesLogo"};
  Engine::Ref<Engine::Label> name_{this, "name"};
  Engine::Ref<Engine::Label> description_{this, "description"};
  Engine::Ref<Engine::Label> style_{this, "style"};
  Engine::Ref<Engine::SceneObject> guide_{this, "guide"};
  Engine::Field<float> guideViewTime_{this, "guideViewTime", 4};
  Engine::Ref<Engine::Button> backButton_{this, "backButton"};
  Engine::Ref<Engine::Button> decideButton_{this, "decideButton"};
  Engine::Ref<Common::View::FlickScreen> flick_{this, "flick"};
  HeroList list_;
  int index_ = 0;
  // Set back by Show but not by a turn, so flicking does not keep the hint on screen longer.
  float guideTimer_ = 0;
  Subject<VorlanStrondData> decided_;
  Subject<int> closed_;
};

// Asks whether to take the hero. It reports the two answers on separate streams and leaves their
// consequences to the presenter.
class ModalVorlanStrondSelectConfirm final
    : public Modal::View::ModalView<Domain::Tutorial::VorlanStrond::UseCase::ModalVorlanStrondSelectConfirmParameters>,
      public Presenter::IModalVorlanStrondSelectConfirmRenderer,
      public Presenter::IModalVorlanStrondSelectConfirmObservable {
 public:
  void Show(const VorlanStrondData& data) override;
  [[nodiscard]] Stream<> OnClickClose() const override { return closeClicked_; }
  [[nodiscard]] Stream<> OnClickDec() const override { return decClicked_; }

 protected:
  // Empty because the hero's name and banner come through Show, which the presenter calls once the
  // modal is open.
  void OnInitialize(Domain::Tutorial::VorlanStrond::UseCase::ModalVorlanStrondSelectConfirmParameters&) override {}
  void OnTouchCloseButton() override;

 private:
  void OnStart() override;

  Engine::Ref<Common::View::ContentImage> banner_{this, "banner"};
  Engine::Ref<Engine::Label> name_{this, "name"};
  Engine::Ref<Engine::Button> decideButton_{this, "decideButton"};
  Subject<> closeClicked_;
  // Fires when the decide button is tapped, before any reply from the server.
  Subject<> decClicked_;
};

}  // namespace Vorlan::Presentation::Tutorial::VorlanStrond::View
