/*
 * Checks what the player is told when a request or the disk fails, and what follows once the
 * notice is closed. For requests, a failure pushed into a subject makes ErrorDisplayer render
 * parameters; the tests answer or close these and read the recorded calls, scene loads and quits.
 * For the disk, StorageErrorDisplayer is asked through Tell, and its callbacks must run whether
 * the notice is closed or merely cleared away. The doubles keep the parameters they are given, so
 * a test can act on them later.
 */
#include <gmock/gmock.h>

#include "Core/FrameLoop.h"
#include "Domain/Api/UseCase/ErrorDisplayer.h"

namespace Vorlan::Domain::Api::UseCase {
namespace {

using namespace Modal::Model;
using App::Scene;

// The actions share one list of calls, so a comparison covers their order and any call too many.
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
  // Both forms of Clear raise the same counter, so the tests do not depend on which one is used.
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
    // Exactly one modal may be open, so a test that fails a second time must empty opened first.
    // This is an EXPECT because the fatal ASSERT form does not work in a function that returns a
    // value.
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
  // The rows fix the order of precedence: maintenance beats shutdown, shutdown beats the title,
  // and the title beats home. A shutdown quits without clearing the requests or loading a scene;
  // with no flag set, the requests are cleared and the scene stays.
  const Case cases[] = {
      {{.IsServerMaintenance = true, .IsShutDown = true}, true, {"clear"}, {Scene::Title}, 0},
      {{.IsBackToTitle = true, .IsShutDown = true}, false, {}, {}, 1},
      {{.IsBackToTitle = true, .IsBackToHome = true}, false, {"clear"}, {Scene::Title}, 0},
      {{.IsBackToHome = true}, false, {"clear"}, {Scene::Home}, 0},
      {{}, false, {"clear"}, {}, 0},
  };
  for (const Case& c : cases) {
    // Each case gets its own doubles and displayer, so the counts start from zero and the
    // fixture's displayer hears nothing.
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
    // The modals are cleared once in the cases that load a scene, and not at all in the others.
    EXPECT_EQ(modals.clears, c.loaded.empty() ? 0 : 1);
  }
}

TEST_F(ErrorDisplay, ARetryIsSentAgainOnConfirmAndGivenUpOnCancelOrAClosingWithoutAnAnswer) {
  // IsRetry comes before IsBackToTitle, so the question is asked first. The cast to a reference
  // throws if other parameters were rendered.
  auto& confirmed = dynamic_cast<ErrorRetryConfirmParameters&>(Fail({.IsRetry = true, .IsBackToTitle = true}));
  confirmed.Confirm();
  // After an answer, closing adds nothing: no clear and no return to the title.
  confirmed.Close();
  EXPECT_EQ(requests_.calls, std::vector<std::string>{"again"});
  EXPECT_TRUE(scenes_.loaded.empty());

  for (const bool byCancel : {true, false}) {
    requests_.calls.clear();
    scenes_.loaded.clear();
    // Needed before Fail is called again. It also releases the earlier parameters, so confirmed
    // must not be used from here on.
    modals_.opened.clear();
    auto& question = dynamic_cast<ErrorRetryConfirmParameters&>(Fail({.IsRetry = true}));
    byCancel ? question.Cancel() : question.Close();  // The back key closes it with no choice.
    question.Close();
    EXPECT_EQ(requests_.calls, std::vector<std::string>{"clear"}) << byCancel;
    EXPECT_EQ(scenes_.loaded, std::vector<Scene>{Scene::Title}) << byCancel;
  }
}

/// Opens the notices of a disk that cannot be written, and knows which are open, as the modal system does.
struct Notices final : IErrorMessageRenderable, App::Modal::IModalSystem {
  void Render(std::shared_ptr<ErrorParameters> parameters) override {
    opened.push_back(std::move(parameters));
    shown.push_back(opened.back().get());
  }
  App::Modal::AbstractModal* Open(std::shared_ptr<App::Modal::Parameters> /*parameters*/) override { return nullptr; }
  void ClosePrevious() override {}
  [[nodiscard]] bool Any() override { return !shown.empty(); }
  [[nodiscard]] bool Exists(const App::Modal::Parameters& parameters) const override {
    // Compares addresses, so one notice is never taken for another with the same content.
    return std::ranges::find(shown, &parameters) != shown.end();
  }
  [[nodiscard]] bool Exists(std::string_view /*name*/) const override { return false; }
  [[nodiscard]] App::Modal::AbstractModal* FindModal(const std::type_info& /*type*/) const override { return nullptr; }

  /// As the player closes one: the modal goes, and then its parameters tell.
  void Close(std::size_t index) {
    // The notice leaves shown before its parameters tell, so a callback that asks again finds it
    // gone and can have a new one opened.
    std::erase(shown, opened[index].get());
    opened[index]->Close();
  }

  std::vector<std::shared_ptr<ErrorParameters>> opened;
  // Points into what opened owns. Clearing this list alone acts as a modal removed without Close,
  // while the parameters stay alive.
  std::vector<const App::Modal::Parameters*> shown;
};

TEST(StorageErrorDisplay, OneNoticeShowsAtATimeAndOneClearedAwayWithoutClosingIsShownAnew) {
  const FrameLoop frames;
  Notices notices;
  StorageErrorDisplayer displayer{notices, notices, frames};
  std::vector<std::string> closed;
  displayer.Tell([&] { closed.emplace_back("first"); });
  // Opens nothing, as the first notice still shows, but its callback is kept and runs after the
  // first when that notice closes.
  displayer.Tell([&] { closed.emplace_back("second"); });
  ASSERT_EQ(notices.opened.size(), 1U) << "a second notice over the one that shows";
  notices.Close(0);
  EXPECT_THAT(closed, testing::ElementsAre("first", "second"));

  // A return to the title clears the modals away, with no closing: what asks next must still be told, and hear of its closing.
  displayer.Tell({});
  ASSERT_EQ(notices.opened.size(), 2U);
  notices.shown.clear();
  // No frame is stepped in this test, so Tell itself has to find out that the notice it opened is
  // gone.
  displayer.Tell([&] { closed.emplace_back("third"); });
  ASSERT_EQ(notices.opened.size(), 3U) << "the notice cleared away was taken to be showing still";
  notices.Close(2);
  EXPECT_THAT(closed, testing::ElementsAre("first", "second", "third"));
}

TEST(StorageErrorDisplay, WhatWaitsForANoticeClearedAwayHearsBackAndMayAskAgain) {
  FrameLoop frames;
  Notices notices;
  StorageErrorDisplayer displayer{notices, notices, frames};
  int heard = 0;
  std::function<void()> waitForTheDisk = [&] {
    // As a save that the disk still refuses asks once more.
    if (++heard == 1) displayer.Tell(waitForTheDisk);
  };
  displayer.Tell(waitForTheDisk);
  frames.Step();
  EXPECT_EQ(heard, 0) << "heard back while the notice showed";

  notices.shown.clear();  // A return to the title clears the modals away, with no closing.
  // This step is where the displayer notices that its notice has gone and calls back. The callback
  // asks again at once, which opens the second notice within the same frame.
  frames.Step();
  EXPECT_EQ(heard, 1);
  ASSERT_EQ(notices.opened.size(), 2U) << "the second asking was not told";
  // The second notice is showing, so a further frame must not call back.
  frames.Step();
  EXPECT_EQ(heard, 1);
  notices.Close(1);
  EXPECT_EQ(heard, 2);
  // A notice that was closed properly has already told its callback, and the next frame must not
  // tell it a second time.
  frames.Step();
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(notices.opened.size(), 2U);
}

}  // namespace
}  // namespace Vorlan::Domain::Api::UseCase
