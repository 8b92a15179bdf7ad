#include "Engine/Device/Platform.h"

namespace Vorlan::Engine {

Platform::Platform(const std::filesystem::path& dataFolder)
    : application_(dataFolder), preferences_(dataFolder / "preferences.json") {
  application_.OnSuspend().Subscribe(lifetime_, [this] { preferences_.Save(); });
}

}  // namespace Vorlan::Engine
