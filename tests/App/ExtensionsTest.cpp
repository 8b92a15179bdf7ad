/*
 * Checks the helpers for rest times, texts, lists and rectangles by small examples. The first
 * three tests compare returned values and need no screen. The rectangle test changes one box step
 * by step, so each call there starts from the pivot and anchors that the calls before it left.
 */
#include "App/Extensions/EnumerableExtensions.h"
#include "App/Extensions/NumericalExtensions.h"
#include "App/Extensions/RectTransformExtensions.h"
#include "App/Extensions/SceneObjectExtensions.h"
#include "App/Extensions/StringExtensions.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::App::Extensions {
namespace {

using testing::ElementsAre;

TEST(Extensions, RestTimes) {
  const DateTime now(2025, 4, 1, 12);
  // Times are cut to whole units but not below a minute: 88'200 seconds are 24.5 hours, told as 1
  // day 0 hours, and 0 still reads as one minute. The highlight goes by the distance on either
  // side of now, so -1 has it and -90'000, 25 hours past, does not.
  const struct {
    int seconds;
    const char* text;
    const char* simple;
    bool isHighlighted;
  } cases[] = {{88'200, "あと1日0時間", "あと1日", false}, {86'399, "あと23時間", "あと23時間", true},
               {3'599, "あと59分", "あと59分", true},      {0, "あと1分", "あと1分", true},
               {-1, "期限切れ", "期限切れ", true},         {-90'000, "期限切れ", "期限切れ", false}};
  for (const auto& [seconds, text, simple, isHighlighted] : cases) {
    EXPECT_EQ(GetRestTimeText(now.AddSeconds(seconds), now), text);
    EXPECT_EQ(GetRestTimeTextSimple(now.AddSeconds(seconds), now), simple);
    EXPECT_EQ(GetRestTimeColor(now.AddSeconds(seconds), now, Color::White()) == HighlightColor, isHighlighted) << seconds;
  }
  EXPECT_EQ(GetEndDateFormatedText(now), "2025年04月01日12時00分");
}

TEST(Extensions, Texts) {
  // ToKMG cuts digits and does not round: 12'399 gives 12.3K. ToRomanNo gives an empty text for 0
  // and 11, so they add nothing to the joined result.
  const std::pair<std::string, const char*> cases[] = {
      {ToKMG(9'999), "9999"},
      {ToKMG(10'000), "10K"},
      {ToKMG(12'399), "12.3K"},
      {ToKMG(5'000'000), "5000K"},
      {ToKMG(123'456'789), "123.4M"},
      {ToKMG(~std::uint64_t{0}), "18446.7P"},
      {ToKMG(-12'345), "-12345"},
      {ToStringComma(1'234'567), "1,234,567"},
      {ToStringComma(-1'234), "-1234"},
      {ToRomanNo(0) + ToRomanNo(1) + ToRomanNo(10) + ToRomanNo(11), "ⅠⅩ"},
      {SnakeToUpperCamel("__unit__level"), "UnitLevel"},
      {ConvertToMultiple("box"), "boxes"},
      {ConvertToMultiple("knife"), "knives"},
      {ConvertToMultiple("city"), "cities"},
      {ConvertToMultiple("day"), "days"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Extensions, Lists) {
  const std::vector list{11, 21, 12, 33};
  // The key is the last digit: 21 shares it with 11, which came first and stays.
  EXPECT_THAT(Distinct(list, [](int n) { return n % 10; }), ElementsAre(11, 12, 33));
  EXPECT_THAT(SafeGetRange(list, 2, 10), ElementsAre(12, 33));
  EXPECT_THAT(SafeGetRange(list, 4, 1), ElementsAre());
  EXPECT_EQ(FindIndex(list, [](int n) { return n > 40; }), -1);
  SeededRandom random(1);
  EXPECT_EQ(GetRandom(std::vector<int>(), random), 0);
}

using Rectangles = Testing::UiTest;

TEST_F(Rectangles, KeepTheirPlaceWhenTheirAnchorsOrPivotChange) {
  Show(R"(<Object name="Room" size="400 200" scale="2"><Object name="Box" size="100 40" x="30" y="10"/></Object>)");
  Engine::SceneObject& box = *FindTransform(*Find("Room").Parent(), "Box");
  const Rect before = box.WorldRect();
  SetPivotWithKeepingPosition(box, {0, 1});
  SetAnchorWithKeepingPosition(box, {0, 0.25F}, {1, 0.5F});
  EXPECT_EQ(box.WorldRect(), before);

  SetRightBottomPosition(box, {50, 0});
  // The pivot is the top left corner by now, so a right bottom corner at (50, 0) puts it at 50 -
  // 100 and 0 + 40.
  EXPECT_EQ(box.LocalPosition().XY(), (Vector2{-50, 40}));
  EXPECT_EQ(GetRootLocalPosition(box).XY(), box.Position().XY());
  FillParentFluid(box);
  EXPECT_EQ(box.WorldRect(), Find("Room").WorldRect());
}

}  // namespace
}  // namespace Vorlan::App::Extensions
