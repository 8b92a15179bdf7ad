#include "Engine/Device/Platform.h"

#include "Core/Log.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::Engine {
namespace {

constexpr std::chrono::seconds SuspendPatience(3);

}  // namespace

Platform::Platform(const FrameLoop& loop, const std::filesystem::path& dataFolder, const std::filesystem::path& contentFolder)
    : application_(dataFolder),
      preferences_(dataFolder / "preferences.json"),
      http_(loop),
      content_(loop, http_, contentFolder / fmt::format("catalog_{}.json", Application::Version())),
      notifications_(loop, clock_),
      review_(loop),
      analytics_(loop) {
  application_.OnPause().Subscribe(lifetime_, [this](bool paused) { mixer_.SetPaused(paused); });
  application_.OnSuspend().Subscribe(lifetime_, [this] {
    preferences_.Save();
    // Quitting ends the writer with the platform, and its end writes all that waits however long that takes, once the window
    // has gone.
    if (application_.IsQuitting()) return;
    // An app sent to the background may be frozen as soon as it has answered, and later ended without another word, so it
    // answers once what it has saved is on the disk. A phone gives it a few seconds for that, and ends one that takes longer;
    // no frame is shown meanwhile.
    if (!Files::WaitForWrites({}, SuspendPatience)) Log::Warning("Saved files were still being written at the suspension");
  });
}

void Platform::Attach(Stage& stage) {
  stage.SetDevice(this);
  notifications_.SetStage(&stage);
  review_.SetStage(&stage);
}

void Platform::ConnectToDesktop() {
  mixer_.OpenDevice();
  browser_.Connect();
}

}  // namespace Vorlan::Engine
