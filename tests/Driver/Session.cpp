/*
 * Plays a flow's steps against a game that it can start, stop and restart over a lasting data
 * folder, and turns logged errors into failures. Play runs the command of each step, which may
 * call back into the session to launch, restart or reach the player. Restart builds the host and
 * its robot first and then lets the launcher start the game on them. The log sink gathers lines
 * and new errors under a mutex, and CheckLog takes the errors out after a step.
 */
#include "Driver/Session.h"

#include <fstream>

#include "Core/Text.h"
#include "Driver/Command.h"
#include "Engine/Graphics/Png.h"
#include "Engine/Storage/Files.h"

namespace Vorlan::Driver {

Session::Session(Options options) : options_(std::move(options)), random_(options_.seed) {
  previousSink_ = Log::SetSink([this](Log::Level level, std::string_view line) { Record(level, line); });
}

Session::~Session() {
  // The order matters: the game still uses the shared state, such as the server, and the sink
  // refers to this session, so it is put back last and hears what both log while they go.
  Stop();
  shared_.clear();
  Log::SetSink(std::move(previousSink_));
}

bool Session::Play(const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    currentStep_ = &step;
    try {
      Command::Named(step.command).Run(*this, step.arguments);
      CheckLog();
      // Compares addresses, as two steps of a flow may have the same content.
      if (&step != &steps.back()) continue;
      // Shutting down is part of the test.
      Stop();
      CheckLog();
    } catch (const std::exception& error) {
      Report(step, error.what());
      currentStep_ = nullptr;
      return false;
    }
  }
  currentStep_ = nullptr;
  return true;
}

void Session::Launch(Launcher launcher) {
  launcher_ = std::move(launcher);
  Restart();
}

void Session::Restart(const std::function<void(const std::filesystem::path&)>& whileStopped) {
  if (!launcher_) Fail("nothing has been started");
  Stop();
  // One folder for each device name, so switching back to an earlier device finds its data again.
  const std::filesystem::path folder = dataFolder_ / device_;
  std::filesystem::create_directories(folder);
  if (whileStopped) whileStopped(folder);
  run_ = std::make_unique<Run>(Engine::HostOptions{.size = options_.size, .dataFolder = folder}, options_.frame);
  run_->robot.WatchServer(isServerAnswering_);
  // Run declares this member last, so resetting the run releases the game before the robot and the
  // host.
  run_->launched = launcher_();
  run_->robot.Step();
}

void Session::SwitchDevice(const std::string& name) {
  if (!Engine::Files::IsPlainName(name)) Fail("\"{}\" is no name for a device", name);
  device_ = name;
  Restart();
}

void Session::Stop() {
  if (!run_) return;
  Engine::Application::Current().Quit();
  run_.reset();
  if (options_.stopped) options_.stopped();
}

Testing::Robot& Session::Player() {
  if (!run_) Fail("nothing is running: a flow begins with start or open");
  return run_->robot;
}

std::filesystem::path Session::SaveShot(std::string_view name) {
  if (!run_) Fail("nothing is running");
  if (!Engine::Files::IsPlainName(name)) Fail("\"{}\" is no name for a file", name);
  const auto file = options_.shots / fmt::format("{}.png", name);
  // Written past the game's storage, so that a shot counts as none of its writes, which a drill may have made fail.
  std::filesystem::create_directories(file.parent_path());
  const std::string png = Engine::Png::Encode(run_->host.Screenshot());
  if (!(std::ofstream(file, std::ios::binary) << png)) Fail("cannot write {}", file.string());
  return file;
}

void Session::Record(Log::Level level, std::string_view line) {
  const std::lock_guard lock(logMutex_);
  lines_.emplace_back(line);
  if (level == Log::Level::Error) newErrors_.emplace_back(line);
  if (level != Log::Level::Info) fmt::print(stderr, "[{}] {}\n", level == Log::Level::Error ? "error" : "warning", line);
}

bool Session::WasLogged(std::string_view text) {
  const std::lock_guard lock(logMutex_);
  return std::ranges::any_of(lines_, [text](const std::string& line) { return Text::Contains(line, text); });
}

void Session::CheckLog() {
  const std::lock_guard lock(logMutex_);
  // The list is emptied before it is judged, so an error that fails one check does not turn up
  // again in the next.
  for (const std::string& error : std::exchange(newErrors_, {})) {
    const auto allows = [&](const std::string& text) { return Text::Contains(error, text); };
    if (std::ranges::none_of(allowedErrors_, allows)) Fail("an error was logged: {}", error);
  }
}

void Session::Report(const Step& step, std::string_view problem) {
  constexpr std::ptrdiff_t TailLines = 30;
  // Comes before the lock below: anything logged while the shot is taken goes through Record,
  // which locks the same mutex and would wait forever.
  if (run_) Contain([this] { fmt::print(stderr, "{}screenshot: {}\n", Testing::Sight::Tree(), SaveShot("failure").string()); });
  if (const std::lock_guard lock(logMutex_); !lines_.empty()) {
    // With 12 lines all are shown, with 100 the last 30.
    const auto tail = lines_.end() - std::min(TailLines, std::ssize(lines_));
    fmt::print(stderr, "the log's last lines:\n  {}\n", Text::Join(std::span(tail, lines_.end()), "\n  "));
  }
  fmt::print(stderr, "{}: {}\n  FAILED: {}\n", step.where, step.text, problem);
}

}  // namespace Vorlan::Driver
