#include <gtest/gtest.h>

#include "App/Modal/AbstractModal.h"
#include "App/Modal/IModalSystem.h"
#include "Domain/Menu/HomeMenu/Model/HomeParameters.h"
#include "Domain/Menu/HomeMenu/Model/Option.h"
#include "Domain/Menu/HomeMenu/Model/Profile.h"
#include "Support/Screen/GameTest.h"

namespace Vorlan::Installation {
namespace {

namespace Model = Domain::Menu::HomeMenu::Model;

/// The home scene's modals in the game's own templates, each alone on the screen.
class OutsideTap : public Testing::GameTest {
 protected:
  OutsideTap() { Build(R"(<Canvas><Backdrop shade="0"/></Canvas>)"); }
};

// A tap beside the window closes only the modals whose screens say so; the option menu, its small modals, the card and its
// editors, where edits would be lost, wait for their own buttons.
TEST_F(OutsideTap, ClosesOnlyTheModalsThatCloseByIt) {
  auto& modals = Get<App::Modal::IModalSystem>();
  const Model::Profile card;
  struct Case {
    std::shared_ptr<App::Modal::Parameters> parameters;
    bool closes;
  };
  const Case cases[] = {
      {std::make_shared<Model::PromotionalShopItemParameters>(Model::PromotionalShopItem{.CostAmount = 300, .ItemSize = 1},
                                                              DateTime{2030, 4, 1, 12}),
       true},
      {std::make_shared<Model::ModalCampaignParameter>(Model::Campaigns{}), true},
      {std::make_shared<Model::ModalEmblemDetailParameters>(Domain::Item::Model::UserEmblem{}), true},
      {std::make_shared<Model::ModalOptionParameters>(), false},
      {std::make_shared<Model::ModalSettingParameters>(), false},
      {std::make_shared<Model::ModalSerialCodeParameters>(), false},
      {std::make_shared<Model::ModalAppPayParameters>("A1B2C3"), false},
      {std::make_shared<Model::ModalProfileParameters>(card), false},
      {std::make_shared<Model::ModalProfileUserNameEmblemEditParameters>(card), false},
      {std::make_shared<Model::ModalFavoriteUnitEditParameters>(card, Domain::Unit::Model::UnitList{}), false},
      {std::make_shared<Model::ModalPlayInfoEditParameters>(card), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parameters->PrefabName());
    App::Modal::AbstractModal* modal = modals.Open(c.parameters);
    ASSERT_NE(modal, nullptr);
    StepSeconds(1);
    robot_.TapAt({12, 12});
    StepSeconds(1);
    EXPECT_EQ(modals.Exists(*c.parameters), !c.closes);
    if (modals.Exists(*c.parameters)) modal->Close();
    StepSeconds(1);
    ASSERT_FALSE(modals.Any());
  }
}

}  // namespace
}  // namespace Vorlan::Installation
