/*
 * Runs the hero page's presenter and its confirming modal against one recording object, and checks
 * what follows a refusal, a closed question and an answer. A hero sent through `decided` brings up
 * the question, and tapping its decide button sends the request. The request's completions are
 * kept, so the test chooses the outcome and its moment.
 */
#include "App/Modal/IModalSystem.h"
#include "Domain/Analytics/IAnalyticsSender.h"
#include "Presentation/Tutorial/VorlanStrond/Presenter/VorlanStrondPresenters.h"
#include "Support/Screen/GameTest.h"

namespace Vorlan::Presentation::Tutorial::VorlanStrond {
namespace {

using Domain::Tutorial::VorlanStrond::Model::VorlanStrondData;

// Implements all six interfaces in one object, which is why the fixture passes it several times.
// Queries give fixed values, and the calls that the test checks are recorded.
struct Surroundings final : Domain::Tutorial::VorlanStrond::UseCase::IVorlanStrondService,
                            Domain::Analytics::IAnalyticsSender,
                            App::SceneManager::ISceneSystem,
                            Presenter::IVorlanStrondDetailRender,
                            Presenter::IVorlanStrondDetailObservable,
                            Presenter::IVorlanStrondRender {
  // Calls neither completion, so the request stays open until the test does. A further request
  // replaces both completions, while `chosen` keeps every id.
  void RequestVorlanStrondSelect(Lifetime&, std::int64_t unitId, Completion<> succeeded, Completion<> failed) override {
    chosen.push_back(unitId);
    answer = std::move(succeeded);
    refusal = std::move(failed);
  }
  std::vector<VorlanStrondData> GetUnitProfiles() const override { return {}; }
  void SendEvent(Domain::Analytics::EventType type, const Domain::Analytics::ReportParameters&) override {
    events.push_back(type);
  }
  bool IsLoading() const override { return false; }
  bool IsInGame() const override { return false; }
  std::string SceneName() const override { return "VorlanStrond"; }
  void LoadScene(App::Scene scene, std::any) override { loaded.push_back(scene); }
  void AddScene(App::Scene, std::any) override {}
  void Show(int, Presenter::HeroList) override {}
  void Hide() override {}
  void FlickScreenEnable(bool isEnabled) override { canFlick = isEnabled; }
  Stream<VorlanStrondData> OnClick() const override { return decided; }
  Stream<int> OnClose() const override { return closed; }
  void Show(const Presenter::HeroList&) override {}
  void Redisplay(int) override {}

  std::vector<std::int64_t> chosen;
  Completion<> answer;
  Completion<> refusal;
  std::vector<Domain::Analytics::EventType> events;
  std::vector<App::Scene> loaded;
  // Begins on, so a false seen later can only come from a call by the presenters.
  bool canFlick = true;
  Subject<VorlanStrondData> decided;
  Subject<int> closed;
};

class HeroChoice : public Testing::GameTest {
 protected:
  // Asks about the hero and decides, with a second after each for the modal to open and to close.
  // The request is left unanswered.
  void Decide() {
    around_.decided.OnNext(hero_);
    StepSeconds(1);
    robot_.Tap("DecideButton");
    StepSeconds(1);
  }

  // Members are built in this order and destroyed in reverse. Each presenter takes references to
  // those above it, so the order must stay.
  Surroundings around_;
  VorlanStrondData hero_{.FirstSelectUnit = {.UnitId = 1036002701, .ResourceId = "1036002701"}};
  Domain::Tutorial::VorlanStrond::UseCase::VorlanStrondUpdate update_{around_};
  Presenter::ModalVorlanStrondSelectConfirm confirm_{Get<App::Modal::IModalSystem>(), update_, around_, around_};
  Presenter::VorlanStrondDetail detail_{around_, around_, around_, confirm_};
};

// The question closes as the player decides. A refused choice has only the common handling of errors: the hero's page stays
// as it is, flicking still off, until the question is asked again and closed or answered; only an answer goes home.
TEST_F(HeroChoice, OnlyAnAnswerEndsTheQuestionAndARefusalLeavesThePageAsItIs) {
  Decide();
  ASSERT_EQ(around_.chosen, std::vector<std::int64_t>{1036002701});
  // A request may come without a completion for refusal, and then there is nothing to call.
  if (around_.refusal) around_.refusal();
  StepSeconds(1);
  EXPECT_FALSE(around_.canFlick);

  around_.decided.OnNext(hero_);
  StepSeconds(1);
  robot_.Tap("ModalVorlanStrondSelectConfirm/Window/CloseButton");
  StepSeconds(1);
  EXPECT_TRUE(around_.canFlick);
  EXPECT_TRUE(around_.loaded.empty());

  Decide();
  // This is the completion of the second request. No frame is stepped after it, so flicking, the
  // event and the scene change must all happen within the call.
  around_.answer();
  EXPECT_TRUE(around_.canFlick);
  // The whole list is compared, so the refusal and the closed question before must have reported
  // nothing.
  EXPECT_EQ(around_.events, std::vector{Domain::Analytics::EventType::TutorialComplete});
  EXPECT_EQ(around_.loaded, std::vector{App::Scene::Home});
}

}  // namespace
}  // namespace Vorlan::Presentation::Tutorial::VorlanStrond
