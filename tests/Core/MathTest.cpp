/*
 * Checks the rounding, vector, rectangle and colour helpers at the values where they could
 * overflow, overshoot or misread.
 */
#include <gtest/gtest.h>

#include "Core/Math.h"

namespace Vorlan {
namespace {

TEST(Math, RoundsAndSaturates) {
  // RoundToInt sends halves to the even neighbour, RoundAwayToInt away from zero. Values out of
  // range stop at the type's limit, and NaN gives 0.
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(-3.5f), -4);
  EXPECT_EQ(RoundAwayToInt(2.5f), 3);
  EXPECT_EQ(TruncateToInt(-2.9f), -2);
  EXPECT_EQ(FloorToInt(std::numeric_limits<float>::max()), std::numeric_limits<int>::max());
  EXPECT_EQ(CeilToInt<std::int64_t>(1e19), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(TruncateToInt<std::uint64_t>(-1.0), 0u);
  EXPECT_EQ(RoundToInt(std::nan("")), 0);
}

TEST(Math, MovesWithoutOvershooting) {
  EXPECT_EQ(MoveTowards({0, 0}, {0, 4}, 1), (Vector2{0, 1}));
  // The distance is 5 and the step 9, so the move ends on the target.
  EXPECT_EQ(MoveTowards({0, 0}, {3, 4}, 9), (Vector2{3, 4}));
  EXPECT_EQ(Vector2{}.Normalized(), Vector2{});
}

TEST(Math, IntersectsRectangles) {
  const Rect square{0, 0, 4, 4};
  // The numbers are position and size: x from 3 to 8 and y from -1 to 2 leave 3 to 4 and 0 to 2.
  // Rectangles that only share an edge do not overlap.
  EXPECT_EQ(square.Intersection({3, -1, 5, 3}), (Rect{3, 0, 1, 2}));
  EXPECT_FALSE(square.Overlaps({4, 0, 1, 1}));
}

TEST(Math, ReadsHtmlColours) {
  EXPECT_EQ(Color::ParseHtml("#39d5ff")->ToHtml(), "#39D5FF");
  // Each short digit is doubled, so the final 8 becomes an alpha of 0x88.
  EXPECT_EQ(Color::ParseHtml("#f008"), Color::FromBytes(255, 0, 0, 0x88));
  EXPECT_EQ(Color::ParseHtml("White"), Color::White());
  for (const char* text : {"", "#", "#12345", "#gg0000", "#-10000", "39d5ff"})
    EXPECT_EQ(Color::ParseHtml(text), std::nullopt) << text;
}

}  // namespace
}  // namespace Vorlan
