/*
 * Tests the player's card and the favourite hero's editor against a service whose answers the test
 * releases by hand, above all when an answer or a tap comes after the editor or presenter has
 * gone. A click makes the code under test send a save, and the fake service keeps its success
 * completion. The test may then close the editor or destroy the presenter before it runs that
 * completion, and it checks what was published or is still on screen. The editors handed to the
 * card's presenter are recorders, so opening one adds an entry instead of a window.
 */
#include "App/Modal/IModalSystem.h"
#include "Engine/Ui/Button.h"
#include "Presentation/Home/Presenter/Profile.h"
#include "Presentation/Home/View/Header.h"
#include "Presentation/Home/View/ModalProfile.h"
#include "Presentation/Home/View/ProfileEditors.h"
#include "Presentation/Home/View/PushUnitSelect.h"
#include "Support/Fakes/HeaderStub.h"
#include "Support/Fakes/RecordedModals.h"
#include "Support/Samples/SampleUnits.h"
#include "Support/Screen/GameTest.h"

namespace Vorlan::Installation {
namespace {

using namespace Domain::Menu::HomeMenu::Model;
using Domain::Profile::UseCase::Card;

/// A server that answers only when the test says so.
struct HeldProfiles final : Domain::Profile::UseCase::IProfileService {
  // The failure completion is dropped, so a fetch here either succeeds or stays unanswered.
  void RequestGetProfile(Lifetime&, Completion<Card> succeeded, Completion<>) override { fetched = std::move(succeeded); }
  // Copies the card as it stands at the request and holds the success completion. A later save
  // replaces that completion, and `saved` has something to run only after a request has been made.
  void RequestProfile(Lifetime&, Card& profile, Completion<Card> succeeded, Completion<>) override {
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
    // Subscribed before any editor is rendered, so published_ holds whatever the editor publishes
    // during the test.
    editor_.OnUpdateProfile().Subscribe(lifetime_, [this](const Card& card) { published_.push_back(card); });
  }
  App::Modal::IModalSystem& modals_ = Get<App::Modal::IModalSystem>();
  // The order of these members matters: update_ is built on server_, and editor_ on update_.
  HeldProfiles server_;
  Domain::Profile::UseCase::UserNameEmblemUpdate update_{server_};
  Presentation::Home::Presenter::ModalFavoriteUnitEdit editor_{modals_, update_};
  std::vector<Card> published_;
};

// The editor is given card "A" and the server answers with "B", so a published "B" can only be the
// server's card and not the one that was edited.
TEST_F(SlowSave, AnAnswerAfterTheEditorHasClosedIsStillPublished) {
  const auto hero = Testing::MakeUnit({.id = 7});
  editor_.Render(std::make_shared<ModalFavoriteUnitEditParameters>(Card{.UserName = "A"}, Domain::Unit::Model::UnitList{hero}));
  StepSeconds(1);
  auto* view = modals_.GetModal<Presentation::Home::View::ModalFavoriteUnitEdit>();
  ASSERT_NE(view, nullptr);
  view->Object().FindIf([](Engine::SceneObject& o) { return o.Name() == "DecideButton"; })->Require<Engine::Button>().Click();
  ASSERT_EQ(server_.sent.size(), 1U);

  // The save is already on its way, as the count above shows. The editor is confirmed gone before
  // the answer is released, so that the answer really is late.
  modals_.ClosePrevious();
  StepSeconds(1);
  ASSERT_FALSE(modals_.Exists<Presentation::Home::View::ModalFavoriteUnitEdit>());
  server_.saved(Card{.UserName = "B"});
  StepSeconds(1);
  ASSERT_EQ(published_.size(), 1U);
  EXPECT_EQ(published_[0].UserName, "B");
}

// Here the answer itself closes the editor. The unit list is empty, and DecideButton must still
// send a save, since that is what fills `saved`.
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

/// Stands in for one of the card's editors, and keeps what it was asked to open.
template <class Parameters>
struct RecordedEditor final : Domain::Profile::UseCase::IProfileEditRenderable<Parameters> {
  void Render(std::shared_ptr<Parameters> parameters) override { opened.push_back(std::move(parameters)); }
  // Nothing in these tests publishes to this subject, so no update reaches the presenter from a
  // recorded editor.
  [[nodiscard]] Stream<Card> OnUpdateProfile() const override { return updated; }

  Subject<Card> updated;
  std::vector<std::shared_ptr<Parameters>> opened;
};

/// The player's card in its own template under the game's own header, with its editors recorded. The card lives in the
/// project's modal layer, while its presenter belongs to the home scene, which may go while the card is still open.
class PlayerCard : public Testing::GameTest {
 protected:
  // The stage is built first because the presenter needs the Header component found on it. The
  // card is rendered here, so each test starts with it open.
  PlayerCard() {
    Build(R"(<Canvas><Backdrop shade="0"/><Include src="Home/Header" name="Header"/></Canvas>)");
    presenter_ = std::make_unique<Presentation::Home::Presenter::ModalProfile>(
        Presentation::Home::Presenter::ModalProfile::Editors{names_, playInfo_, favourite_, emblem_}, modals_, server_,
        Get<Domain::Home::UseCase::IUserItemService>(), Get<Domain::Unit::UseCase::IUnitService>(), pushUnits_,
        Get<Domain::User::Model::UserProfile>(), Get<Domain::User::Model::UserAttribute>(), popups_, header_,
        Engine::Stage::Current().Find("Header")->Require<Presentation::Home::View::Header>());
    presenter_->Render(std::make_shared<ModalProfileParameters>(Card{.UserName = "A"}));
    StepSeconds(1);
  }

  // Looks in the modal system and not in the presenter, so it still works once the presenter is
  // destroyed. Null means that no card is open.
  Engine::SceneObject* Shown() {
    auto* card = modals_.GetModal<Presentation::Home::View::ModalProfile>();
    return card ? &card->Object() : nullptr;
  }
  // A failed ASSERT leaves only this helper, and the calling test runs on with the failure
  // recorded.
  void Tap(std::string_view name) {
    Engine::SceneObject* card = Shown();
    ASSERT_NE(card, nullptr);
    auto* button = card->FindIf([name](Engine::SceneObject& o) { return o.Name() == name; });
    ASSERT_NE(button, nullptr) << name;
    button->Require<Engine::Button>().Click();
    StepSeconds(1);
  }
  // Counts the recorded editors only. The unit selection is a real modal and has to be looked up
  // in modals_.
  [[nodiscard]] std::size_t EditorsOpened() const {
    return names_.opened.size() + playInfo_.opened.size() + favourite_.opened.size() + emblem_.opened.size();
  }

  App::Modal::IModalSystem& modals_ = Get<App::Modal::IModalSystem>();
  HeldProfiles server_;
  Domain::Profile::UseCase::PushUnitUpdate pushUnits_{server_};
  RecordedEditor<ModalProfileUserNameEmblemEditParameters> names_;
  RecordedEditor<ModalPlayInfoEditParameters> playInfo_;
  RecordedEditor<ModalFavoriteUnitEditParameters> favourite_;
  Testing::RecordedModals<ModalEmblemDetailParameters> emblem_;
  Testing::RecordedPopups popups_;
  Testing::HeaderStub header_;
  // Held by pointer so that a test can destroy the presenter while the card, the server and the
  // recorders live on.
  std::unique_ptr<Presentation::Home::Presenter::ModalProfile> presenter_;
};

// The first tap proves that the buttons work and brings the count to 1. After the presenter has
// gone, five more taps must leave it at 1.
TEST_F(PlayerCard, LeftOpenWhenItsSceneGoesItsEditButtonsDoNothingAndItStillCloses) {
  Tap("PlayInfoEditButton");
  ASSERT_EQ(playInfo_.opened.size(), 1U) << "the buttons answer while the home scene stands";

  // As the scene's container does: every service is disposed, then destroyed.
  presenter_->Dispose();
  presenter_.reset();
  for (const std::string_view button :
       {"NameEditButton", "EmblemEditButton", "FavoriteEditButton", "PlayInfoEditButton", "UnitsPlaceEditButton"}) {
    Tap(button);
  }
  EXPECT_EQ(EditorsOpened(), 1U);
  // UnitsPlaceEditButton would open this modal, which EditorsOpened does not count, so it needs a
  // check of its own.
  EXPECT_EQ(modals_.GetModal<Presentation::Home::View::ModalPushUnitSelect>(), nullptr);

  Tap("CloseButton");
  EXPECT_EQ(Shown(), nullptr);
}

// The constructor's card has no heroes placed, so the card is rendered again with hero 7 in the
// first of three places.
TEST_F(PlayerCard, APlacesSaveAnsweredAfterItsSceneHasGoneReachesNoPresenter) {
  presenter_->Render(std::make_shared<ModalProfileParameters>(
      Card{.UserName = "A", .ProfileUnitsPlace = {Testing::MakeUnit({.id = 7}), nullptr, nullptr}}));
  StepSeconds(1);
  Tap("UnitsPlaceEditButton");
  auto* choice = modals_.GetModal<Presentation::Home::View::ModalPushUnitSelect>();
  ASSERT_NE(choice, nullptr);
  choice->Object().FindIf([](Engine::SceneObject& o) { return o.Name() == "OkButton"; })->Require<Engine::Button>().Click();
  // Makes sure that the save is waiting before the presenter goes.
  ASSERT_EQ(server_.sent.size(), 1U);

  presenter_->Dispose();
  presenter_.reset();
  // server_ and pushUnits_ belong to the fixture and outlive the presenter, so the completion
  // still runs. If it used the destroyed presenter, the behaviour would be undefined.
  server_.saved(Card{.UserName = "B"});
  StepSeconds(1);
  EXPECT_NE(Shown(), nullptr) << "the card stays until it is closed";
}

}  // namespace
}  // namespace Vorlan::Installation
