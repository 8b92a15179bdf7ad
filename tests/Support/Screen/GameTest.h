#pragma once

#include <map>
#include <optional>
#include <string>

#include "Config/Global.h"
#include "Core/Random.h"
#include "Domain/Api/UseCase/ConnectingDisplayers.h"
#include "Engine/Template/Assets.h"
#include "Installation/Game.h"
#include "Support/Samples/SampleSettings.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Testing {

/// A test with the game's project container, in an empty scene and with no server.
class GameTest : public EngineTest {
 protected:
  /// Chance comes from a seed, as in the flows, so that a run goes the same way every time.
  GameTest() { game_.Project().Resolve<SeededRandom>() = SeededRandom(1); }

  /// Supplies a template, in place of the built-in one at that address if there is one.
  void Provide(const std::string& address, std::string xml) { files_[address + ".xml"] = std::move(xml); }

  template <class Service>
  Service& Get() {
    return game_.Project().Resolve<Service>();
  }

  std::map<std::string, std::string, std::less<>> files_{{"Scenes/Empty.xml", "<Scene/>"}};
  Engine::Assets::Overlay overlay_{[this](std::string_view path) {
    const auto found = files_.find(path);
    return found == files_.end() ? std::nullopt : std::optional(found->second);
  }};
  Config::Global settings_{SampleSettings()};
  Installation::Game game_{"Empty", [](Container& project) { project.Unbind<Domain::Api::UseCase::AssetDownloadInitializer>(); }};
};

}  // namespace Vorlan::Testing
