/*
 * Checks what lies in front of a screen: modals, notification banners, the tutorial's lifted
 * controls, input locks and popup texts. The modal tests share one small view and its parameters,
 * whose text and layer choose the behaviour under test, and they count the back presses that get
 * past the modals to the menu. The overlay tests record which buttons of a bottom row received a
 * tap. Openings, closings and layout take frames, so the tests step the game between an action and
 * its check.
 */
#include "App/BackKey/BackKeyManager.h"
#include "App/Notification/NotificationSystem.h"
#include "App/PopupTextSystem/IPopupTextSystem.h"
#include "App/TouchSystem/ITouchEnableManager.h"
#include "App/TutorialSystem/Cutout.h"
#include "App/TutorialSystem/ITutorialSystem.h"
#include "App/TutorialSystem/TutorialInputModule.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/ScrollView.h"
#include "Presentation/Modal/Presenter/ModalPresenter.h"
#include "Presentation/Modal/View/ModalBase.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/GameTest.h"

namespace Vorlan::Installation {
namespace {

using namespace App::BackKey;
using namespace App::Modal;
using Engine::SceneObject;

// The text doubles as a switch: "locked" forbids closing, and an empty one makes SampleNote fail
// to fill. Any layer other than Normal picks the ModalAlert markup, even a value that names no
// layer.
struct NoteParameters final : ClosableParameters {
  explicit NoteParameters(std::string text, Layer layer = Layer::Normal) : text(std::move(text)), layer(layer) {}
  [[nodiscard]] std::string PrefabName() const override { return layer == Layer::Normal ? "ModalNote" : "ModalAlert"; }
  [[nodiscard]] Layer CanvasLayer() const override { return layer; }
  [[nodiscard]] bool CanClose() const override { return text != "locked"; }

  std::string text;
  Layer layer;
};

class SampleNote final : public Presentation::Modal::View::ModalView<NoteParameters> {
 public:
  void Construct(IBackKeyManager& keys) { keys_ = &keys; }
  /// What the note was given before it opened.
  IBackKeyManager* keysWhenInitialized = nullptr;

 private:
  // Copies the injected manager at this moment, so an injection that came after the filling would
  // leave keysWhenInitialized null. The empty text fails before the label is touched.
  void OnInitialize(NoteParameters& parameters) override {
    if (parameters.text.empty()) Fail("no text");
    text_->SetText(parameters.text);
    keysWhenInitialized = keys_;
  }

  IBackKeyManager* keys_ = nullptr;

  // Found by the id "text", so both markups the fixture provides must keep a label with that id.
  Engine::Ref<Engine::Label> text_{this, "text"};
};

VORLAN_COMPONENT(SampleNote);

class Modals : public Testing::GameTest {
 protected:
  Modals() {
    Build(R"(<Canvas><Backdrop shade="0"/></Canvas>)");
    // The column is over 900 high in a view of 300, so the list can really be scrolled by the 200
    // that a test below sets.
    Provide("ModalNote", R"(<Modal component="SampleNote" title="お知らせ" caption="NOTICE" width="900">
      <ScrollView height="300"><Column><Label id="text" style="message"/><Object height="900"/></Column></ScrollView>
      <Button slot="buttons" style="primary" text="OK"/>
    </Modal>)");
    Provide("ModalAlert", R"(<Modal component="SampleNote" title="確認" width="560"><Label id="text" style="message"/></Modal>)");
    // Counts the presses that no modal took; zero after a press means it stopped before the menu.
    keys_.RegisterAction(lifetime_, BackKeyActionType::ShowMenu, [this](const BackKeyActionPtr&) { ++menuBacks_; });
  }

  AbstractModal* Open(std::string text, Layer layer = Layer::Normal) {
    return modals_.Open(std::make_shared<NoteParameters>(std::move(text), layer));
  }
  // Waits out the closing animation as well, so the next check or press meets the settled state.
  void Back() {
    robot_.Press(Engine::Key::Back);
    StepSeconds(0.6F);
  }

  IModalSystem& modals_ = Get<IModalSystem>();
  IBackKeyManager& keys_ = Get<IBackKeyManager>();
  int menuBacks_ = 0;
};

TEST_F(Modals, TheBackKeyClosesThemFromTheTopAndThenGoesToTheMenu) {
  AbstractModal* first = Open("新しいクエストが解放されました。");
  Open("タイトル画面に戻りますか？", Layer::Error);
  StepSeconds(0.4F);
  EXPECT_TRUE(modals_.Exists("ModalAlert"));

  Back();
  // Both modals are SampleNotes, so getting the first one back shows that the alert on the Error
  // layer was the one closed.
  EXPECT_EQ(modals_.GetModal<SampleNote>(), first);
  EXPECT_TRUE(modals_.Exists(*first->GetParameters()));
  Back();
  EXPECT_FALSE(modals_.Any());
  // The second press closed the first note and must not also count for the menu; the third, with
  // no modal left, does.
  EXPECT_EQ(menuBacks_, 0);
  Back();
  EXPECT_EQ(menuBacks_, 1);
}

TEST_F(Modals, TheirViewsHaveTheProjectsServicesBeforeTheyAreFilled) {
  Open("お知らせ");
  EXPECT_EQ(modals_.GetModal<SampleNote>()->keysWhenInitialized, &keys_);
}

TEST_F(Modals, OneThatForbidsClosingSwallowsTheKey) {
  Open("locked");
  Back();
  robot_.Tap("CloseButton");
  StepSeconds(0.5F);
  // Neither the key nor the close button may close it, and the key must not fall through to the
  // menu either.
  EXPECT_TRUE(modals_.Exists<SampleNote>());
  EXPECT_EQ(menuBacks_, 0);
}

TEST_F(Modals, OneThatOpensTakesAwayThePopupsOfWhatItCovers) {
  auto& popups = Get<App::PopupTextSystem::IPopupTextSystem>();
  const auto popupShows = [] { return Engine::Stage::Current().Find("PopupText") != nullptr; };
  popups.Show(robot_.Wait("Backdrop"), "おすすめ装備を行いました");
  StepSeconds(0.3F);
  ASSERT_TRUE(popupShows());
  AbstractModal* note = Open("新しいクエストが解放されました。");
  Step();
  // One frame is enough here, far less than the popup would need to run out by itself.
  EXPECT_FALSE(popupShows());

  // One raised inside the modal shows above it, until another modal covers that one.
  popups.Show(note->Object(), "コピーしました");
  StepSeconds(0.3F);
  EXPECT_TRUE(popupShows());
  Open("タイトル画面に戻りますか？", Layer::Error);
  Step();
  EXPECT_FALSE(popupShows());
}

TEST_F(Modals, CloseOnceAndTellTheirParameters) {
  const auto parameters = std::make_shared<NoteParameters>("note");
  int closings = 0;
  parameters->OnClosed().Subscribe(lifetime_, [&] { ++closings; });
  Presentation::Modal::Presenter::ModalOpener<NoteParameters> opener(modals_);
  opener.Render(parameters);
  modals_.GetModal<SampleNote>()->OnCloseAnimationStart().Subscribe(lifetime_, [&] { closings += 10; });
  robot_.Tap("CloseButton");
  // The tap has already begun the closing, so this second request must change nothing.
  modals_.ClosePrevious();
  robot_.WaitGone("ModalNote");
  Step(30);
  // One closing adds 1 and one start of the animation adds 10, so 11 means each came once; a
  // repeated closing event would give 12, a repeated animation 21.
  EXPECT_EQ(closings, 11);
}

TEST_F(Modals, ClearedAndFailedOnesSayNothingAndLeaveTheBackKeyFree) {
  Open("note")->OnClosed().Subscribe(lifetime_, [] { ADD_FAILURE(); });
  Open("error", Layer::Error);
  // Clears a single layer: the alert goes and the note on the Normal layer stays until the call
  // without a layer.
  Get<IClearable>().Clear(Layer::Error);
  EXPECT_FALSE(modals_.Exists("ModalAlert"));
  EXPECT_TRUE(modals_.Exists("ModalNote"));
  Get<IClearable>().Clear();

  Testing::ExpectErrorLog("ModalInit Error : no text");
  // Subscribed only now, since the two modals opened above would have set it off.
  Get<IObservable>().OnOpenModal().Subscribe(lifetime_, [] { ADD_FAILURE(); });
  EXPECT_EQ(Open(""), nullptr);
  // The parameters still name ModalAlert, which the fixture provides, so it is the layer that is
  // refused. Unlike a failed filling, which gives null, this throws.
  EXPECT_THROW(Open("nowhere", Layer{9}), Failure);
  EXPECT_FALSE(modals_.Any());
  Step();
  // Reaches the menu only if neither the cleared modals nor the failed ones still hold the key.
  Back();
  EXPECT_EQ(menuBacks_, 1);
}

// A rehearsal makes a modal hidden, filled and laid out, over a few frames, and drops it however it ends: nothing opens, shows or
// finds it meanwhile, and one that fails to fill says nothing, as its opening will.
TEST_F(Modals, ARehearsalFillsOneHiddenAndDropsIt) {
  Get<IObservable>().OnOpenModal().Subscribe(lifetime_, [] { ADD_FAILURE(); });
  // Inactive objects must be included, as the rehearsed modal is hidden and an ordinary search
  // would miss it.
  const auto rehearsed = [] { return Engine::Stage::Current().FindComponent<SampleNote>(Engine::Inactive::Include); };
  const std::string text = "新しいクエストが解放されました。";
  Lifetime rehearsing;
  bool ended = false;
  Start(rehearsing, modals_.Rehearse(std::make_shared<NoteParameters>(text)), [&ended] { ended = true; });
  Step(2);
  SampleNote* note = rehearsed();
  ASSERT_NE(note, nullptr);
  EXPECT_FALSE(note->Object().ActiveInHierarchy());
  EXPECT_FALSE(modals_.Any());
  EXPECT_FALSE(Testing::Robot::PointOf("ModalNote"));
  const auto labels = note->Object().GetComponentsInChildren<Engine::Label>(Engine::Inactive::Include);
  // Looks for the label by its text, which proves that OnInitialize ran on the hidden modal. Its
  // height, checked below, proves the layout.
  const auto filled = std::ranges::find(labels, text, &Engine::Label::Text);
  ASSERT_NE(filled, labels.end());
  EXPECT_GT((*filled)->Object().Size().y, 0) << "not laid out";
  Step(20);
  EXPECT_TRUE(ended);
  EXPECT_EQ(rehearsed(), nullptr);

  // Cuts the rehearsal off after one frame, once with a text that fills and once with the empty
  // one that fails. Clear, unlike an end, leaves the lifetime usable for the second round.
  for (const std::string& dropped : {text, std::string()}) {
    Start(rehearsing, modals_.Rehearse(std::make_shared<NoteParameters>(dropped)));
    Step();
    rehearsing.Clear();
    Step();
    EXPECT_EQ(rehearsed(), nullptr) << dropped;
  }
}

TEST_F(Modals, HoldTheirListsAtTheTopOnlyWhileOpening) {
  auto& list = *Open("note")->Object().GetComponentInChildren<Engine::ScrollView>();
  // In the first round the modal is still opening, so the offset of 200 is put back to 0. Half a
  // second later the same offset must stay.
  for (const float kept : {0.0F, 200.0F}) {
    Step(3);
    list.SetOffset({0, 200});
    StepSeconds(0.5F);
    EXPECT_EQ(list.Offset().y, kept);
  }
}

TEST_F(Modals, TheBackKeyIsGatedRankedAndIgnoredDuringARequest) {
  // Stands for the request status, with one flag behind both answers, so the test can begin and
  // end a request at will. It is declared before the manager that refers to it and so outlives it.
  struct : App::Api::IAPIStatus {
    [[nodiscard]] bool IsConnecting() const override { return isConnecting; }
    [[nodiscard]] bool HasRequests() const override { return isConnecting; }
    bool isConnecting = false;
  } api;
  BackKeyManager keys(Get<IBackKeyEventHandler>(), modals_, Get<IObservable>(), api, Get<Engine::Stage>());
  std::string ran;
  // Declared after the string that the actions write to, so it is destroyed first and no action is
  // left holding a dead reference.
  Lifetime screen;
  for (const auto& [type, mark] :
       {std::pair(BackKeyActionType::AppQuit, 'q'), {BackKeyActionType::Pause, 'a'}, {BackKeyActionType::Pause, 'b'}}) {
    keys.RegisterAction(screen, type, [&ran, mark](const BackKeyActionPtr&) { ran += mark; });
  }
  robot_.Press(Engine::Key::Back);
  Back();
  keys.UnRegisterAction(BackKeyActionType::Pause);
  Back();
  api.isConnecting = true;
  Back();
  // Four presses leave just two marks: the two Pause actions ran once each, in the order they were
  // registered, and AppQuit did not run although it was registered first.
  EXPECT_EQ(ran, "ab");

  api.isConnecting = false;
  // Takes the remaining actions away, so the next press has nothing to run and the player is told
  // that the key cannot be used now.
  screen.End();
  Back();
  robot_.Wait("バックキーは現在使用できません", 0.1F);
}

struct NewsParameters final : App::Notification::Parameters {};
struct OtherParameters final : App::Notification::Parameters {};

class SampleBanner final : public App::Notification::AbstractNotification {
  // These parameters tie the banner to its kind: opening with NewsParameters finds it, while
  // OtherParameters finds none.
  void CreateDummyParameter() override { SetParameters(std::make_shared<NewsParameters>()); }
  void OnPlayOpenAnimation() override {}
  // Left empty, so a closing stays unfinished until the test calls FinishCloseAnimation.
  void OnPlayCloseAnimation() override {}
};

VORLAN_COMPONENT(SampleBanner);

using Banners = Testing::GameTest;

TEST_F(Banners, EachKindHasOneThatIsUsedAgain) {
  using namespace App::Notification;
  Provide("Banners", R"(<Canvas><Object name="Panel"><SampleBanner name="News" active="false"/></Object></Canvas>)");
  NotificationCanvasLayer canvases(Get<App::FrontCamera>());
  canvases.Initialize({{Layer::Normal, "Banners"}});
  NotificationSystem banners(canvases);
  int closings = 0;
  banners.OnClose().Subscribe(lifetime_, [&] { ++closings; });

  AbstractNotification* banner = banners.Open(std::make_shared<NewsParameters>());
  EXPECT_EQ(banners.GetNotification<SampleBanner>(), banner);
  EXPECT_TRUE(banners.Exists("News"));
  // Null for two different reasons: the first kind's only banner is already showing, and the
  // second kind has no banner at all.
  EXPECT_EQ(banners.Open(std::make_shared<NewsParameters>()), nullptr);
  EXPECT_EQ(banners.Open(std::make_shared<OtherParameters>()), nullptr);

  // The banner is on the Normal layer, so closing another layer leaves it open.
  banners.Close(Layer::Error);
  EXPECT_TRUE(banners.Any());
  banners.Close();
  EXPECT_FALSE(banners.Any());
  // A closing banner no longer counts as open, but OnClose waits for the end of its animation.
  EXPECT_EQ(closings, 0);
  banner->FinishCloseAnimation();
  EXPECT_EQ(closings, 1);
  EXPECT_FALSE(banner->Object().ActiveSelf());
  EXPECT_EQ(banners.Open(std::make_shared<NewsParameters>()), banner);
}

class Overlays : public Testing::GameTest {
 protected:
  Overlays() {
    Build(R"(<Canvas component="TutorialInputModule"><Backdrop shade="0"/>
      <Row anchor="fill-bottom" height="100" gap="16" padding="0 16">
        <Button name="Left" text="ホーム"/><Button name="Middle" grow="1" text="クエスト"/><Button name="Right" text="ガチャ"/>
      </Row></Canvas>)");
    Step();
    for (const char* name : {"Left", "Middle"}) {
      // Adds the first letter of the button's name, L or M. Right has no listener, so taps on it
      // would leave no trace.
      robot_.Wait(name).Require<Engine::Button>().OnClick().Subscribe(lifetime_, [this, name] { taps_ += name[0]; });
    }
  }

  // Taps a point on the screen rather than a named control, so a control that was lifted is tried
  // where the finger would meet it.
  void TapOn(const SceneObject& object) { robot_.TapAt(Engine::ScreenRect(object).Center()); }

  std::string taps_;
};

TEST_F(Overlays, TheTutorialLiftsOneControlAndPutsItBack) {
  using namespace App::TutorialSystem;
  SceneObject& left = robot_.Wait("Left");
  SceneObject& target = robot_.Wait("Middle");
  const Rect place = Engine::ScreenRect(target);
  // Adds up the shifts of x, y and width against the place before the lift, and allows a tenth in
  // total for rounding.
  const auto isInPlace = [&](const SceneObject& object) {
    const Rect now = Engine::ScreenRect(object);
    return std::abs(now.x - place.x) + std::abs(now.y - place.y) + std::abs(now.width - place.width) < 0.1F;
  };

  SceneObject& copy = *Get<ITutorialSystem>().Open(&target, &left, 200);
  auto& swap = copy.AddComponent<ReplaceObject>();
  swap.Replace(&target, &copy);
  // Exempts the lifted control from the simulation switched on next, which holds back the tap on
  // Left; hence only "M" is recorded.
  target.AddComponent<TutorialInputModuleIgnore>();
  Engine::Stage::Current().FindComponent<TutorialInputModule>()->SetIsSimulation(true);
  Step(2);
  EXPECT_EQ(target.Parent()->Name(), "Panel");
  EXPECT_TRUE(isInPlace(target) && isInPlace(copy) && isInPlace(robot_.Wait("Cutout")));
  TapOn(left);
  TapOn(target);
  EXPECT_EQ(taps_, "M");

  // Must come before the copy is destroyed, since the swap is a component of that copy.
  swap.ReverseReplace();
  copy.Destroy();
  Get<ITutorialSystem>().Hide();
  Step(2);
  // Index 1 is the slot between Left and Right, so the control is back in its order as well as in
  // its place.
  EXPECT_EQ(left.Parent()->Children()[1], &target);
  EXPECT_TRUE(isInPlace(target));

  Testing::ExpectErrorLog("Original object is null.");
  EXPECT_EQ(Get<ITutorialSystem>().Open(nullptr, nullptr, 0), nullptr);
}

TEST_F(Overlays, ALiftedControlAndItsHoleFollowTheScreenThatCarriesIt) {
  using namespace App::TutorialSystem;
  SceneObject& target = robot_.Wait("Middle");
  SceneObject& copy = *Get<ITutorialSystem>().Open(&target, nullptr, 0);
  copy.AddComponent<ReplaceObject>().Replace(&target, &copy);
  Step();
  // The row slides on, as a menu that is still coming in.
  SceneObject& row = *copy.Parent();
  // Only the copy is still a child of the row and moves with it. The lifted control and the hole
  // have to be brought along, within the two frames that follow.
  row.SetAnchoredPosition(row.AnchoredPosition() + Vector2{40, 30});
  Step(2);
  const Rect place = Engine::ScreenRect(copy);
  for (const SceneObject* lifted : {&target, &robot_.Wait("Cutout")}) {
    const Rect now = Engine::ScreenRect(*lifted);
    EXPECT_NEAR(now.x, place.x, 0.1F) << lifted->Name();
    EXPECT_NEAR(now.y, place.y, 0.1F) << lifted->Name();
  }
}

TEST_F(Overlays, ALiftedControlGoesWithItsScene) {
  // A handle, not a reference, because the object is expected to be gone at the end and a handle
  // can still be asked then.
  const Engine::Handle<SceneObject> target = robot_.Wait("Middle");
  SceneObject* copy = Get<App::TutorialSystem::ITutorialSystem>().Open(target.Get(), nullptr, 0);
  copy->AddComponent<App::TutorialSystem::ReplaceObject>().Replace(target.Get(), copy);
  Engine::Stage::Current().Load("Empty");
  EXPECT_FALSE(target);
}

TEST_F(Overlays, InputComesBackWithTheLastLock) {
  auto& touch = Get<App::TouchSystem::ITouchEnableManager>();
  SceneObject& button = robot_.Wait("Left");
  // Quests is locked twice but released once below, so locks are kept by name and not counted.
  // Input stays off while either name is held.
  for (const char* name : {"SceneLoading", "Quests", "Quests"}) touch.Disable(name);
  touch.Enable("SceneLoading");
  TapOn(button);
  EXPECT_EQ(taps_, "");
  touch.Enable("Quests");
  TapOn(button);
  EXPECT_EQ(taps_, "L");
}

TEST_F(Overlays, APopupTextStaysOnScreenAndRemovesItself) {
  // The button stands at the right end of the row, where a wide balloon centred on it could run
  // off the screen.
  Get<App::PopupTextSystem::IPopupTextSystem>().Show(robot_.Wait("Right"), "メインクエスト1-5をクリアすると\n解放されます");
  StepSeconds(0.5F);
  const Rect rect = Engine::ScreenRect(robot_.Wait("Balloon"));
  EXPECT_LE(rect.x + rect.width, Engine::Screen::Size().x);
  EXPECT_GE(rect.y, 0);
  robot_.WaitGone("PopupText", 3);
}

}  // namespace
}  // namespace Vorlan::Installation
