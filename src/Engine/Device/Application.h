#pragma once

#include <filesystem>
#include <string_view>

#include "Core/Ambient.h"
#include "Core/Reactive/Stream.h"

namespace Vorlan::Engine {

/// The running app as the device sees it: its name, its folders, and whether it is in front. The host reports the changes.
class Application : public Ambient<Application> {
 public:
  static constexpr std::string_view ProductName = "Vorlan";
  static std::string_view Version();
  /// Where the app's own files lie: "bin", "assets" and "content".
  static const std::filesystem::path& InstallFolder();
  /// "vorlan" in the user's XDG data folder.
  static std::filesystem::path DefaultDataFolder();

  /// Creates the folder if need be.
  explicit Application(std::filesystem::path dataFolder);

  /// Holds all that the game keeps between runs.
  [[nodiscard]] const std::filesystem::path& DataFolder() const { return dataFolder_; }

  /// True when the app goes to the background, false when it returns.
  [[nodiscard]] Stream<bool> OnPause() const { return pause_; }
  [[nodiscard]] bool IsPaused() const { return isPaused_; }
  void SetPaused(bool paused);

  /// Publishes `OnQuit`, once, and asks the host to stop after this frame.
  void Quit();
  [[nodiscard]] Stream<> OnQuit() const { return quit_; }
  [[nodiscard]] bool IsQuitting() const { return isQuitting_; }

  /// After the handlers of a pause or of quitting: the last moment to save, since the app may now be killed unasked.
  [[nodiscard]] Stream<> OnSuspend() const { return suspend_; }

  /// Whether the screen never sleeps; otherwise it follows the system's setting.
  void SetKeepAwake(bool keepAwake);
  [[nodiscard]] bool KeepAwake() const { return keepAwake_; }

 private:
  std::filesystem::path dataFolder_;
  Subject<bool> pause_;
  Subject<> quit_;
  Subject<> suspend_;
  bool isPaused_ = false;
  bool isQuitting_ = false;
  bool keepAwake_ = false;
};

}  // namespace Vorlan::Engine
