#include "App/Modal/IModalSystem.h"
#include "Presentation/Home/Presenter/Profile.h"
#include "Presentation/Home/View/ProfileEditors.h"
#include "Support/Samples/SampleUnits.h"
#include "Support/Screen/GameTest.h"

namespace Vorlan::Installation {
namespace {

using Domain::Menu::HomeMenu::Model::ModalFavoriteUnitEditParameters;
using Domain::Profile::UseCase::Card;

/// A server that answers only when the test says so.
struct HeldProfiles final : Domain::Profile::UseCase::IProfileService {
  void RequestGetProfile(Lifetime&, Completion<Card> succeeded, Completion<>) override { fetched = std::move(succeeded); }
  void RequestProfile(Lifetime&, const Card& profile, Completion<Card> succeeded, Completion<>) override {
    sent.push_back(profile);
    saved = std::move(succeeded);
  }
  std::vector<Card> sent;
  Completion<Card> fetched;
  Completion<Card> saved;
};

/// The favourite hero's editor in its own template, against a server that is slow to answer.
class SlowSave : public Testing::GameTest {
 protected:
  SlowSave() {
    Build(R"(<Canvas><Backdrop shade="0"/></Canvas>)");
    editor_.OnUpdateProfile().Subscribe(lifetime_, [this](const Card& card) { published_.push_back(card); });
  }
  App::Modal::IModalSystem& modals_ = Get<App::Modal::IModalSystem>();
  HeldProfiles server_;
  Domain::Profile::UseCase::UserNameEmblemUpdate update_{server_};
  Presentation::Home::Presenter::ModalFavoriteUnitEdit editor_{modals_, update_};
  std::vector<Card> published_;
};

TEST_F(SlowSave, AnAnswerAfterTheEditorHasClosedIsStillPublished) {
  const auto hero = Testing::MakeUnit({.id = 7});
  editor_.Render(std::make_shared<ModalFavoriteUnitEditParameters>(Card{.UserName = "A"}, Domain::Unit::Model::UnitList{hero}));
  StepSeconds(1);
  auto* view = modals_.GetModal<Presentation::Home::View::ModalFavoriteUnitEdit>();
  ASSERT_NE(view, nullptr);
  view->Object().FindIf([](Engine::SceneObject& o) { return o.Name() == "DecideButton"; })->Require<Engine::Button>().Click();
  ASSERT_EQ(server_.sent.size(), 1U);

  modals_.ClosePrevious();
  StepSeconds(1);
  ASSERT_FALSE(modals_.Exists<Presentation::Home::View::ModalFavoriteUnitEdit>());
  server_.saved(Card{.UserName = "B"});
  StepSeconds(1);
  ASSERT_EQ(published_.size(), 1U);
  EXPECT_EQ(published_[0].UserName, "B");
}

TEST_F(SlowSave, ASavedEditClosesTheEditorAndPublishesTheServersCard) {
  editor_.Render(std::make_shared<ModalFavoriteUnitEditParameters>(Card{.UserName = "A"}, Domain::Unit::Model::UnitList{}));
  StepSeconds(1);
  auto* view = modals_.GetModal<Presentation::Home::View::ModalFavoriteUnitEdit>();
  ASSERT_NE(view, nullptr);
  view->Object().FindIf([](Engine::SceneObject& o) { return o.Name() == "DecideButton"; })->Require<Engine::Button>().Click();
  EXPECT_TRUE(published_.empty()) << "nothing before the server answers";
  server_.saved(Card{.UserName = "B"});
  StepSeconds(1);
  EXPECT_FALSE(modals_.Exists<Presentation::Home::View::ModalFavoriteUnitEdit>());
  ASSERT_EQ(published_.size(), 1U);
  EXPECT_EQ(published_[0].UserName, "B");
}

}  // namespace
}  // namespace Vorlan::Installation
