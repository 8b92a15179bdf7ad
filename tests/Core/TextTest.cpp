/*
 * Checks the text helpers against literal inputs and results, malformed input included.
 */
#include <gmock/gmock.h>

#include "Core/Text.h"

namespace Vorlan::Text {
namespace {

using testing::ElementsAre;

TEST(Text, CountsCharactersNotBytes) {
  EXPECT_EQ(Length("a勇者😀"), 4u);
  // The two bytes after a begin a three-byte character that breaks off; together they count as
  // one.
  EXPECT_EQ(Length("a\xe5\x8b"), 2u);
  EXPECT_EQ(Substring("a勇者😀", 1, 2), "勇者");
  EXPECT_EQ(Substring("勇者", 5, 2), "");
  EXPECT_THAT(Characters("a勇"), ElementsAre("a", "勇"));
  EXPECT_EQ(Trim("　 勇 者\n"), "勇 者");
  EXPECT_EQ(Trim("  "), "");
}

TEST(Text, SplitsAndParses) {
  EXPECT_THAT(Split(",a,,", ","), ElementsAre("", "a", "", ""));
  EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
  EXPECT_EQ(ParseNumber<float>("-1.5"), -1.5f);
  EXPECT_EQ(ParseNumber<float>("nan"), std::nullopt);
  // 2147483648 is one more than a 32-bit int holds, so overflow gives no value instead of
  // wrapping.
  for (const char* text : {"", "1x", "1.5", "+-1", "2147483648"}) EXPECT_EQ(ParseNumber<int>(text), std::nullopt) << text;
}

TEST(Text, EncodesAndDecodes) {
  EXPECT_EQ(UrlEncode("a b&あ~"), "a%20b%26%E3%81%82~");
  EXPECT_EQ(UrlDecode("a+b%26%E3%81%82%zz%4"), "a b&あ%zz%4");
  EXPECT_EQ(Unescape(R"(a\n\u3042\ud83d\ude00\/\\\x41\t)"), "a\nあ😀/\\A\t");
  // One escape that cannot be read leaves the whole text as it stands.
  for (const char* text : {R"(x\qy \n)", R"(\u12)", R"(\xZ)", R"(\1)", R"(a\n\)"}) EXPECT_EQ(Unescape(text), text);
}

TEST(Text, ReplacesByUnicodePatterns) {
  EXPECT_EQ(RegexReplace("悪い子と悪い猫", "悪.(.)", "*$1"), "*子と*猫");
  EXPECT_EQ(RegexReplace("a", "a", R"($ $7 $$ \)"), R"($ $7 $ \)");
  EXPECT_EQ(RegexReplace("a", "(", ""), std::nullopt);
  // Sixty a's without a b make the nested repeats backtrack practically without end; the call
  // gives up with no value.
  EXPECT_EQ(RegexReplace(std::string(60, 'a'), "(a+)+b", ""), std::nullopt);
  EXPECT_THAT(RegexMatch("v1.20", R"((\d+)\.(\d+))"), ElementsAre("1.20", "1", "20"));
  EXPECT_THAT(RegexMatch("a", "("), ElementsAre());
}

TEST(Text, CollatesKanaTogether) {
  EXPECT_LT(Collate("アオイ", "かえで"), 0);
  EXPECT_LT(Collate("apple", "Banana"), 0);
  // Holds only if case is folded upwards: B (66) comes before _ (95), while b (98) would come
  // after.
  EXPECT_LT(CompareIgnoreCase("ab", "A_"), 0);
}

}  // namespace
}  // namespace Vorlan::Text
