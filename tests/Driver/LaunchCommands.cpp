// Opening, pausing and restarting what a flow plays.

#include "App/Context/Context.h"
#include "App/SceneManager/ContainerSceneManager.h"
#include "Driver/Command.h"
#include "Driver/Session.h"
#include "Engine/Template/Assets.h"

namespace Vorlan::Driver {
namespace {

void Open(Session& session, const Arguments& arguments) {
  session.Launch([scene = arguments[0], folder = session.GetOptions().flow.parent_path()] {
    const Engine::Assets::Overlay besideFlow(Engine::Assets::FolderReader(folder));
    Engine::Stage::Current().Load(scene);
    return nullptr;
  });
}

/// Opens another scene of the running game by its name alone, as "--scene" does at the start.
void OpenScene(Session& session, const Arguments& arguments) {
  Testing::Robot& player = session.Player();
  const auto& roots = Engine::Stage::Current().ActiveScene().Roots();
  Container* container = roots.empty() ? nullptr : App::Context::Context::ContainerOf(*roots.front());
  if (!container) Fail("the scene that is shown has no container");
  container->Resolve<App::SceneManager::ContainerSceneManager>().Load(arguments[0]);
  player.Step();
}

void Background(Session& session, const Arguments&) {
  Testing::Robot& player = session.Player();
  Engine::Application::Current().SetPaused(true);
  Engine::Application::Current().SetPaused(false);
  player.Step();
}

const Command Commands[] = {
    {"open", "SCENE", "opens Scenes/SCENE.xml, from beside the flow or built in, on the bare engine", Open},
    {"scene", "SCENE", "opens another scene of the running game, as --scene does at the start", OpenScene},
    {"restart", "", "quits and starts again, keeping the data", [](Session& session, const Arguments&) { session.Restart(); }},
    {"device", "NAME", "quits and starts again on another device, with its own data; the first is \"phone\"",
     [](Session& session, const Arguments& arguments) { session.SwitchDevice(arguments[0]); }},
    {"background", "", "sends the game to the background and brings it back", Background},
};

}  // namespace
}  // namespace Vorlan::Driver
