/*
 * Checks where a row of three unit places puts its heroes when some places are empty, by comparing
 * the centres of the shown places with the centre of the row.
 */
#include "Engine/Ui/Canvas.h"
#include "Presentation/Menu/HomeMenu/View/HomeMenuViews.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Menu::HomeMenu::View {
namespace {

class SelectUnitsTest : public Testing::UiTest {};

// The heroes who are there stand in the middle of their row, wherever the empty places are.
TEST_F(SelectUnitsTest, EmptyPlacesLeaveTheHeroesInTheMiddle) {
  Show(R"(
    <Object name="Units" component="SelectUnits" isHome="false" size="900 400">
      <Row name="Places" anchor="fill" justify="center" gap="-30">
        <Repeat count="3">
          <Object id="selectUnits" name="Place$number" component="SelectUnit" size="210 380">
            <ContentImage id="unitImage" anchor="fill"/>
          </Object>
        </Repeat>
      </Row>
    </Object>)");
  auto& units = Find<SelectUnits>("Units");
  const float middle = Engine::ScreenRect(Find("Places")).Center().x;
  const struct {
    std::array<std::int64_t, 3> places;
    const char* shown;
  } cases[] = {{{101, 0, 0}, "Place1"}, {{0, 0, 103}, "Place3"}, {{0, 102, 0}, "Place2"}};
  // Places 210 wide with a gap of -30 stand 180 apart. If empty places kept their room, Place1
  // would sit 180 left of the middle, far beyond the tolerance of 1.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    units.Show(c.places, false);
    Step();
    EXPECT_NEAR(Engine::ScreenRect(Find(c.shown)).Center().x, middle, 1);
  }
  // With two heroes neither stands at the centre, so their midpoint is compared.
  units.Show({101, 0, 103}, false);
  Step();
  EXPECT_NEAR((CenterOf("Place1").x + CenterOf("Place3").x) / 2, middle, 1);
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::HomeMenu::View
