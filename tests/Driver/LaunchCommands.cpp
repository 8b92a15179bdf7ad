// Opening, pausing and restarting what a flow plays.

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

void Background(Session& session, const Arguments&) {
  Testing::Robot& player = session.Player();
  Engine::Application::Current().SetPaused(true);
  Engine::Application::Current().SetPaused(false);
  player.Step();
}

const Command Commands[] = {
    {"open", "SCENE", "opens Scenes/SCENE.xml, from beside the flow or built in, on the bare engine", Open},
    {"restart", "", "quits and starts again, keeping the data", [](Session& session, const Arguments&) { session.Restart(); }},
    {"device", "NAME", "quits and starts again on another device, with its own data; the first is \"phone\"",
     [](Session& session, const Arguments& arguments) { session.SwitchDevice(arguments[0]); }},
    {"background", "", "sends the game to the background and brings it back", Background},
};

}  // namespace
}  // namespace Vorlan::Driver
