#include <optional>
#include <thread>

#include "Engine/Graphics/RasterStore.h"
#include "Engine/Host/Window.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Dropdown.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/InputField.h"
#include "Engine/Ui/Slider.h"
#include "Support/Screen/GatedSprite.h"
#include "Support/Screen/NotedSprite.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Engine {
namespace {

using testing::ElementsAre;
using Testing::GatedSprite;
using testing::IsEmpty;
using testing::SizeIs;

class ControlsTest : public Testing::UiTest {
 protected:
  void Type(std::string text) {
    input_.Text(std::move(text));
    Step();
  }
  void Press(std::initializer_list<Key> keys, bool shift = false) {
    for (const Key key : keys) input_.KeyDown(key, shift);
    Step();
  }
};

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOn) {
  Show("<Row component='ToggleGroup'><Choice name='A' isOn='true'/><Choice name='B'/></Row>");
  const auto& a = Record(Find<Toggle>("A").OnValueChanged());
  const auto& b = Record(Find<Toggle>("B").OnValueChanged());
  robot_.Tap("B");
  robot_.Tap("B");
  EXPECT_TRUE(Find("B").Find("On")->ActiveSelf());
  EXPECT_FALSE(Find("A").Find("On")->ActiveSelf());

  Find<Toggle>("A").SetIsOnWithoutNotify(true);
  EXPECT_FALSE(Find<Toggle>("B").IsOn());
  EXPECT_THAT(a, ElementsAre(false));
  EXPECT_THAT(b, ElementsAre(true));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerInWholeStepsAndClampsWhatItIsGiven) {
  Show("<Slider name='S' width='436' max='10' wholeNumbers='true'/>");
  auto& slider = Find<Slider>("S");
  const auto& values = Record(slider.OnValueChanged());
  const auto& releases = Record(slider.OnReleased());
  robot_.TapAt(CenterOf("S") + Vector2{90, 0});
  EXPECT_THAT(values, ElementsAre(7));
  EXPECT_FLOAT_EQ(Find("Bar").Size().x, 280);
  robot_.DragBetween(CenterOf("Handle"), {1300, 100});
  EXPECT_EQ(slider.Value(), 10);
  EXPECT_THAT(releases, SizeIs(2));

  slider.SetValueWithoutNotify(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(slider.Value(), 0);
  EXPECT_EQ(values.back(), 10);
}

TEST_F(ControlsTest, AGaugeLeavesThePressToTheButtonAroundIt) {
  Show("<Clickable name='Cell' size='200'><Gauge value='0.25'/></Clickable>");
  const auto& clicks = Record(Find<Button>("Cell").OnClick());
  robot_.TapAt(CenterOf("Gauge"));
  EXPECT_THAT(clicks, SizeIs(1));
  EXPECT_EQ(Find<Slider>("Gauge").Value(), 0.25);
}

TEST_F(ControlsTest, APictureOfOtherProportionsLiesWhereItsFocusSays) {
  // A cross in a box three times as wide, pressed a third of the way from the middle to the right edge: on the cross's arm
  // when a covering cross is centred, below it when the cover keeps the cross's foot or head in view; inside a contained
  // cross only when it stands at the right.
  const std::pair<const char*, bool> cases[] = {
      {"fit='cover'", true},
      {"fit='cover' focus='0.5 0'", false},
      {"fit='cover' focus='0.5 1'", false},
      {"fit='contain' focus='1 0.5'", true},
      {"fit='contain' focus='0 0.5'", false},
  };
  for (const auto& [attributes, isHit] : cases) {
    Show(fmt::format("<Image name='P' component='Button' sprite='Sprites/Icons/Plus' size='300 100' alphaHitThreshold='0.1' {}/>",
                     attributes));
    const auto& clicks = Record(Find<Button>("P").OnClick());
    robot_.TapAt(CenterOf("P") + Vector2{100, 0});
    EXPECT_EQ(clicks.size(), isHit ? 1 : 0) << attributes;
    Find("P").Parent()->DestroyNow();
  }
}

TEST_F(ControlsTest, ACoverOfAWideRectangleFillsItsSidesFromTheDrawingsBleed) {
  // A 16:9 drawing that goes on 40 units past each side. Its bleed's outer 20 units on the left and its top 4 units are
  // empty: a press 5 pixels in from the left meets the outer bleed only where the bleed is drawn, and one 5 pixels below the
  // top meets the empty top only where the whole height of the drawing is in view.
  const auto drawing = [](std::string_view attributes) {
    return Sprite::FromSvg("d", fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 160 90" {}>)"
                                            R"(<rect x="-20" y="4" width="220" height="86"/></svg>)",
                                            attributes));
  };
  struct Case {
    const char* size;
    const char* attributes;
    bool left;
    bool top;
  };
  const Case cases[] = {
      {"480 180", R"(data-bleed="40 0" data-keep="160 80")", false, true},  // as large as keeps 80 of the 90 units in view
      {"480 180", R"(data-bleed="40 0")", false, false},                    // as large as keeps the whole height
      {"480 180", "", true, true},                                          // cut top and bottom to fill the width
      {"320 180", R"(data-bleed="40 0" data-keep="160 80")", true, false},  // the drawing alone fills a rectangle of its shape
  };
  for (const auto& [size, attributes, left, top] : cases) {
    Show(fmt::format("<Image name='P' component='Button' size='{}' fit='cover' alphaHitThreshold='0.1'/>", size));
    Find<Image>("P").SetSprite(drawing(attributes));
    Step();
    const auto& clicks = Record(Find<Button>("P").OnClick());
    const Rect rect = ScreenRect(Find("P"));
    robot_.TapAt({rect.x + 5, rect.Center().y});
    robot_.TapAt({rect.Center().x, rect.Max().y - 5});
    EXPECT_EQ(clicks.size(), (left ? 1 : 0) + (top ? 1 : 0)) << size << " " << attributes;
    Find("P").Parent()->DestroyNow();
  }
}

TEST_F(ControlsTest, ADropdownOpensOnScreenOverEverythingAndClosesOnAnyChoice) {
  Show("<Mask anchor='bottom' size='240 56'><Dropdown name='D' options='one, two, three'/></Mask><Panel height='600'/>");
  const auto& choices = Record(Find<Dropdown>("D").OnValueChanged());
  robot_.Tap("D");
  robot_.Tap("two");
  EXPECT_EQ(Find<Label>("D/Label").Text(), "two");

  robot_.Tap("D");
  robot_.TapAt({10, 700});
  EXPECT_EQ(Stage::Current().Find("Popup"), nullptr);
  EXPECT_THAT(choices, ElementsAre(1));
}

TEST_F(ControlsTest, AnInputFieldEditsByCharactersWithinItsLimit) {
  Show("<InputField name='F' width='300' characterLimit='6' text='夕暮れ'/>");
  auto& field = Find<InputField>("F");
  robot_.Tap("F");
  Press({Key::Left, Key::Backspace});
  Type("焼\nけ");
  EXPECT_EQ(field.Text(), "夕焼けれ");

  Press({Key::Home}, true);
  Press({Key::Cut, Key::End, Key::Paste, Key::Paste});
  EXPECT_EQ(Clipboard::Current().Text(), "夕焼け");
  EXPECT_EQ(field.Text(), "れ夕焼け夕焼");
}

TEST_F(ControlsTest, ACompositionShowsButCountsOnlyOnceCommitted) {
  Show("<InputField name='F' width='120' minWidth='0'/>");
  auto& field = Find<InputField>("F");
  const auto& changes = Record(field.OnValueChanged());
  field.Focus();
  input_.Composition("ゆうぐれのまち");
  Press({Key::Enter});
  EXPECT_EQ(Find<Label>("Label").Text(), "ゆうぐれのまち");
  EXPECT_TRUE(ScreenRect(Find("Viewport")).Contains(events_.Focus()->CaretOnScreen().Center()));
  EXPECT_THAT(changes, IsEmpty());
  Type("夕暮れの街");
  EXPECT_THAT(changes, ElementsAre("夕暮れの街"));
}

TEST_F(ControlsTest, AnEditEndsByEnterByATapElsewhereOrByTheBackKeyWhichUndoesIt) {
  Show("<InputField name='F' width='300'/>");
  auto& field = Find<InputField>("F");
  const auto& submits = Record(field.OnSubmit());
  const auto& ends = Record(field.OnEndEdit());
  const std::function<void()> endings[] = {[&] { Press({Key::Enter}); }, [&] { robot_.TapAt({5, 5}); },
                                           [&] { Press({Key::Back}); }};
  for (const auto& end : endings) {
    field.Focus();
    Type("a");
    end();
    EXPECT_EQ(events_.Focus(), nullptr);
  }
  EXPECT_FALSE(input_.WasPressed(Key::Back));
  EXPECT_THAT(submits, ElementsAre("a"));
  EXPECT_THAT(ends, ElementsAre("a", "aa", "aa"));
}

TEST_F(ControlsTest, AnImageShowsALoadedPictureOnceItsPixelsAreMadeAsideUnlessAnotherCameMeanwhile) {
  host_.Show();  // The offscreen window, whose textures the image's pictures go to.
  Show("<Image name='Picture' size='120 80' sprite='Sprites/Icons/Star'/>");
  host_.Show();
  auto& image = Find<Image>("Picture");
  const SpritePtr star = image.GetSprite();
  const auto waitWhile = [&](const std::function<bool()>& condition) {
    for (int frame = 0; frame < 2000 && condition(); ++frame) {
      Step();
      host_.Show();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };

  // The pictures made aside are let be made only once the test has looked: one that a worker made at once would be shown at
  // once, as one rasterised already is. A step waits for the pixels being made.
  const auto loaded = std::make_shared<GatedSprite>("Loaded");
  int shown = 0;
  image.SetSpriteOnceRasterised(loaded, [&] { ++shown; });
  EXPECT_EQ(image.GetSprite(), star);
  EXPECT_EQ(shown, 0);
  loaded->Open();
  waitWhile([&] { return shown == 0; });
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(image.GetSprite(), loaded);

  // One that is rasterised already is shown at once.
  image.SetSpriteOnceRasterised(star, [&] { ++shown; });
  EXPECT_EQ(image.GetSprite(), star);
  EXPECT_EQ(shown, 2);

  // A sprite set while another is made aside holds, and the one made aside is never shown.
  const auto late = std::make_shared<GatedSprite>("Late");
  image.SetSpriteOnceRasterised(late, [&] { ++shown; });
  image.SetSprite(loaded);
  late->Open();
  waitWhile([&] { return !late->IsMade() || Stage::Current().Pictures()->IsRasterising(*late); });
  Step(2);
  EXPECT_EQ(image.GetSprite(), loaded);
  EXPECT_EQ(shown, 2);
}

TEST_F(ControlsTest, PicturesThatAGroupHidesAreMadeAsideAheadOfTheFrameThatShowsThem) {
  host_.Show();
  Show("<Object name='Group' component='CanvasGroup' alpha='0'><Image name='Picture' size='120 80'/></Object>");
  const auto noted = std::make_shared<Testing::NotedSprite>();
  Find<Image>("Picture").SetSprite(noted);
  host_.Show();
  EXPECT_THAT(noted->Threads(), IsEmpty());

  auto& group = Find<CanvasGroup>("Group");
  Image::PrefetchWithin(group.Object());
  RasterJobs::WaitUntilIdle();
  ASSERT_THAT(noted->Threads(), SizeIs(1));
  EXPECT_NE(noted->Threads().front(), std::this_thread::get_id());
  group.SetAlpha(1);
  host_.Show();
  EXPECT_THAT(noted->Threads(), SizeIs(1));
}

// A view switched off is readied as it stands, with what is switched on below it: the frame that switches it on has its pixels.
TEST_F(ControlsTest, ASwitchedOffViewIsMadeAheadOfTheFrameThatSwitchesItOn) {
  host_.Show();
  Show(
      "<Object name='Holder'><Object name='View' active='false'><Image name='Shown' size='120 80'/>"
      "<Object name='Off' active='false'><Image name='Hidden' size='120 80'/></Object></Object></Object>");
  const auto shown = std::make_shared<Testing::NotedSprite>();
  const auto hidden = std::make_shared<Testing::NotedSprite>();
  SceneObject& view = Below(Find("Holder"), "View");
  Below(view, "Shown").Require<Image>().SetSprite(shown);
  Below(view, "Hidden").Require<Image>().SetSprite(hidden);

  PrefetchSubtree(view);
  RasterJobs::WaitUntilIdle();
  ASSERT_THAT(shown->Threads(), SizeIs(1));
  EXPECT_NE(shown->Threads().front(), std::this_thread::get_id());
  EXPECT_THAT(hidden->Threads(), IsEmpty()) << "It readied what stays switched off.";
  EXPECT_FALSE(view.ActiveSelf());

  view.SetActive(true);
  Step();
  host_.Show();
  EXPECT_FALSE(host_.IsHoldingFrame());
  EXPECT_THAT(shown->Threads(), SizeIs(1)) << "The frame made the picture again, at another scale.";
}

// A view too large to ready in one frame is readied over frames: the first lays it out, each after it begins the pictures of one
// of its parts, or of a share of them where there are more parts than frames to spread them over, and the view then shows in a
// frame that waits for nothing. A view that goes meanwhile ends its readying.
TEST_F(ControlsTest, AViewReadiedOverFramesBeginsAPartOfItAFrame) {
  struct Case {
    std::size_t mostFrames;
    std::vector<std::size_t> begun;  ///< Of the rows, after each frame.
    std::optional<int> goneAfter;    ///< The frame after which the view is destroyed.
  };
  for (const Case& each : {Case{0, {0, 1, 2, 3, 4, 4}}, Case{2, {0, 2, 4, 4}}, Case{0, {0, 1, 1, 1}, 2}}) {
    SCOPED_TRACE(testing::Message() << each.mostFrames << " frames at most, gone after " << each.goneAfter.value_or(0));
    host_.Show();
    Show(
        "<Object name='Holder'><Column name='View' active='false'><Image name='Row' size='120 40'/>"
        "<Image name='Row' size='120 40'/><Image name='Row' size='120 40'/><Image name='Row' size='120 40'/></Column></Object>");
    SceneObject& view = Below(Find("Holder"), "View");
    std::vector<std::shared_ptr<Testing::NotedSprite>> rows;
    for (SceneObject* row : view.Children()) {
      rows.push_back(std::make_shared<Testing::NotedSprite>());
      row->Require<Image>().SetSprite(rows.back());
    }
    Lifetime readying;
    Start(readying, PrefetchOverFrames(view, {.parts = 4, .mostFrames = each.mostFrames}));
    for (std::size_t frame = 0; frame < each.begun.size(); ++frame) {
      Step();
      RasterJobs::WaitUntilIdle();
      const auto begun = std::ranges::count_if(rows, [](const auto& row) { return !row->Threads().empty(); });
      EXPECT_EQ(begun, each.begun[frame]) << "after frame " << frame + 1;
      if (each.goneAfter == static_cast<int>(frame) + 1) view.DestroyNow();
    }
    if (!each.goneAfter) {
      view.SetActive(true);
      Step();
      host_.Show();
      EXPECT_FALSE(host_.IsHoldingFrame());
    }
    Find("Holder").Parent()->Destroy();
    Step();
  }
}

// Pixels that go up for what the screen does not show, a view readied ahead, leave the screen as it stands: the device draws
// it again only once what shows changes.
TEST_F(ControlsTest, PixelsMadeForAViewReadiedAheadDoNotDrawTheScreenAgain) {
  host_.Show();
  Show(
      "<Object name='Holder'><Image name='Shown' size='120 80'/>"
      "<Object name='View' active='false'><Image name='Later' size='120 80' x='200'/></Object></Object>");
  SceneObject& view = Below(Find("Holder"), "View");
  for (const auto& [image, name] :
       {std::pair{&Find<Image>("Shown"), "shown"}, {&Below(view, "Later").Require<Image>(), "later"}}) {
    Bitmap pixels(10, 10);
    std::ranges::fill(pixels.pixels, 0xff336699u);
    image->SetSprite(Sprite::FromPixels(name, std::move(pixels)));
  }
  for (int frame = 0; frame < 3; ++frame) StepDrawnAndMade(1);
  Step();
  ASSERT_FALSE(host_.Show());

  PrefetchSubtree(view);
  RasterJobs::WaitUntilIdle();
  for (int frame = 0; frame < 3; ++frame) {
    Step();
    EXPECT_FALSE(host_.Show()) << "The screen was drawn again for pixels that it does not show, " << frame << " frames in.";
  }
  view.SetActive(true);
  Step();
  EXPECT_TRUE(host_.Show());
  EXPECT_FALSE(host_.IsHoldingFrame());
}

// The frame that first shows a picture does not wait for its pixels while they are being made: the last frame stays on the
// screen meanwhile, for a while at most, after which a frame waits for them.
TEST_F(ControlsTest, WhileANewPictureIsMadeAsideTheLastFrameStaysForAWhile) {
  host_.Show();
  Show("<Image name='A' size='120 80'/><Image name='B' size='120 80' x='200'/>");
  host_.Show();
  for (const char* name : {"A", "B"}) {
    SCOPED_TRACE(name);
    const auto gated = std::make_shared<GatedSprite>();
    Find<Image>(name).SetSprite(gated);
    Step();
    EXPECT_FALSE(host_.Show()) << "It drew a frame without the picture.";
    EXPECT_FALSE(gated->IsMade()) << "The frame waited for the picture.";
    std::optional<std::jthread> opener;
    if (std::string_view(name) == "A") {
      gated->Open();
      RasterJobs::WaitUntilIdle();
    } else {
      // By the window's clock, which here is the frame loop's: the last frame stays until it has stayed its longest,
      const float longest = std::chrono::duration<float>(Window::MostHeld).count();
      host_.Step(longest - FrameLoop::StandardDelta / 2);
      EXPECT_FALSE(host_.Show()) << "It drew a frame without the picture.";
      EXPECT_TRUE(host_.IsHoldingFrame());
      // and the frame after that waits for the picture, which comes while it waits.
      host_.Step();
      opener.emplace([&gated] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        gated->Open();
      });
    }
    EXPECT_TRUE(host_.Show());
    EXPECT_TRUE(gated->IsMade());
  }
}

// What an opaque picture over the whole screen hides holds no frame while its pixels are made aside: they are made ahead of
// the frame that uncovers it, which then has them.
TEST_F(ControlsTest, APictureUnderAnOpaqueCoverIsMadeAheadWithoutHoldingTheFrame) {
  Bitmap opaque(10, 10);
  std::ranges::fill(opaque.pixels, 0xff336699u);
  host_.Show();
  Show("<Image name='Under' size='120 80'/><Image name='Cover' anchor='fill' fit='cover'/>");
  SceneObject& cover = Find("Cover");
  cover.Require<Image>().SetSprite(Sprite::FromPixels("cover", std::move(opaque)));
  host_.Show();
  for (const bool uncoveredEarly : {true, false}) {
    SCOPED_TRACE(uncoveredEarly);
    const auto gated = std::make_shared<GatedSprite>();
    Find<Image>("Under").SetSprite(gated);
    cover.SetActive(true);
    host_.Step();
    host_.Show();
    EXPECT_FALSE(host_.IsHoldingFrame()) << "It held the frame for a picture that nothing shows.";
    EXPECT_TRUE(Stage::Current().Pictures()->IsRasterising(*gated));
    if (uncoveredEarly) {
      cover.SetActive(false);
      host_.Step();
      EXPECT_FALSE(host_.Show());
      EXPECT_TRUE(host_.IsHoldingFrame()) << "The uncovered picture's pixels are not yet made.";
    }
    gated->Open();
    RasterJobs::WaitUntilIdle();
    EXPECT_FALSE(Stage::Current().Pictures()->IsRasterising());
    cover.SetActive(false);
    Step();
    EXPECT_TRUE(host_.Show());
    EXPECT_FALSE(host_.IsHoldingFrame());
  }
}

}  // namespace
}  // namespace Vorlan::Engine
