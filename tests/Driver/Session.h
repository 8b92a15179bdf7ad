#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <typeindex>

#include "Core/Log.h"
#include "Core/Random.h"
#include "Driver/Flow.h"
#include "Support/Files/TempFolder.h"
#include "Support/Screen/Robot.h"

namespace Vorlan::Driver {

struct Options {
  std::uint64_t seed = 1;
  std::filesystem::path flow;
  std::filesystem::path shots;
  Vector2 size = Engine::Screen::ReferenceSize;
  /// Runs each frame in place of a bare step of the host.
  Testing::Robot::Frame frame;
  /// Runs each time a game has ended and its host has gone: at a restart, before the next one starts, and at the end.
  std::function<void()> stopped;
};

/// One run of a flow: the engine under test, a data folder that outlasts restarts, and the log.
class Session {
 public:
  /// Starts something on a fresh host, and answers what must live until that host goes.
  using Launcher = std::function<std::shared_ptr<void>()>;

  explicit Session(Options options);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session();

  /// Stops at the first step that fails or logs an error that was not allowed, reports it, and answers false.
  [[nodiscard]] bool Play(const std::vector<Step>& steps);

  /// Quits what is running and starts anew with the same data folder.
  void Launch(Launcher launcher);
  /// Between the quit and the start, `whileStopped` may change the device's data folder as a fault would.
  void Restart(const std::function<void(const std::filesystem::path&)>& whileStopped = {});
  /// Quits and starts again on the device of that name, whose data folder is empty at first. The first device is "phone".
  void SwitchDevice(const std::string& name);
  /// Fails while nothing is launched.
  [[nodiscard]] Testing::Robot& Player();
  /// What the player of this and every later launch asks whether the server is still working on an answer.
  void WatchServer(std::function<bool()> isAnswering) { isServerAnswering_ = std::move(isAnswering); }

  /// State that a feature's commands share, such as a server: made on first use, and destroyed after the game.
  template <class T>
  T& Shared() {
    auto& shared = shared_[typeid(T)];
    if (!shared) shared = std::make_shared<T>();
    return *static_cast<T*>(shared.get());
  }

  [[nodiscard]] const Options& GetOptions() const { return options_; }
  /// From the next start on, steps the host bare, without the frame of the options.
  void DropFrame() { options_.frame = {}; }
  /// The step that is being played, or null.
  [[nodiscard]] const Step* CurrentStep() const { return currentStep_; }
  [[nodiscard]] IRandom& Random() { return random_; }
  /// Writes "<name>.png" into the folder of shots.
  std::filesystem::path SaveShot(std::string_view name);

  void AllowError(std::string text) { allowedErrors_.push_back(std::move(text)); }
  [[nodiscard]] bool WasLogged(std::string_view text);

 private:
  struct Run {
    Run(const Engine::HostOptions& options, Testing::Robot::Frame frame) : host(options), robot(host, std::move(frame)) {}

    Engine::Host host;
    Testing::Robot robot;
    std::shared_ptr<void> launched;
  };

  void Stop();
  void Record(Log::Level level, std::string_view line);
  void CheckLog();
  void Report(const Step& step, std::string_view problem);

  Options options_;
  SeededRandom random_;
  std::mutex logMutex_;
  std::vector<std::string> lines_;
  std::vector<std::string> newErrors_;
  std::vector<std::string> allowedErrors_;
  Log::Sink previousSink_;
  Testing::TempFolder dataFolder_;
  std::string device_ = "phone";
  std::map<std::type_index, std::shared_ptr<void>> shared_;
  Launcher launcher_;
  std::function<bool()> isServerAnswering_;
  std::unique_ptr<Run> run_;
  const Step* currentStep_ = nullptr;
};

}  // namespace Vorlan::Driver
