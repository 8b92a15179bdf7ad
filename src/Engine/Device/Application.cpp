/*
 * Tracks whether the app is paused, quitting or kept awake, publishes the first two as they
 * change, and works out its folders.
 */
#include "Engine/Device/Application.h"

#include <SDL.h>

#include <cstdlib>

#include "Core/Log.h"
#include "Engine/Storage/Files.h"

namespace Vorlan::Engine {

std::string_view Application::Version() { return VORLAN_VERSION; }

const std::filesystem::path& Application::InstallFolder() {
  // Drops the file name and then its folder: "/opt/vorlan/bin/game" gives "/opt/vorlan". The link
  // is read on the first call only.
  static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  return folder;
}

std::filesystem::path Application::DefaultDataFolder() {
  // An empty variable counts as unset.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "vorlan";
  if (const char* home = std::getenv("HOME")) return std::filesystem::path(home) / ".local/share/vorlan";
  Fail("There is no home folder to keep the game's data in; name one with --data-dir.");
}

Application::Application(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {
  Files::CreateFolder(dataFolder_);
}

void Application::SetPaused(bool paused) {
  // The new state is stored before anything is published, so handlers already see it, and a
  // repeated report publishes nothing.
  if (std::exchange(isPaused_, paused) == paused) return;
  pause_.OnNext(paused);
  if (paused) suspend_.OnNext();
}

void Application::Quit() {
  // Set first, so a handler that calls `Quit` again returns here.
  if (std::exchange(isQuitting_, true)) return;
  quit_.OnNext();
  suspend_.OnNext();
}

void Application::SetKeepAwake(bool keepAwake) {
  keepAwake_ = keepAwake;
  keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace Vorlan::Engine
