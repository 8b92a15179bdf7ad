#include <gmock/gmock.h>

#include "Engine/Graphics/RichText.h"
#include "Engine/Graphics/TextLayout.h"
#include "Engine/Template/Assets.h"

namespace Vorlan::Engine {
namespace {

using testing::ElementsAre;

/// Each run as "text:size:colour".
std::vector<std::string> Runs(std::string_view text) {
  const RichText rich = RichText::Parse(text, 20);
  std::vector<std::string> runs;
  for (const auto& run : rich.runs) {
    runs.push_back(fmt::format("{}:{}:{}", rich.plain.substr(run.begin, run.end - run.begin), run.size,
                               run.color ? run.color->ToHtml() : ""));
  }
  return runs;
}

TEST(RichText, TagsOfEachKindNestOnTheirOwn) {
  EXPECT_THAT(Runs("<color=#FF0000>a<size=30>b</color>c</size>d"), ElementsAre("a:20:#FF0000", "b:30:#FF0000", "c:30:", "d:20:"));
  EXPECT_THAT(Runs("</size>a</color><size=50%>b<size=+4>c</size>d"), ElementsAre("a:20:", "b:10:", "c:24:", "d:10:"));
  EXPECT_THAT(Runs("<size=99999>a"), ElementsAre("a:512:"));
}

TEST(RichText, WhatIsNoTagStaysText) {
  for (const std::string_view text : {"a < b > c", "<hero>", "<color=nothing>x", "<size=big>", "<<", "tail<"}) {
    EXPECT_EQ(RichText::Strip(text), text);
  }
  EXPECT_EQ(RichText::Strip(R"(<<b>1</b><sprite name="d">2)"), "<12");
}

TEST(TextLayout, WrapsJapaneseWithoutStartingALineWithAFullStop) {
  const auto layout = TextLayout::Create("あいうえお。かきく", {.size = 20, .wrap = true}, {.width = 100});
  const Rect box{0, 0, 100, 100};
  EXPECT_EQ(layout->LineCount(), 2);
  EXPECT_EQ(layout->Size(), (Vector2{100, 52}));
  EXPECT_EQ(layout->Caret(4, box).x, 0);
  EXPECT_LT(layout->Caret(4, box).y, layout->Caret(3, box).y);
  EXPECT_EQ(layout->CharacterAt(layout->Caret(6, box).Center() + Vector2{4, 0}, box), 6);
}

int CharactersOnFirstLine(const TextLayout& layout, const Rect& box) {
  int onFirst = 0;
  while (onFirst < layout.Length() && layout.Caret(onFirst, box).y == layout.Caret(0, box).y) ++onFirst;
  return onFirst;
}

int CharactersOnLastLine(const TextLayout& layout, const Rect& box) {
  const float lastTop = layout.Caret(layout.Length() - 1, box).y;
  int onLast = 0;
  for (int character = 0; character < layout.Length(); ++character) onLast += layout.Caret(character, box).y == lastTop;
  return onLast;
}

/// The text with a bar wherever a layout that breaks lines itself may break them.
std::string Chances(std::string_view text, int longestWord) {
  std::string marked;
  std::size_t from = 0;
  for (const std::size_t chance : LineBreakChances(text, longestWord)) {
    marked += fmt::format("{}|", text.substr(from, chance - from));
    from = chance;
  }
  return marked + std::string(text.substr(from));
}

// A paragraph's last line of a character or two is given company from the line above, unless that costs a line; the lines
// above that keep their width. A web page's text holds its last letters together.
TEST(TextLayout, AWrappedParagraphEndsInNoLoneCharacterOrTwo) {
  const struct {
    std::string_view text;
    int lines;
    int firstLine;
    int lastLine;
    std::string_view chances;
  } cases[] = {
      {"あいうえおか", 2, 3, 3, "あ|い|う|えおか"},
      {"あいうえおかきくけこさ", 3, 5, 3, "あ|い|う|え|お|か|き|く|けこさ"},
      {"あいうえおかきくけこさしすせそた", 4, 5, 3, "あ|い|う|え|お|か|き|く|け|こ|さ|し|す|せそた"},
      {"あいうえお\nか", 2, 6, 1, "あ|い|う|え|お\n|か"},  // A paragraph of its own; after a space, a web page's too.
      {"あいうえお\nかきくけこさ", 3, 6, 3, "あ|い|う|え|お\n|か|き|く|けこさ"},  // Each paragraph is given its own.
      {"あいうえおかき。", 2, 4, 4, "あ|い|う|え|おかき。"},                      // Punctuation is no company.
      {"あいうえおかきくけこ ok", 3, 5, 2, "あ|い|う|え|お|か|き|く|け|こ |ok"},  // A word after a space may stand alone.
  };
  const Rect box{0, 0, 100, 200};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.text);
    const auto layout = TextLayout::Create(each.text, {.size = 20, .wrap = true}, {.width = 100});
    EXPECT_EQ(layout->LineCount(), each.lines);
    EXPECT_EQ(CharactersOnFirstLine(*layout, box), each.firstLine);
    EXPECT_EQ(CharactersOnLastLine(*layout, box), each.lastLine);
    EXPECT_EQ(Chances(each.text, 5), each.chances);
  }
}

// A katakana word moves to the next line whole, as a Latin one does, unless that costs a line; one too long for a line of
// its own still breaks. So does a Japanese word that a space sets apart, though it is too long to keep as a katakana word.
// A web page, which cannot try its lines, keeps every word that is not too long.
TEST(TextLayout, AWrappedLineSplitsNoWordThatFitsALine) {
  const struct {
    std::string_view text;
    float width;
    int lines;
    int lastLine;
    std::string_view chances;
  } cases[] = {
      {"あいうえおかきコンテナ", 200, 2, 4, "あ|い|う|え|お|か|き|コンテナ"},
      {"あいうえおかきボス・コンテナ", 200, 2, 4,
       "あ|い|う|え|お|か|き|ボス・|コンテナ"},  // A break after the middle dot is fine.
      {"あいうえおかき Vorlan", 200, 2, 6, "あいうえおかき |Vorlan"},
      {"コンテナコンテナコンテナ", 200, 2, 3, "コ|ン|テ|ナ|コ|ン|テ|ナ|コ|ンテナ"},  // Too long to keep: broken where it must be.
      {"あいうえおかきコンテナあいうえおかきく", 200, 2, 9,                          // Keeping it would cost a line.
       "あ|い|う|え|お|か|き|コンテナ|あ|い|う|え|お|かきく"},
      {"ダイゴ クラッシャー", 160, 2, 6, "ダイゴ |クラッシャー"},
      {"あいうえお かきくけこ", 160, 2, 5, "あいうえお |かきくけこ"},
      {"あいうえお\u3000かきくけこ", 160, 2, 5, "あいうえお\u3000|かきくけこ"},  // A full-width space sets words apart too.
      {"あいう かきくけこさ すせ", 160, 2, 5, "あいう |かきくけこさ |すせ"},     // Keeping it would cost a line.
      {"あいうえお\nかきくけこさしすせ", 160, 3, 3, "あ|い|う|え|お\n|か|き|く|け|こ|さ|しすせ"},  // No space: a line, no word.
      {"あいう かきくけこ。", 160, 2, 6, "あいう |かきくけこ。"},                                  // Its full stop goes with it.
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.text);
    const Rect box{0, 0, each.width, 200};
    const auto layout = TextLayout::Create(each.text, {.size = 20, .wrap = true}, {.width = each.width, .height = 200});
    EXPECT_EQ(layout->LineCount(), each.lines);
    EXPECT_FALSE(layout->Overflows());
    EXPECT_EQ(CharactersOnLastLine(*layout, box), each.lastLine);
    EXPECT_EQ(Chances(each.text, 7), each.chances);
  }
  // A longer run of Japanese beside a Latin word is running text, not a word.
  EXPECT_EQ(Chances("すべて Vorlan 開発チームによるものです。", 20), "すべて |Vorlan |開|発|チーム|に|よ|る|も|のです。");
}

// A centred paragraph's last line of less than a third of the line above comes out even with it, broken at the start of a
// phrase if one lies near the middle; the paragraphs above keep their lines, and text set to one side its breaks.
TEST(TextLayout, ACentredParagraphEndsInALineAsLongAsTheOneAbove) {
  const struct {
    std::string_view text;
    TextAlign align;
    int lines;
    int firstLine;
    int lastLine;
  } cases[] = {
      {"※諦める時やクエストに敗北した場合は体力は返還されます", TextAlign::Center, 2, 15, 12},
      {"※諦める時やクエストに敗北した場合は体力は返還されます", TextAlign::Left, 2, 24, 3},
      {"あいうえおかきくけこあいうえおかきくけこあいうえおかきく", TextAlign::Center, 2, 14, 14},  // No phrase: the middle.
      {"あいうえおかきくけこあいうえおかきくけこあいうえおかきくけこあいうえ", TextAlign::Center, 2, 25, 9},  // Long enough.
      {"クエストを諦めてクエスト選択画面に戻ります\n本当によろしいですか？\n"
       "※諦める時やクエストに敗北した場合は体力は返還されます",
       TextAlign::Center, 4, 22, 12},
  };
  const Rect box{0, 0, 510, 200};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.text);
    const auto layout =
        TextLayout::Create(each.text, {.size = 20, .align = each.align, .wrap = true}, {.width = 510, .height = 200});
    EXPECT_EQ(layout->LineCount(), each.lines);
    EXPECT_FALSE(layout->Overflows());
    EXPECT_EQ(CharactersOnFirstLine(*layout, box), each.firstLine);
    EXPECT_EQ(CharactersOnLastLine(*layout, box), each.lastLine);
  }
}

TEST(TextLayout, TextThatCannotBreakHasNoChances) {
  for (const std::string_view text : {"", "\xff\xfeあいう"}) EXPECT_THAT(LineBreakChances(text, 7), ElementsAre());
}

TEST(TextLayout, FitsTheBoxItWasMeasuredFor) {
  const TextStyle style{.size = 23, .wrap = true};
  const Vector2 size = TextLayout::Create("Lv.20 推奨戦力 1,650", style)->Size();
  const auto boxed = TextLayout::Create("Lv.20 推奨戦力 1,650", style, {size.x, size.y});
  EXPECT_EQ(boxed->LineCount(), 1);
  EXPECT_FALSE(boxed->Overflows());
}

// A text that does not wrap is set once for every box that it fits: what a box is given is what it would be set as on its own,
// and a box that it does not fit, in width or in height, still shrinks it or tells of its overflow.
TEST(TextLayout, AnUnwrappedTextIsSetAlikeInEveryBoxThatItFits) {
  const TextStyle style{.size = 30, .minSize = 18};
  const std::string_view text = "Lv.20 <color=#ff0>推奨</color>戦力 1,650";
  const auto alone = TextLayout::Create(text, style, {.width = 400, .height = 60});
  const auto unboxed = TextLayout::Create(text, style);
  const Vector2 size = unboxed->Size();
  ASSERT_FALSE(alone->Overflows());
  EXPECT_EQ(alone->Size(), size);
  ASSERT_EQ(alone->Pieces().size(), unboxed->Pieces().size());
  for (std::size_t index = 0; index < alone->Pieces().size(); ++index) {
    EXPECT_EQ(alone->Pieces()[index].glyph, unboxed->Pieces()[index].glyph);
    EXPECT_EQ(alone->Pieces()[index].position, unboxed->Pieces()[index].position);
    EXPECT_EQ(alone->Pieces()[index].color, unboxed->Pieces()[index].color);
  }

  EXPECT_EQ(TextLayout::Create(text, style, {.width = size.x, .height = size.y}), unboxed);
  EXPECT_EQ(TextLayout::Create(text, style, {.width = size.x + 50}), unboxed);
  const auto narrow = TextLayout::Create(text, style, {.width = size.x - 20});
  EXPECT_LT(narrow->Size().x, size.x - 19);
  EXPECT_FALSE(narrow->Overflows());
  const auto low = TextLayout::Create(text, style, {.width = size.x, .height = size.y * 0.7F});
  EXPECT_LT(low->Size().y, size.y);
  EXPECT_TRUE(TextLayout::Create(text, style, {.width = size.x, .height = size.y / 3})->Overflows());
}

TEST(TextLayout, ShrinksNoFurtherThanItsLeastSizeAndThenReportsOverflow) {
  const TextStyle style{.size = 30, .minSize = 18};
  const auto fitted = TextLayout::Create("あいうえお", style, {.width = 100});
  EXPECT_FLOAT_EQ(fitted->Size().x, 100);
  EXPECT_FALSE(fitted->Overflows());

  const auto tooLong = TextLayout::Create("あいうえお", style, {.width = 50});
  EXPECT_FLOAT_EQ(tooLong->Size().x, 90);
  EXPECT_TRUE(tooLong->Overflows());
}

TEST(TextLayout, AnInlineSpriteTakesRoomAndAMissingOneNone) {
  const Assets::Overlay files([](std::string_view path) -> std::optional<std::string> {
    if (path != "Sprites/Text/wide.svg") return std::nullopt;
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10"/>)";
  });
  const auto layout = TextLayout::Create(R"(あ<sprite name="wide"><sprite name="none">い)", {.size = 20});
  ASSERT_EQ(layout->Pieces().size(), 3);
  EXPECT_EQ(layout->Pieces()[1].sprite->Name(), "wide");
  EXPECT_NEAR(layout->Pieces()[2].position.x, 20 + 44, 0.01);
}

TEST(TextLayout, TakesEmptyAndMalformedText) {
  EXPECT_EQ(TextLayout::Create("", {})->Length(), 0);
  EXPECT_EQ(TextLayout::Create("a\n", {})->LineCount(), 2);
  EXPECT_EQ(TextLayout::Create(std::string_view("a\xff\0b", 4), {})->Length(), 4);
}

TEST(TextLayout, TheInstalledFontsDrawTheGamesPunctuation) {
  // The brackets of the effect texts, the full-width forms and the marks of the sample content.
  EXPECT_EQ(TextLayout::Create("【持続効果】「」『』（）・〜！？×★", {.size = 20})->MissingGlyphs(), 0);
  // Nothing draws a private-use character, which shows that a missing one is found.
  EXPECT_EQ(TextLayout::Create("a\U000F0001b", {.size = 20})->MissingGlyphs(), 1);
}

}  // namespace
}  // namespace Vorlan::Engine
