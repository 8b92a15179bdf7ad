// Opening, pausing and restarting what a flow plays.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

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

/// Quits, cuts files of the device's data folder short in the middle and spoils their ends, as a damaged disk would leave them,
/// and starts again.
void Damage(Session& session, const Arguments& arguments) {
  std::vector<std::filesystem::path> files;
  for (const std::string& argument : arguments) {
    const std::filesystem::path relative = std::filesystem::path(argument).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
      Fail("\"{}\" is no file of the data folder", argument);
    files.push_back(relative);
  }
  session.Restart([&](const std::filesystem::path& folder) {
    for (const std::filesystem::path& relative : files) {
      const std::filesystem::path file = folder / relative;
      std::error_code error;
      const auto size = std::filesystem::file_size(file, error);
      if (error) Fail("the data folder has no file \"{}\"", relative.string());
      std::filesystem::resize_file(file, size / 2);
      std::ofstream(file, std::ios::app | std::ios::binary) << "\x01\xff";
    }
  });
}

const Command Commands[] = {
    {"open", "SCENE", "opens Scenes/SCENE.xml, from beside the flow or built in, on the bare engine", Open},
    {"scene", "SCENE", "opens another scene of the running game, as --scene does at the start", OpenScene},
    {"restart", "", "quits and starts again, keeping the data", [](Session& session, const Arguments&) { session.Restart(); }},
    {"damage", "FILE [FILE]", "quits, cuts files of the data folder short, and starts again", Damage},
    {"device", "NAME", "quits and starts again on another device, with its own data; the first is \"phone\"",
     [](Session& session, const Arguments& arguments) { session.SwitchDevice(arguments[0]); }},
    {"background", "", "sends the game to the background and brings it back", Background},
};

}  // namespace
}  // namespace Vorlan::Driver
