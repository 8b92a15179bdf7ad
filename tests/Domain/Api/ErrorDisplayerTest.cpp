#include <gmock/gmock.h>

#include "Domain/Api/UseCase/ErrorDisplayer.h"

namespace Vorlan::Domain::Api::UseCase {
namespace {

using namespace Modal::Model;
using App::Scene;

struct Requests final : Model::IAPIErrorAction, Model::IAPIErrorObservable {
  void CancelPause() override { calls.push_back("pause"); }
  void ReConnect() override { calls.push_back("again"); }
  void ClearConnectAll() override { calls.push_back("clear"); }
  [[nodiscard]] Stream<Model::Error> OnFailed() const override { return failed; }
  [[nodiscard]] Stream<> OnCleared() const override { return {}; }
  [[nodiscard]] Stream<> OnPauseCanceled() const override { return {}; }

  Subject<Model::Error> failed;
  std::vector<std::string> calls;
};

struct Modals final : IErrorMessageRenderable, App::Modal::IClearable {
  void Render(std::shared_ptr<ErrorParameters> parameters) override { opened.push_back(std::move(parameters)); }
  void Clear() override { ++clears; }
  void Clear(App::Modal::Layer) override { ++clears; }

  std::vector<std::shared_ptr<ErrorParameters>> opened;
  int clears = 0;
};

struct Scenes final : App::SceneManager::ISceneSystem {
  [[nodiscard]] bool IsLoading() const override { return false; }
  [[nodiscard]] bool IsInGame() const override { return false; }
  [[nodiscard]] std::string SceneName() const override { return "Title"; }
  void LoadScene(Scene scene, std::any) override { loaded.push_back(scene); }
  void AddScene(Scene, std::any) override {}

  std::vector<Scene> loaded;
};

class ErrorDisplay : public testing::Test {
 protected:
  ErrorParameters& Fail(Model::Error error) {
    requests_.failed.OnNext(std::move(error));
    EXPECT_EQ(modals_.opened.size(), 1);
    return *modals_.opened.back();
  }

  Requests requests_;
  Modals modals_;
  Scenes scenes_;
  int quits_ = 0;
  ErrorDisplayer displayer_{[this] { ++quits_; }, requests_, requests_, modals_, modals_, scenes_};
};

TEST_F(ErrorDisplay, TheFirstFlagSetDecidesTheModalAndWhatClosingItDoes) {
  struct Case {
    Model::Error error;
    bool isMaintenance;
    std::vector<std::string> calls;
    std::vector<Scene> loaded;
    int quits;
  };
  const Case cases[] = {
      {{.IsServerMaintenance = true, .IsShutDown = true}, true, {"clear"}, {Scene::Title}, 0},
      {{.IsBackToTitle = true, .IsShutDown = true}, false, {}, {}, 1},
      {{.IsBackToTitle = true, .IsBackToHome = true}, false, {"clear"}, {Scene::Title}, 0},
      {{.IsBackToHome = true}, false, {"clear"}, {Scene::Home}, 0},
      {{}, false, {"clear"}, {}, 0},
  };
  for (const Case& c : cases) {
    Requests requests;
    Modals modals;
    Scenes scenes;
    int quits = 0;
    ErrorDisplayer displayer{[&] { ++quits; }, requests, requests, modals, modals, scenes};
    requests.failed.OnNext(c.error);
    ASSERT_EQ(modals.opened.size(), 1);
    EXPECT_EQ(dynamic_cast<MaintenanceParameters*>(modals.opened[0].get()) != nullptr, c.isMaintenance);
    modals.opened[0]->Close();
    modals.opened[0]->Close();  // Only the first closing counts.
    EXPECT_EQ(requests.calls, c.calls);
    EXPECT_EQ(scenes.loaded, c.loaded);
    EXPECT_EQ(quits, c.quits);
    EXPECT_EQ(modals.clears, c.loaded.empty() ? 0 : 1);
  }
}

TEST_F(ErrorDisplay, ARetryIsSentAgainOnConfirmAndGivenUpOnCancelOrAClosingWithoutAnAnswer) {
  auto& confirmed = dynamic_cast<ErrorRetryConfirmParameters&>(Fail({.IsRetry = true, .IsBackToTitle = true}));
  confirmed.Confirm();
  confirmed.Close();
  EXPECT_EQ(requests_.calls, std::vector<std::string>{"again"});
  EXPECT_TRUE(scenes_.loaded.empty());

  for (const bool byCancel : {true, false}) {
    requests_.calls.clear();
    scenes_.loaded.clear();
    modals_.opened.clear();
    auto& question = dynamic_cast<ErrorRetryConfirmParameters&>(Fail({.IsRetry = true}));
    byCancel ? question.Cancel() : question.Close();  // The back key closes it with no choice.
    question.Close();
    EXPECT_EQ(requests_.calls, std::vector<std::string>{"clear"}) << byCancel;
    EXPECT_EQ(scenes_.loaded, std::vector<Scene>{Scene::Title}) << byCancel;
  }
}

}  // namespace
}  // namespace Vorlan::Domain::Api::UseCase
