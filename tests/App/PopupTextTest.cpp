#include "App/Modal/IModalSystem.h"
#include "App/PopupTextSystem/PopupTextSystem.h"
#include "Engine/Template/Template.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::App::PopupTextSystem {
namespace {

struct NoModals final : Modal::IObservable {
  [[nodiscard]] Stream<> OnOpen() const override { return opened; }
  [[nodiscard]] Stream<> OnClose() const override { return closed; }
  [[nodiscard]] Stream<Modal::AbstractModal*> OnOpenModal() const override { return modal; }
  Subject<> opened, closed;
  Subject<Modal::AbstractModal*> modal;
};

/// The game's popup over a list that shows a cell whole and the top half of the next.
class PopupTexts : public Testing::UiTest {
 protected:
  void SetUp() override {
    Show(R"(<Object name="List" component="Mask" size="600 300">
      <Column anchor="fill" justify="start"><Object name="First" size="600 200"/><Object name="Second" size="600 200"/></Column>
    </Object>)");
  }

  /// Where the message told over that object stands, once it has risen.
  Vector2 Told(std::string_view over) {
    popups_.Show(Find(over), "クリアすると解放されます");
    StepSeconds(0.3F);
    const Vector2 center = CenterOf("PopupText");
    StepSeconds(2);
    return center;
  }

  NoModals modals_;
  PopupTextSystem popups_{Engine::Template::Load("Prefabs/App/PopupText"), modals_};
};

// A message over a cell that its list shows only in part stands in the middle of the part in sight: in the cell's middle, it
// stood on the list's edge, half over what lies below the list. Over a cell wholly in sight it stands in the cell's middle.
TEST_F(PopupTexts, StandOverThePartOfTheirObjectInSight) {
  const Rect list = Engine::ScreenRect(Find("List"));
  const Rect seen = Engine::ScreenRect(Find("Second")).Intersection(list);
  ASSERT_EQ(Engine::ScreenRect(Find("First")).Intersection(list), Engine::ScreenRect(Find("First")));
  ASSERT_EQ(seen.height, Engine::ScreenRect(Find("Second")).height / 2);
  const Vector2 second = Told("Second");
  EXPECT_NEAR(second.y, seen.Center().y, 1);
  EXPECT_NEAR(second.x, seen.Center().x, 1);
  const Vector2 first = Told("First");
  EXPECT_NEAR(first.y, CenterOf("First").y, 1);
}

}  // namespace
}  // namespace Vorlan::App::PopupTextSystem
