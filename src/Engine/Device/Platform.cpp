#include "Engine/Device/Platform.h"

namespace Vorlan::Engine {

Platform::Platform(const std::filesystem::path& dataFolder, const std::filesystem::path& contentFolder)
    : application_(dataFolder),
      preferences_(dataFolder / "preferences.json"),
      content_(http_, contentFolder / fmt::format("catalog_{}.json", Application::Version())) {
  application_.OnPause().Subscribe(lifetime_, [this](bool paused) { mixer_.SetPaused(paused); });
  application_.OnSuspend().Subscribe(lifetime_, [this] { preferences_.Save(); });
}

void Platform::ConnectToDesktop() {
  mixer_.OpenDevice();
  browser_.Connect();
}

}  // namespace Vorlan::Engine
