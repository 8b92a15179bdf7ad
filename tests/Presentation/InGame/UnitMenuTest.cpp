/*
 * Checks the hero menu in the two forms that its IsFunctionClose_UnitFit flag selects. Each round
 * puts a camera and a canvas with the menu prefab at the scene root, then opens the menu for an
 * ally: with the flag it stays where it rests and shows the portrait, without it it moves over the
 * ally on the screen.
 */
#include "Domain/InGame/Model/Combat/BodyArea.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Ui/Canvas.h"
#include "Presentation/InGame/FieldFixture.h"
#include "Presentation/InGame/View/Hud/UnitMenu.h"
#include "Support/Screen/Roots.h"

namespace Vorlan::Testing {
namespace {

namespace View = Presentation::InGame::View;

/// The hero's menu on a screen of its own, over a camera that looks at the field.
class UnitMenuTest : public FieldFixture {
 protected:
  static View::UnitMenu& Show(std::string_view fit) {
    Engine::Template::Parse(R"(<Camera orthographicSize="3.75"/>)", "Test")->Instantiate(Testing::AtRoot());
    auto& canvas =
        Engine::Template::Parse(
            fmt::format(R"(<Canvas><Include src="Prefabs/InGame/UnitMenu" IsFunctionClose_UnitFit="{}"/></Canvas>)", fit), "Test")
            ->Instantiate(Testing::AtRoot());
    // The menu may already be inactive here, and a search of active objects alone would then give
    // nothing to dereference.
    return *canvas.GetComponentInChildren<View::UnitMenu>(Engine::Inactive::Include);
  }
};

TEST_F(UnitMenuTest, TheFixedPanelShowsTheFaceAndStaysWhileTheFollowingOneHangsOverItsHeroWithout) {
  IAllyUnit& ally = AddAlly({}, {1, 0.5F});
  for (const bool fits : {true, false}) {
    View::UnitMenu& menu = Show(fits ? "true" : "false");
    loop.Step();
    EXPECT_FALSE(menu.Object().ActiveSelf());
    // Taken before OpenMenu, so that a fixed panel that moves on opening fails the comparison
    // below.
    const Vector3 resting = menu.Object().Position();
    menu.OpenMenu(ally);
    loop.Step();
    EXPECT_TRUE(menu.Object().ActiveInHierarchy());
    EXPECT_EQ(menu.Object().Find("Portrait")->ActiveSelf(), fits);
    // The following menu is placed in screen points, so the body's world position has to be
    // projected before the two can be compared.
    const Vector2 overHero = Engine::Camera::Main()->WorldToScreenPoint(ally.BodyArea().Position().ToVector2());
    if (fits) {
      EXPECT_EQ(menu.Object().Position(), resting);
    } else {
      EXPECT_NEAR(Distance(menu.Object().Position().XY(), overHero), 0, 0.01F);
    }
    menu.CloseMenu();
    EXPECT_FALSE(menu.Object().ActiveSelf());
  }
}

}  // namespace
}  // namespace Vorlan::Testing
