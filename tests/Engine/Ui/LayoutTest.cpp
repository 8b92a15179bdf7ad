/*
 * Shows small pieces of markup and checks where the layout puts their objects, in most tests
 * against an object named "Box" that frames the case. Places are read from world rectangles, so
 * the expected numbers can be worked out from the sizes, gaps and paddings in the markup. A change
 * to an object moves its ancestors and neighbours only when the frame ends or Layout::Rebuild
 * runs, so a test that measures places after a change does one of the two first.
 */
#include "Engine/Graphics/Screen.h"
#include "Engine/Ui/Label.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Engine {
namespace {

class LayoutTest : public Testing::UiTest {
 protected:
  /// "left top width height", from the top left of the object "Box".
  static std::string PlaceOf(std::string_view name) {
    // World y grows upwards, so an object's top edge is Max().y and its distance from the top is
    // the box's Max().y less its own. Rounding drops float noise, and with it any misplacement of
    // less than half a unit.
    const Rect box = Find("Box").WorldRect();
    const Rect rect = Find(name).WorldRect();
    return fmt::format("{} {} {} {}", RoundToInt(rect.x - box.x), RoundToInt(box.Max().y - rect.Max().y), RoundToInt(rect.width),
                       RoundToInt(rect.height));
  }

  /// Shows a column 200 wide of the label "Text" (with its own extra attributes) and what follows it, then gives the label a
  /// text of several lines at its size; returns the height that one line took.
  float OneLineThenALongText(std::string_view labelAttributes, std::string_view after = "") {
    // The column has a width but no height, so the height of "Box" follows from its children,
    // which is what the callers measure.
    Show(fmt::format("<Column name='Box' anchor='center' width='200'><Label name='Text' style='body' {} text='あ'/>{}</Column>",
                     labelAttributes, after));
    auto& label = Find<Label>("Text");
    const float oneLine = label.Object().Size().y;
    label.SetText("夕暮れの街に、青い結晶の光がともる。仲間を配置しよう。");
    // Without this the column would keep the height of the single line until the next frame.
    Layout::Rebuild(label.Object());
    return oneLine;
  }
};

TEST_F(LayoutTest, PlacesAnObject) {
  // Insets run top, right, bottom, left: '10 20 30 40' in the box of 400 by 200 leaves 400 - 40 -
  // 20 = 340 by 200 - 10 - 30 = 160. Inactive and anchored children take no slot in a row. Spare
  // length is shared by grow: beside a Spacer with grow 3, the plain one gets 160 / 4 = 40. Cells
  // of 150 shrink to (400 - 2 * 20) / 3 = 120 since that is at least 110, while cells of 190 stay,
  // as three of 170 would not fit.
  const std::pair<const char*, const char*> cases[] = {
      {"<Object name='A' inset='10 20 30 40'/>", "40 10 340 160"},
      {"<Object name='A' width='100'/>", "150 0 100 200"},
      {"<Object name='A' anchor='bottom-right' inset='10' size='50 20' x='-5'/>", "335 170 50 20"},
      {"<Object name='A' anchor='fill-top' inset='8' height='30'/>", "8 8 384 30"},
      {"<Row name='A' anchor='top-left' padding='5' gap='10'><Object size='20'/><Object size='30'/></Row>", "0 0 70 40"},
      {"<Row gap='10' padding='0 20'><Object width='50'/><Object name='A' size='30'/></Row>", "80 85 30 30"},
      {"<Row><Object size='30' active='false'/><Object size='9' anchor='top'/><Object name='A' size='30' alignSelf='end'/></Row>",
       "0 170 30 30"},
      {"<Row align='stretch'><Object width='100'/><Object grow='1'/><Object name='A' grow='2'/></Row>", "200 0 200 200"},
      {"<Row align='stretch'><Object name='A' grow='1'/><Object grow='1' minWidth='300'/></Row>", "0 0 100 200"},
      // A given width gives way down to its least width when a growing neighbour needs the room, and no further.
      {"<Row align='stretch'><Object name='A' width='150' minWidth='80'/><Object grow='1' minWidth='300'/></Row>", "0 0 100 200"},
      {"<Row align='stretch'><Object name='A' width='150' minWidth='120'/><Object grow='1' minWidth='300'/></Row>",
       "0 0 120 200"},
      {"<Row align='stretch'><Object name='A' width='150'/><Object grow='1' minWidth='300'/></Row>", "0 0 150 200"},
      {"<Row justify='between'><Object size='20'/><Object name='A' size='20'/><Object size='20'/></Row>", "190 90 20 20"},
      {"<Row><Object width='350'/><Object name='A'><Object size='100 20'/></Object></Row>", "350 90 50 20"},
      {"<Column padding='10' justify='end'><Object name='A' height='30'/></Column>", "10 160 380 30"},
      {"<Column align='center'><Spacer/><Object name='A' size='40'/><Spacer grow='3'/></Column>", "180 40 40 40"},
      {"<Grid cell='120 50' gap='20 5'><Object/><Object/><Object/><Object name='A'/></Grid>", "0 55 120 50"},
      {"<Grid columns='2' gap='20'><Object height='30'/><Object name='A'/></Grid>", "210 0 190 30"},
      // Narrower cells where that fits another column, and the given width where it would not.
      {"<Grid cell='150 50' minCellWidth='110' gap='20'><Object/><Object/><Object name='A'/></Grid>", "280 0 120 50"},
      {"<Grid cell='190 50' minCellWidth='170' gap='20'><Object/><Object name='A'/></Grid>", "210 0 190 50"},
      // A short last row in the middle of the rows above it, wherever they lie.
      {"<Grid columns='3' cell='100 50' gap='20' justify='center' centerLastRow='true'><Object/><Object/><Object/><Object/>"
       "<Object name='A'/></Grid>",
       "210 70 100 50"},
      {"<Grid columns='3' cell='100 50' gap='20' centerLastRow='true'><Object/><Object/><Object/><Object name='A'/></Grid>",
       "120 70 100 50"},
      {"<Image name='A' anchor='top-left' height='64' sprite='Sprites/Icons/Star'/>", "0 0 64 64"},
  };
  for (const auto& [markup, place] : cases) {
    Show(fmt::format("<Object name='Box' size='400 200'>{}</Object>", markup));
    EXPECT_EQ(PlaceOf("A"), place) << markup;
    // The parent of "Box" is the root of the shown tree. It goes at once, so that the next case
    // finds its own "Box" and "A" and not these.
    Find("Box").Parent()->DestroyNow();
  }
}

TEST_F(LayoutTest, ChangesReachTheAncestorsByTheEndOfTheFrameOrOnRequest) {
  const float oneLine = OneLineThenALongText("", "<Object name='A' height='10'/>");
  auto& label = Find<Label>("Text");
  EXPECT_GE(label.LineCount(), 3);
  EXPECT_FALSE(label.Overflows());
  // The column is as tall as all the lines of the label plus the 10 of "A" below it.
  EXPECT_NEAR(Find("Box").Size().y, oneLine * static_cast<float>(label.LineCount()) + 10, 3);

  // An inactive label gives up its slot, so "A" moves up to the top. No Rebuild is called here:
  // the end of the frame has to do it.
  label.SetActive(false);
  Find("A").SetHeight(25);
  Step();
  EXPECT_EQ(PlaceOf("A"), "0 0 200 25");
}

TEST_F(LayoutTest, ALabelShrinksBeforeItOverflows) {
  Show("<Label name='Text' size='115 40' text='沈黙する広場'/>");
  auto& label = Find<Label>("Text");
  // At its full font size the text is wider than the label, so fitting without overflow proves
  // that the font shrank. The longer text below no longer fits even then.
  EXPECT_GT(label.PreferredWidth(), 115);
  EXPECT_FALSE(label.Overflows());
  label.SetText("沈黙する広場と封鎖された橋");
  EXPECT_TRUE(label.Overflows());
}

TEST_F(LayoutTest, ALabelOfAFewLinesAtMostShrinksIntoThemRatherThanGrowTaller) {
  const float oneLine = OneLineThenALongText("maxLines='2' minFontSize='10'");
  auto& label = Find<Label>("Text");
  // The long text would need at least three lines at full size, as the test above shows for the
  // same column, yet the height stays at two.
  EXPECT_NEAR(Find("Box").Size().y, oneLine * 2, 2);
  EXPECT_LT(label.Typeset().Size().x, 200.5F);
  EXPECT_FALSE(label.Overflows());
  // Within its lines it keeps its size.
  label.SetText("夕暮れの街に");
  Layout::Rebuild(label.Object());
  EXPECT_NEAR(Find("Box").Size().y, oneLine, 1);
}

TEST_F(LayoutTest, TheCanvasKeepsTheWholeReferenceInViewOnAnyScreen) {
  Show("<Object name='All'/>");
  const std::pair<Vector2, Vector2> cases[] = {
      {{1024, 768}, {1334, 1000.5}}, {{1680, 720}, {1750, 750}}, {{1334, 750}, {1334, 750}}};
  // The scale is the smaller of the two ratios to the reference of 1334 by 750, and the other side
  // gains units. For 1024 by 768 it is 1024 / 1334, which gives 768 * 1334 / 1024 = 1000.5 units
  // of height; for 1680 by 720 it is 720 / 750 = 0.96, which gives 1750 units of width.
  for (const auto& [screen, units] : cases) {
    Screen::Set(screen);
    Layout::Rebuild(Find("All"));
    EXPECT_LT(Distance(Find("All").Size(), units), 0.01);
    EXPECT_LT(Distance(ScreenRect(Find("All")).Max(), screen), 0.01);
  }
}

TEST_F(LayoutTest, AnObjectLiftedOutOfARowKeepsItsPlaceAndItsCopyTakesTheSlot) {
  Show("<Row name='Box' size='400 100'><Spacer/><Button name='A' text='OK' grow='1'/></Row><Object name='Overlay' x='30'/>");
  const std::string place = PlaceOf("A");
  // The copy joins and the original leaves within one frame, so the row is laid out again only
  // with the Spacer and the copy. A Step between the two would lay out three children and move "A"
  // before it is lifted out.
  Instantiate(Find("A"), Find("Box"));
  // "Overlay" is shifted by 30, so a move that kept the local position instead of the world one
  // would show up in the place.
  Find("A").SetParent(&Find("Overlay"), Keep::World);
  Step();
  EXPECT_EQ(PlaceOf("Overlay/A"), place);
  EXPECT_EQ(PlaceOf("Box/A(Clone)"), place);
}

}  // namespace
}  // namespace Vorlan::Engine
