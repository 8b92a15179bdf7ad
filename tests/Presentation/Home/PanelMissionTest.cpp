/*
 * Tests the panel mission sheet in two halves: the presenter with fakes, and the grid with real
 * panel widgets on a stage. The presenter tests end the grid's effect by hand and watch the touch
 * lock, the reward modal, the stored switch and the opened details. The grid tests let time pass
 * in steps and read each panel's alpha, the recorded sounds and the completion object. Both halves
 * mostly use the same six-panel sheet, where a panel's mission id is its index plus one.
 */
#include <gtest/gtest.h>

#include "Domain/Common/Model/ModalAcquireRewardParameters.h"
#include "Presentation/Home/View/PanelMission.h"
#include "Support/Fakes/RecordedModals.h"
#include "Support/Fakes/RecordedSounds.h"
#include "Support/Fakes/UnitServiceStub.h"
#include "Support/Screen/Sight.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Home {
namespace {

namespace Model = Domain::Menu::HomeMenu::Model;
using Domain::Item::Model::Reward;
using Domain::Menu::HomeMenu::UseCase::LoginOpenSettings;

// The id doubles as the goal, and a received panel has progress equal to it: `Panel(3, true)`
// reads 3 of 3, `Panel(4, false)` reads 0 of 4.
Model::PanelMissionPanel Panel(int id, bool received, std::string link = "") {
  return {.MissionId = id,
          .MissionText = fmt::format("クエストを{}回クリアする", id),
          .Progress = received ? id : 0,
          .Goal = id,
          .IsReceived = received,
          .ToTransition = std::move(link)};
}

/// A sheet of six: panel 2 was received before, panel 3 is received with this opening.
Model::PanelMission Sheet(bool complete = false, std::vector<Reward> rewards = {}) {
  Model::PanelMission sheet{.SheetId = 4,
                            .PanelMissionSize = Model::PanelMissionSize::Size_23,
                            .IsComplete = complete,
                            .CompleteImage = "panel_complete_1",
                            .CompleteRewardImage = "panel_complete_reward_1",
                            .NewClearMissionIds = {3},
                            .NewReceivedRewards = std::move(rewards)};
  // Panels 2 and 3 are both marked received, but only 3 is also in NewClearMissionIds, and that
  // keeps it visible until it breaks. Panel 1 is the only one with a link.
  for (int id = 1; id <= 6; ++id) sheet.Panels.push_back(Panel(id, id == 2 || id == 3, id == 1 ? "Quest" : ""));
  return sheet;
}

// Locks are held by name in a set, so disabling twice under one name is undone by a single Enable.
// Touch is on again when the set is empty.
struct Locks final : App::TouchSystem::ITouchEnableManager {
  void Disable(std::string_view lock) override { held.emplace(lock); }
  void Enable(std::string_view lock) override { held.erase(std::string(lock)); }
  void Clear() override { held.clear(); }
  // The transparent comparison lets `contains` take a string view; erasing by key still needs a
  // real string in C++20.
  std::set<std::string, std::less<>> held;
};

/// The grid and switch as the presenter drives them; the grid's effect ends when the test says so.
struct Screen final : Presenter::IPanelMissionGridlayoutGroupRenderer,
                      Presenter::IPanelMissionGridlayoutGroupObservable,
                      Presenter::IPanelMissionCompleteImage,
                      Presenter::IPanelMissionCompleteRewardImage,
                      Presenter::IOnOffToggleRenderer,
                      Presenter::IOnOffToggleObservable {
  void Inisialize(const Model::PanelMission& sheet) override { drawn.push_back(sheet.SheetId); }
  void PlayEffect(const Model::PanelMission&, std::function<void()> onFinish) override { finish = std::move(onFinish); }
  Stream<Model::PanelMissionPanel> OnDetail() const override { return detail; }
  void LoadImage(const std::string& imageName) override { images.push_back(imageName); }
  // The real switch reports every change, also one that `Initialize` makes.
  void Initialize(bool isOn) override {
    // `shown` already has its new value when the change is published, so a listener sees the
    // switch as it now stands.
    if (std::exchange(shown, isOn) != isOn) tapped.OnNext(isOn);
  }
  Stream<bool> TappedButton() const override { return tapped; }

  std::vector<int> drawn;
  std::vector<std::string> images;
  std::function<void()> finish;
  // Starts on, so a first `Initialize(false)` is a change and is published, while
  // `Initialize(true)` would pass in silence.
  bool shown = true;
  Subject<Model::PanelMissionPanel> detail;
  Subject<bool> tapped;
};

class PanelMissionMenu : public ::testing::Test {
 protected:
  Screen screen_;
  Engine::Preferences store_;
  LoginOpenSettings settings_{store_};
  Locks touch_;
  Testing::RecordedModals<Domain::Common::Model::ModalAcquireRewardParameters> rewards_;
  Testing::RecordedModals<Model::ModalMissionDetailParameters> details_;
  Testing::UnitServiceStub units_;
  Domain::AppLinker::UseCase::CheckAppLinkerTransition links_{units_};
  Testing::RecordedPopups popups_;
  // The presenter is built from references to the members above, so it stays last and is destroyed
  // first.
  Presenter::PanelMission presenter_{
      {screen_, screen_, screen_, screen_, screen_, screen_}, settings_, touch_, rewards_, details_, links_, popups_};
};

TEST_F(PanelMissionMenu, TouchStaysOffWhilePanelsBreakAndTheRewardsOpenOnlyWhenSomeWereGranted) {
  for (const bool granted : {false, true}) {
    rewards_.opened.clear();
    const Model::PanelMission sheet = Sheet(false, granted ? std::vector{Reward{nullptr, 20}} : std::vector<Reward>{});
    // Show takes a pointer; the sheet is declared in the loop body so that it outlives the call to
    // `finish` below.
    presenter_.Show(&sheet);
    EXPECT_EQ(screen_.images.back(), "panel_complete_reward_1");
    EXPECT_TRUE(touch_.held.contains(Presenter::PanelMission::EffectLock));
    EXPECT_TRUE(rewards_.opened.empty());
    // The end of the effect releases the lock in both turns, but opens the rewards only in the
    // turn that has some.
    screen_.finish();
    EXPECT_TRUE(touch_.held.empty());
    ASSERT_EQ(rewards_.opened.size(), granted ? 1U : 0U);
    if (granted) EXPECT_EQ(rewards_.opened[0]->Rewards[0].Amount, 20);
  }
  // The sheet may be left while its panels still break.
  const Model::PanelMission sheet = Sheet();
  presenter_.Show(&sheet);
  // `finish` is never called this time, so Dispose itself has to give the lock back.
  presenter_.Dispose();
  EXPECT_TRUE(touch_.held.empty());
}

TEST_F(PanelMissionMenu, TheSwitchStoresWhatItShowsAndEveryTap) {
  const Model::PanelMission sheet = Sheet();
  // The stored key ends in the sheet's id, here 4, so the sheet is shown before the switch is set
  // up.
  presenter_.Show(&sheet);
  // Before the tutorial every sheet reads off; turning the shown switch off stores that at once.
  presenter_.InitializeToggle();
  EXPECT_FALSE(screen_.shown);
  // The fallback is 1, so a 0 proves that the value was really stored. The later read uses 0 as
  // its fallback for the same reason.
  EXPECT_EQ(store_.GetInt("PanelMission_4", 1), 0);
  store_.SetInt(LoginOpenSettings::TutorialKey, 1);
  // With the tutorial done the stored value counts, and that is the 0 written a moment ago, so the
  // switch stays off.
  presenter_.InitializeToggle();
  EXPECT_FALSE(screen_.shown);
  EXPECT_TRUE(settings_.GetLoginOpenPanelMission(5)) << "a sheet never shown reads on";
  screen_.tapped.OnNext(true);
  EXPECT_EQ(store_.GetInt("PanelMission_4", 0), 1);
  EXPECT_TRUE(settings_.GetLoginOpenPanelMission(4));
}

TEST_F(PanelMissionMenu, APanelOpensItsDetailWithItsLinkAlwaysGiven) {
  const Model::PanelMission sheet = Sheet();
  presenter_.Show(&sheet);
  // Panel 1 has a link and panel 4 has none.
  screen_.detail.OnNext(sheet.Panels[0]);
  screen_.detail.OnNext(sheet.Panels[3]);
  ASSERT_EQ(details_.opened.size(), 2U);
  const Model::MissionDetail& linked = *details_.opened[0];
  EXPECT_EQ(linked.MissionText, "クエストを1回クリアする");
  EXPECT_TRUE(linked.CheckTransition(*linked.Banner.AppLinker).first);
  const Model::MissionDetail& bare = *details_.opened[1];
  // A panel without a link still hands over a link object, which the check then refuses. The
  // normal mission list leaves it out instead.
  ASSERT_TRUE(bare.Banner.AppLinker);
  EXPECT_FALSE(bare.CheckTransition(*bare.Banner.AppLinker).first);
}

/// The grid with the real panel widget, at the smallest size.
class PanelMissionGrid : public Testing::UiTest {
 protected:
  void SetUp() override {
    // Cell sizes, column counts and panel templates are lists of four that go by the same
    // position. With gaps of 6, three columns of 276 and two rows of 228 make 840 by 462, and five
    // columns of 163 and four rows of 111 make 839 by 462, both within 900 by 500.
    Show(R"(<Object component="PanelMissionLayoutGroup" size="900 500" cellSizes="276 228, 276 150, 205 150, 163 111"
                    columns="3, 3, 4, 5">
              <Object id="board" name="Board" anchor="center"><Grid id="grid" name="Panels" anchor="fill" gap="6 6"/></Object>
              <Template id="panelUIs"><MissionPanel/></Template>
              <Template id="panelUIs"><MissionPanel/></Template>
              <Template id="panelUIs"><MissionPanel/></Template>
              <Template id="panelUIs"><MissionPanel fontSize="13" icon="40"/></Template>
              <Object id="completeAnimator" name="Complete"/>
            </Object>)");
    grid_ = Engine::Stage::Current().FindComponent<View::PanelMissionLayoutGroup>();
    // The grid gets its sounds here, before a test plays an effect; one recorded effect stands for
    // one break.
    grid_->Construct(sounds_);
  }
  std::vector<float> Alphas() const {
    std::vector<float> alphas;
    for (Engine::SceneObject* panel : Find("Panels").Children()) alphas.push_back(panel->Require<Engine::CanvasGroup>().Alpha());
    return alphas;
  }

  View::PanelMissionLayoutGroup* grid_ = nullptr;
  Testing::RecordedSounds sounds_;
};

TEST_F(PanelMissionGrid, AJustReceivedPanelBreaksAfterTheOthersAreHiddenAndTheCompleteSheetShowsItsEnd) {
  const Model::PanelMission sheet = Sheet(true);
  const Engine::SceneObject& complete = Find("Complete");
  grid_->Inisialize(sheet);
  Step();
  // Panel 2 was received earlier and is hidden at once, while panel 3 waits for its break at full
  // alpha.
  EXPECT_EQ(Alphas(), (std::vector<float>{1, 0, 1, 1, 1, 1}));
  EXPECT_FALSE(complete.ActiveSelf());
  int finished = 0;
  grid_->PlayEffect(sheet, [&] { ++finished; });
  // The break sounds at 0.5 s and hides its panel at 1.0 s, so at 0.75 s it has been heard but the
  // panel still stands.
  StepSeconds(0.75F);
  EXPECT_EQ(Alphas()[2], 1);
  EXPECT_EQ(sounds_.effects.size(), 1U);
  StepSeconds(0.5F);
  EXPECT_EQ(Alphas()[2], 0);
  // One break of 0.3 s, the completion after 0.5 s more, then 1 s before the end.
  EXPECT_TRUE(complete.ActiveSelf());
  // The clock is now at 1.75 s, just short of the end at 1.8 s; the next step takes it to 1.95 s.
  StepSeconds(0.5F);
  EXPECT_EQ(finished, 0);
  StepSeconds(0.2F);
  EXPECT_EQ(finished, 1);
}

// The largest sheet draws twenty panels. Its just received ones break 0.3 s apart, each 0.5 s after its start and hidden 0.5 s
// later; the completion follows the last start by 0.8 s and the end by 1.8 s.
TEST_F(PanelMissionGrid, BreaksFollowOneAnotherOnTheLargestSheet) {
  Model::PanelMission sheet{
      .PanelMissionSize = Model::PanelMissionSize::Size_45, .IsComplete = true, .NewClearMissionIds = {3, 9, 20}};
  // One panel more than the sheet holds, so the 21st must be dropped. Panel 1 was received before;
  // 3, 9 and 20 are the new ones.
  for (int id = 1; id <= 21; ++id) {
    Model::PanelMissionPanel panel = Panel(id, id == 1 || id == 3 || id == 9 || id == 20);
    // Five-digit numbers bring out the thousands separators that the text check below expects.
    panel.Progress = 12345;
    panel.Goal = 20000;
    sheet.Panels.push_back(panel);
  }
  const Engine::SceneObject& complete = Find("Complete");
  grid_->Inisialize(sheet);
  Step();
  const auto panels = Find("Panels").Children();
  ASSERT_EQ(panels.size(), 20U);
  EXPECT_EQ(Testing::Sight::TextsOf(*panels[1]), (std::vector<std::string>{"クエストを2回クリアする", "12,345", "/", "20,000"}));
  // The index is one less than the mission id: `alpha(2)` is mission 3 and `alpha(8)` is mission
  // 9.
  const auto alpha = [&panels](int index) { return panels[index]->Require<Engine::CanvasGroup>().Alpha(); };
  EXPECT_EQ(alpha(0), 0);
  EXPECT_EQ(alpha(2), 1);
  int finished = 0;
  grid_->PlayEffect(sheet, [&] { ++finished; });
  struct Moment {
    float at;
    std::size_t breaks;
    float third, ninth;
    bool complete;
    int finished;
  };
  float now = 0;
  // The breaks start at 0, 0.3 and 0.6 s, so they sound at 0.5, 0.8 and 1.1 s. Mission 3 is hidden
  // at 1.0 s and mission 9 at 1.3 s; the completion comes at 1.4 s and the end at 2.4 s. Each
  // moment lies 0.05 s before or after one of these.
  for (const Moment& m : {Moment{0.45F, 0, 1, 1, false, 0}, Moment{0.55F, 1, 1, 1, false, 0}, Moment{0.85F, 2, 1, 1, false, 0},
                          Moment{1.05F, 2, 0, 1, false, 0}, Moment{1.15F, 3, 0, 1, false, 0}, Moment{1.35F, 3, 0, 0, false, 0},
                          Moment{1.45F, 3, 0, 0, true, 0}, Moment{2.35F, 3, 0, 0, true, 0}, Moment{2.45F, 3, 0, 0, true, 1}}) {
    SCOPED_TRACE(m.at);
    // The moments count from the start of the effect, so only the difference from the last one is
    // stepped.
    StepSeconds(m.at - now);
    now = m.at;
    EXPECT_EQ(sounds_.effects.size(), m.breaks);
    EXPECT_EQ(alpha(2), m.third);
    EXPECT_EQ(alpha(8), m.ninth);
    EXPECT_EQ(complete.ActiveSelf(), m.complete);
    EXPECT_EQ(finished, m.finished);
  }
}

// A break's glow and stars are larger than anything on the sheet, and the break's first frame would wait for their pixels, made
// only then. They are made a moment before.
TEST_F(PanelMissionGrid, ABreakFindsThePicturesOfItsEffectMade) {
  const Model::PanelMission sheet = Sheet();
  grid_->Inisialize(sheet);
  // These frames come before PlayEffect, which leaves time for the effect's pictures to be made
  // ahead of the break.
  StepDrawnAndMade(3);
  grid_->PlayEffect(sheet, [] {});
  ExpectNoFrameHeld(60, "the break");
  // Without this the test would also pass if no break had happened, since then no frame could be
  // held up.
  EXPECT_EQ(sounds_.effects.size(), 1U) << "it broke";
}

TEST_F(PanelMissionGrid, AHiddenPanelTakesNoTapAndAShownOneOpensItsDetail) {
  const Model::PanelMission sheet = Sheet();
  grid_->Inisialize(sheet);
  Step(2);
  const auto& details = Record(grid_->OnDetail());
  const auto panels = Find("Panels").Children();
  // Panel 2 is hidden but keeps its place in the grid, so the tap lands exactly where it would be.
  robot_.TapAt(Engine::ScreenRect(*panels[1]).Center());
  Step(5);
  EXPECT_TRUE(details.empty());
  robot_.TapAt(Engine::ScreenRect(*panels[0]).Center());
  Step(5);
  ASSERT_EQ(details.size(), 1U);
  EXPECT_EQ(details[0].MissionId, 1);
}

// The board carries the sheet's picture, which must show nowhere but under the panels. It is as tall as its room, however tall.
TEST_F(PanelMissionGrid, TheBoardIsJustAsLargeAsThePanelsInAnyRoomAndCentredInIt) {
  // The sheet is set once and only the room changes afterwards, so the board has to follow a
  // resize without being filled again.
  grid_->Inisialize(Sheet());
  for (const Vector2 room : {Vector2{900, 500}, Vector2{1400, 900}, Vector2{1600, 320}, Vector2{500, 700}}) {
    SCOPED_TRACE(fmt::format("{} x {}", room.x, room.y));
    grid_->Object().SetSize(room);
    Step(2);
    // The corners start far outside the screen, so the first panel replaces both and the loop ends
    // with the box around the panels.
    Vector2 min{1e9F, 1e9F};
    Vector2 max{-1e9F, -1e9F};
    for (const Engine::SceneObject* panel : Find("Panels").Children()) {
      const Rect cell = Engine::ScreenRect(*panel);
      min = {std::min(min.x, cell.x), std::min(min.y, cell.y)};
      max = {std::max(max.x, cell.Max().x), std::max(max.y, cell.Max().y)};
    }
    const Rect board = Engine::ScreenRect(Find("Board"));
    EXPECT_NEAR(board.x, min.x, 0.5F);
    EXPECT_NEAR(board.y, min.y, 0.5F);
    EXPECT_NEAR(board.Max().x, max.x, 0.5F);
    EXPECT_NEAR(board.Max().y, max.y, 0.5F);
    const Rect whole = Engine::ScreenRect(grid_->Object());
    EXPECT_NEAR(board.Center().x, whole.Center().x, 0.5F);
    EXPECT_NEAR(board.Center().y, whole.Center().y, 0.5F);
    // The height matches in the wide, flat room and in the narrow, tall one alike; the width is
    // held only to the panels.
    EXPECT_NEAR(board.height, whole.height, 0.5F);
  }
}

TEST_F(PanelMissionGrid, ASheetShorterThanItsSizeDrawsOnlyWhatItHas) {
  Model::PanelMission sheet = Sheet();
  // The size still asks for six panels, but the sheet now has four, so the grid must stop at what
  // is there.
  sheet.Panels.resize(4);
  grid_->Inisialize(sheet);
  Step();
  EXPECT_EQ(Find("Panels").Children().size(), 4U);
}

}  // namespace
}  // namespace Vorlan::Presentation::Home
