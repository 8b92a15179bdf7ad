// The present box in the real Home scene against the sandbox: which pages it asks for.

#include <gtest/gtest.h>

#include "App/SceneManager/ISceneSystem.h"
#include "Data/Api/IAPIConnector.h"
#include "Domain/Menu/LoginBonusMenu/UseCase/LoginBonusPorts.h"
#include "Engine/Scene/Stage.h"
#include "Support/Logs/Logs.h"
#include "Support/Samples/Content.h"
#include "Support/Server/SandboxTest.h"

namespace Vorlan::Installation {
namespace {

/// A veteran at home, with the requests that leave the game from then on.
class PresentPages : public Testing::SandboxTest {
 protected:
  PresentPages() {
    Testing::MountPackedContent();
    Get<Domain::Menu::LoginBonusMenu::UseCase::ILoginBonusService>().Clear();
    auto& scenes = Get<App::SceneManager::ISceneSystem>();
    scenes.LoadScene(App::Scene::Home);
    EXPECT_TRUE(robot_.StepUntil([&scenes] { return scenes.SceneName() == "Home" && !scenes.IsLoading(); }));
    robot_.StepSeconds(4);
    Get<Data::Api::IAPIConnectorObserbable>().OnStarted().Subscribe(
        lifetime_, [this](const std::shared_ptr<const Data::Api::ConnectOne>& request) {
          std::string line = request->Url.substr(request->Url.find("/v1/") + 4);
          for (const auto& [key, value] : request->Parameters) line += " " + key + "=" + value;
          sent_.push_back(line);
        });
  }

  /// What was sent since the last call.
  std::vector<std::string> Sent() { return std::exchange(sent_, {}); }

  std::vector<std::string> sent_;
};

// The box opens on the first page of what waits. A tab asks for its first page, unless it is the one on show; a page that
// cannot be had leaves the box as it was.
TEST_F(PresentPages, TheBoxAsksForEachPageAndTabOnce) {
  using Pages = std::vector<std::string>;
  robot_.Tap("PresentButton");
  robot_.Wait("ModalPresentBox");
  robot_.StepSeconds(1);
  EXPECT_EQ(Sent(), Pages{"Present/List Page=1 ListType=0"});
  robot_.Tap("NextButton");
  robot_.StepSeconds(1);
  EXPECT_EQ(Sent(), Pages{"Present/List Page=2 ListType=0"});
  robot_.Tap("NotReceivedTab");
  robot_.StepSeconds(1);
  EXPECT_EQ(Sent(), Pages{});
  robot_.Tap("ReceiptHistoryTab");
  robot_.StepSeconds(1);
  EXPECT_EQ(Sent(), Pages{"Present/List Page=1 ListType=1"});

  Testing::AllowErrorLog("WWW Connect Error");
  Testing::ExpectErrorLog("プレゼントボックス取得API失敗");
  server_->Spoil({.kind = Sandbox::Fault::Kind::Error, .code = 500, .path = "Present/List"});
  robot_.Tap("NotReceivedTab");
  robot_.StepSeconds(2);
  EXPECT_EQ(Sent(), Pages{"Present/List Page=1 ListType=0"});
  EXPECT_NE(Engine::Stage::Current().Find("ModalPresentBox"), nullptr);
}

}  // namespace
}  // namespace Vorlan::Installation
