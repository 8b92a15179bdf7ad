// Opening, pausing and restarting what a flow plays.

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <vector>

#include "App/Context/Context.h"
#include "App/SceneManager/ContainerSceneManager.h"
#include "Domain/Tutorial/System/Model/Conditions/SkipFlags.h"
#include "Domain/Tutorial/System/UseCase/TutorialSystem.h"
#include "Driver/Command.h"
#include "Driver/Session.h"
#include "Engine/Device/Browser.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Preferences.h"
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

/// The files of the data folder that `pattern` names and that are there: one file, or with a "*" in its last part, each file
/// that fits.
std::vector<std::filesystem::path> FilesThatFit(const std::filesystem::path& folder, const std::string& pattern) {
  const std::filesystem::path relative = std::filesystem::path(pattern).lexically_normal();
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
    Fail("\"{}\" is no file of the data folder", pattern);
  const std::string name = relative.filename().string();
  const std::size_t star = name.find('*');
  std::vector<std::filesystem::path> files;
  for (const std::filesystem::path& file : Engine::Files::List(folder / relative.parent_path())) {
    const std::string candidate = file.filename().string();
    const bool fits = star == std::string::npos
                          ? candidate == name
                          : candidate.size() + 1 >= name.size() && candidate.starts_with(name.substr(0, star)) &&
                                candidate.ends_with(name.substr(star + 1));
    if (fits) files.push_back(file);
  }
  return files;
}

std::vector<std::filesystem::path> FilesNamed(const std::filesystem::path& folder, const std::string& pattern) {
  std::vector<std::filesystem::path> files = FilesThatFit(folder, pattern);
  if (files.empty()) Fail("the data folder has no file \"{}\"", pattern);
  return files;
}

/// Waits until the device's data folder holds files that fit the pattern, or none, and prints how many and their bytes.
void ExpectData(Session& session, const Arguments& arguments) {
  if (arguments.size() != 2 || (arguments[1] != "some" && arguments[1] != "none")) Fail("expect-data takes FILE some|none");
  std::vector<std::filesystem::path> files;
  const bool holds = session.Player().StepUntil([&] {
    Engine::Files::WaitForWrites();
    files = FilesThatFit(Engine::Application::Current().DataFolder(), arguments[0]);
    return files.empty() == (arguments[1] == "none");
  });
  std::uintmax_t bytes = 0;
  for (const std::filesystem::path& file : files) bytes += std::filesystem::file_size(file);
  fmt::print("data {}: {} files, {} bytes\n", arguments[0], files.size(), bytes);
  if (!holds) Fail("the data folder has {} files \"{}\"", files.size(), arguments[0]);
}

/// Quits, cuts files of the device's data folder short in the middle and spoils their ends, as a damaged disk would leave them,
/// and starts again.
void Damage(Session& session, const Arguments& arguments) {
  session.Restart([&](const std::filesystem::path& folder) {
    for (const std::string& pattern : arguments) {
      for (const std::filesystem::path& file : FilesNamed(folder, pattern)) {
        std::error_code error;
        const auto size = std::filesystem::file_size(file, error);
        if (error) Fail("the data folder has no file \"{}\"", pattern);
        std::filesystem::resize_file(file, size / 2);
        std::ofstream(file, std::ios::app | std::ios::binary) << "\x01\xff";
      }
    }
  });
}

/// Makes the device's data folder behave as a full or read-only disk, or as a sound one again.
void Disk(Session& session, const Arguments& arguments) {
  const int error = arguments[0] == "full" ? ENOSPC : arguments[0] == "read-only" ? EROFS : arguments[0] == "sound" ? 0 : -1;
  if (error < 0) Fail("\"{}\" is none of full, read-only, sound", arguments[0]);
  static_cast<void>(session.Player());  // Fails unless the game runs.
  Engine::Files::SimulateWriteFailure(Engine::Application::Current().DataFolder(), error);
}

/// Makes the system one without a web browser, so that an address to open fails as it does there, or one with a browser again.
void SetBrowser(Session& session, const Arguments& arguments) {
  if (arguments[0] != "none" && arguments[0] != "some") Fail("\"{}\" is neither none nor some", arguments[0]);
  static_cast<void>(session.Player());  // Fails unless the game runs.
  Engine::Browser::Current().SetMissing(arguments[0] == "none");
}

/// Marks the lessons of those names, such as SkillQuestStartSkipCondition, as seen on the device, and the device as one that has
/// met the account before. Before the title's tap, that spares it the check of a device that is new to an account, which would
/// mark as seen the lessons of every feature that the account has.
void SeeLessons(Session& session, const Arguments& arguments) {
  using Domain::Tutorial::System::Model::SkipFlag;
  static_cast<void>(session.Player());  // Fails unless the game runs.
  Engine::Preferences& device = Engine::Preferences::Current();
  device.SetInt(Domain::Tutorial::System::UseCase::VeteranCheck::CheckedKey, 1);
  Domain::Tutorial::System::Model::SkipFlags seen(device);
  for (const std::string& name : arguments) {
    const auto flag = EnumFromName<SkipFlag>(name);
    if (!flag) Fail("\"{}\" is no lesson of the device's", name);
    seen.Set(*flag);
  }
}

const Command Commands[] = {
    {"open", "SCENE", "opens Scenes/SCENE.xml, from beside the flow or built in, on the bare engine", Open},
    {"scene", "SCENE", "opens another scene of the running game, as --scene does at the start", OpenScene},
    {"restart", "", "quits and starts again, keeping the data", [](Session& session, const Arguments&) { session.Restart(); }},
    {"damage", "FILE [FILE] [FILE]",
     "quits, cuts files of the data folder short, and starts again; \"*\" in a name fits any text", Damage},
    {"device", "NAME", "quits and starts again on another device, with its own data; the first is \"phone\"",
     [](Session& session, const Arguments& arguments) { session.SwitchDevice(arguments[0]); }},
    {"background", "", "sends the game to the background and brings it back", Background},
    {"seen", "LESSON [LESSON]...",
     "before the title's tap, makes the device one that has played the account and seen just these lessons", SeeLessons},
    {"browser", "none|some", "makes addresses fail to open as on a system without a browser, or open again", SetBrowser},
    {"disk", "STATE", "makes the data folder fail to write as a full or read-only disk would, or sound again", Disk},
    {"expect-data", "FILE some|none",
     "waits until the data folder holds files of that name, or none; \"*\" in a name fits any text; prints their count and "
     "bytes",
     ExpectData},
};

}  // namespace
}  // namespace Vorlan::Driver
