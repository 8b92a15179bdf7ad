#include "Engine/Device/Platform.h"

#include "Core/Log.h"

namespace Vorlan::Engine {
namespace {

constexpr std::chrono::seconds SuspendPatience(3);

}  // namespace

Platform::Platform(const std::filesystem::path& dataFolder, const std::filesystem::path& contentFolder)
    : application_(dataFolder),
      preferences_(dataFolder / "preferences.json"),
      content_(http_, contentFolder / fmt::format("catalog_{}.json", Application::Version())) {
  application_.OnPause().Subscribe(lifetime_, [this](bool paused) { mixer_.SetPaused(paused); });
  // A suspended app may be ended without another word, so it waits, for a while, until what it has saved is on the disk.
  application_.OnSuspend().Subscribe(lifetime_, [this] {
    preferences_.Save();
    if (!Files::WaitForWrites({}, SuspendPatience)) Log::Warning("Saved files were still being written at the suspension");
  });
}

void Platform::ConnectToDesktop() {
  mixer_.OpenDevice();
  browser_.Connect();
}

}  // namespace Vorlan::Engine
