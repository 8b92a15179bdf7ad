/*
 * Exercises the amount selector from its real widget markup: its buttons and slider change one
 * amount between a minimum and a maximum, and the labels and the enabled state of the controls
 * follow it.
 */
#include <cmath>

#include "Engine/Ui/Label.h"
#include "Engine/Ui/Slider.h"
#include "Presentation/Menu/View/ItemAmountSelect.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Menu::View {
namespace {

using testing::ElementsAre;

class AmountSelect : public Testing::UiTest {
 protected:
  AmountSelect() {
    Show(R"(<Include src="Widgets/Items/ItemAmountSelect"/>)");
    select_ = Engine::Stage::Current().FindComponent<ItemAmountSelect>();
  }

  template <class T>
  T& Part(std::string_view name) const {
    return Engine::Handle(select_->Object().FindIf([name](Engine::SceneObject& object) { return object.Name() == name; }))
        ->template Require<T>();
  }

  /// Which of min, minus, slider, plus and max take a touch.
  std::string Live() const {
    // One character for each control, from left to right: "--+++" means that min and minus are
    // off, as they are at the lower bound.
    std::string live;
    for (const char* name : {"MinButton", "MinusButton", "AmountSlider", "PlusButton", "MaxButton"})
      live += Part<Engine::Control>(name).Interactable() ? '+' : '-';
    return live;
  }
  std::string TextOf(std::string_view name) const { return Part<Engine::Label>(name).Text(); }
  Engine::Slider& Slider() const { return Part<Engine::Slider>("AmountSlider"); }

  ItemAmountSelect* select_ = nullptr;
};

TEST_F(AmountSelect, ButtonsAndSliderMoveTheAmountWithinItsBounds) {
  const auto& changes = Record(select_->OnChangeValue());
  select_->Initialize(1, 10);
  EXPECT_EQ(TextOf("CurrentAmount"), "1");
  EXPECT_EQ(TextOf("MaxAmount"), "10");
  EXPECT_EQ(Live(), "--+++");
  EXPECT_EQ(Slider().Value(), 0);

  // The slider spans the nine steps from 1 to 10, so 0.5 ends at 1 + 4 = 5, and 0.6 gives 5.4
  // steps, rounded to 5, and ends at 6. The plus pressed at 10 adds no entry to the recorded
  // changes.
  Slider().SetValue(0.5F);  // 4.5 goes to the even 4.
  Slider().SetValue(0.6F);
  select_->OnMax();
  select_->OnPlus();
  EXPECT_EQ(Live(), "+++--");
  select_->OnMinus();
  select_->OnMin();
  EXPECT_THAT(changes, ElementsAre(1, 5, 6, 10, 9, 1));
  EXPECT_EQ(TextOf("CurrentAmount"), "1");
}

TEST_F(AmountSelect, NothingAffordableOffersNoChoiceAndKeepsTheSliderANumber) {
  // The maximum lies below the minimum: the amount stays at 1 while the label shows the 0, and all
  // five controls are off.
  select_->Initialize(1, 0);
  EXPECT_EQ(select_->Amount().Value(), 1);
  EXPECT_EQ(TextOf("MaxAmount"), "0");
  EXPECT_EQ(Live(), "-----");
  EXPECT_FALSE(std::isnan(Slider().Value()));
  EXPECT_EQ(Slider().Value(), 0);
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::View
