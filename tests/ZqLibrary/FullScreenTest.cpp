/*
 * Resizes the screen and checks, after a step, that canvas scaling and the safe-area panel have
 * followed.
 */
#include "Engine/Graphics/Screen.h"
#include "Support/Screen/UiTest.h"
#include "ZqLibrary/FullScreen/FullScreen.h"

namespace Vorlan::ZqLibrary::FullScreen {
namespace {

using namespace Engine;
using ScreenFitting = Testing::UiTest;

TEST_F(ScreenFitting, CanvasesFollowTheScreensShape) {
  auto& fitted = Build<Canvas>(R"(<Canvas component="CanvasScalerAdjuster"/>)");
  auto& covering = Build<Canvas>(R"(<Canvas component="CanvasScalerAdjuster" isAllInCanvas="false"/>)");
  // 2340 by 1080 is about 2.17 to 1, wider than 16:9's 1.78, and flips the match; the narrower 4:3
  // keeps the 16:9 value.
  for (const auto& [size, match] : {std::pair<Vector2, float>{{1920, 1080}, 0}, {{2340, 1080}, 1}, {{1600, 1200}, 0}}) {
    Screen::Set(size);
    Step();
    EXPECT_EQ(fitted.Match(), match) << size.x;
    EXPECT_EQ(covering.Match(), 1 - match) << size.x;
  }
}

TEST_F(ScreenFitting, APanelKeepsOffTheNotch) {
  Show(R"(<Object name="Safe" component="SafeAreaPanel"/>)");
  // The safe area leaves 132 at both sides (132 + 2076 + 132 = 2340) but 60 at one edge only (60 +
  // 1020 = 1080).
  Screen::Set({2340, 1080}, Rect{132, 60, 2076, 1020});
  Step();
  const Rect area = ScreenRect(Find("Safe"));
  EXPECT_LT(Distance(area.Min(), {132, 60}), 0.1F);
  EXPECT_LT(Distance(area.Size(), {2076, 1020}), 0.1F);
}

}  // namespace
}  // namespace Vorlan::ZqLibrary::FullScreen
