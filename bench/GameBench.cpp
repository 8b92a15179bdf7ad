// The whole game against a sandbox in this process: how soon it starts, how smoothly its screens open, and how much memory it
// keeps over many battles. Flows are played through the test driver, with each frame drawn on an offscreen device.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "App/Context/Context.h"
#include "App/SceneManager/ISceneSystem.h"
#include "Config/Global.h"
#include "Core/Heap.h"
#include "Core/Log.h"
#include "Driver/Command.h"
#include "Driver/Flow.h"
#include "Driver/Session.h"
#include "Engine/Device/Application.h"
#include "Engine/Host/Host.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Input/Input.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Image.h"
#include "Installation/Game.h"
#include "ProcessTime.h"
#include "Support/Files/TempFolder.h"
#include "Support/Screen/Robot.h"
#include "Support/Screen/Sight.h"
#include "sandbox/Host/Server.h"

extern char** environ;

namespace Vorlan::Testing {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

const std::filesystem::path SourceFolder = VORLAN_SOURCE_DIR;

/// Only errors are shown: the game's log of every request would bury the figures.
const Log::Sink QuietLog = Log::SetSink([](Log::Level level, std::string_view line) {
  if (level == Log::Level::Error) fmt::print(stderr, "[error] {}\n", line);
});

/// A veteran's sandbox at the time that flows play at. Each new data folder is a new account on it.
Sandbox::Server& TheServer() {
  static const auto server =
      std::make_unique<Sandbox::Server>(Sandbox::Options{.start = Sandbox::Start::Veteran, .time = DateTime(2030, 4, 1, 12)});
  return *server;
}

bool IsShown(std::string_view target) {
  const auto found = Sight::FindAll(target);
  return std::ranges::any_of(found, [](Engine::SceneObject* object) { return Sight::IsVisible(*object); });
}

/// Home has settled and takes the player's taps, on its own menu or on the panel missions that it opens at login.
bool IsHome() { return Robot::PointOf("GlobalMenuButton_Quest") || Robot::PointOf("PanelMissionLoginToggle"); }

/// Lets go of what a game that has ended left in the process: the templates that it read and kept, and the free pages in the
/// holes of the heap. A game of a process of its own, as a start or a restart of the program makes, finds neither. Left, they
/// would be freed in the next game's first change of scenes, and a flow's figures would depend on what ran before it in the
/// process.
void ForgetEndedGame() {
  Engine::Template::BeginChange();
  Engine::Template::LetUnusedGo();
  Heap::GiveFreePagesBack();
}

/// Made before a game and ended after it, forgets the game.
class ForgetsTheGame {
 public:
  ForgetsTheGame() = default;
  ForgetsTheGame(const ForgetsTheGame&) = delete;
  ForgetsTheGame& operator=(const ForgetsTheGame&) = delete;
  ~ForgetsTheGame() { ForgetEndedGame(); }
};

/// The game as its program runs it: each frame as long as the time that really passed and shown at once, sixty a second at most.
/// The device is offscreen and has no graphics card, as on a machine without one.
class RealTimeGame {
 public:
  explicit RealTimeGame(const std::filesystem::path& folder, const Sandbox::Server& server = TheServer(),
                        std::string_view firstScene = "Boot", Vector2 size = Engine::Screen::ReferenceSize)
      : settings_(Config::Settings::Parse(server.Settings())),
        host_({.size = size, .dataFolder = folder}),
        game_(std::make_unique<Installation::Game>(firstScene)) {}
  RealTimeGame(const RealTimeGame&) = delete;
  RealTimeGame& operator=(const RealTimeGame&) = delete;
  ~RealTimeGame() {
    Engine::Application::Current().Quit();
    game_.reset();
  }

  /// Answers how long the frame took, in milliseconds.
  double Frame() {
    const auto start = Clock::now();
    const float elapsed = std::min(std::chrono::duration<float>(start - last_).count(), 0.1F);
    last_ = start;
    host_.Step(elapsed);
    host_.Show();
    const double took = MillisecondsSince(start);
    longest_ = std::max(longest_, took);
    std::this_thread::sleep_until(start + std::chrono::microseconds(16'166));
    return took;
  }

  /// Whether the last frame kept the one before it on the screen, for pictures still being made.
  [[nodiscard]] bool IsHolding() const { return host_.IsHoldingFrame(); }

  /// Runs frames until `condition` holds; fails after `seconds` of real time.
  void RunUntil(const std::function<bool()>& condition, std::string_view what, double seconds = 60) {
    const auto start = Clock::now();
    while (!condition()) {
      if (MillisecondsSince(start) > seconds * 1000) Fail("{} did not come within {} s", what, seconds);
      Frame();
    }
  }

  /// Presses the target as soon as it can be reached, for two frames, as the robot does.
  void Tap(std::string_view target) {
    std::optional<Vector2> point;
    RunUntil([&] { return (point = Robot::PointOf(target)).has_value(); }, target);
    Engine::EventSystem::Current().GetInput().PointerDown(*point);
    Frame();
    Frame();
    Engine::EventSystem::Current().GetInput().PointerUp(*point);
  }

  double TakeLongestFrame() { return std::exchange(longest_, 0); }

 private:
  ForgetsTheGame forgets_;
  Config::Global settings_;
  Engine::Host host_;
  std::unique_ptr<Installation::Game> game_;
  Clock::time_point last_ = Clock::now();
  double longest_ = 0;
};

/// The same game stepped in simulated time by the robot, which waits for every answer and worker: what a start costs when work
/// is free, which leaves the length of its animations.
class SimulatedGame {
 public:
  explicit SimulatedGame(const std::filesystem::path& folder)
      : settings_(Config::Settings::Parse(TheServer().Settings())),
        host_({.size = Engine::Screen::ReferenceSize, .dataFolder = folder}),
        game_(std::make_unique<Installation::Game>()) {
    robot.Step();
  }
  SimulatedGame(const SimulatedGame&) = delete;
  SimulatedGame& operator=(const SimulatedGame&) = delete;
  ~SimulatedGame() {
    Engine::Application::Current().Quit();
    game_.reset();
  }

  [[nodiscard]] static double Now() { return FrameLoop::Current().Time(TimeMode::Unscaled); }

 private:
  ForgetsTheGame forgets_;
  Config::Global settings_;
  Engine::Host host_;
  std::unique_ptr<Installation::Game> game_;

 public:
  Robot robot{host_};
};

/// A data folder whose account has agreed to the terms and downloaded the content: what every start after the first finds.
const std::filesystem::path& WarmFolder() {
  static const auto folder = [] {
    auto made = std::make_unique<TempFolder>();
    SimulatedGame game(made->Path());
    Robot& robot = game.robot;
    robot.Tap("SkipSplash");
    robot.Wait("TitleMenuButton");
    robot.Tap("TAP TO START");
    robot.Tap("同意する");
    robot.Wait("ダウンロード確認");
    robot.Tap("OK");
    robot.WaitGone("TitleCanvas", 120);
    // The day's login bonus sheets, so that later starts go straight home.
    robot.Wait("NormalLoginBonus", 30);
    robot.StepSeconds(2);
    robot.Tap("OK");
    robot.Wait("ModalAcquireReward", 30);
    robot.StepSeconds(1);
    robot.Tap("Window/Buttons/CloseButton");
    robot.WaitGone("ModalAcquireReward");
    robot.Tap("OK");
    robot.Wait("HomeMenuChanged");
    return made;
  }();
  return folder->Path();
}

/// How long the program takes to load and answer its version: the share of a launch before the first line of ours runs.
double ProgramStartMilliseconds() {
  const std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vorlan").string();
  const std::string version = "--version";
  char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(version.c_str()), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = Clock::now();
  pid_t child = 0;
  const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (failed || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return MillisecondsSince(start);
}

/// The title's backdrop is in full in the frame: drawn, and faded in if it came late.
bool IsTitleBackdropShown() {
  const auto found = Sight::FindAll("StartButton");
  if (found.empty() || !Sight::IsVisible(*found.front())) return false;
  const auto* backdrop = found.front()->GetComponentInChildren<Engine::Image>();
  return backdrop && backdrop->GetSprite() && backdrop->Alpha() >= 1;
}

/// From making the game to the first frame of the title's menu, with the splash tapped away as soon as it can be, on a screen
/// of the width given and the height that goes with it. Its counters: the program's own start (`vorlan --version`), the first
/// frame of all, the splash's first and the title's, the first frame shown with the title's backdrop in full, and what the way
/// from the tap on the splash to the title takes in simulated time, where work is free.
void LaunchTitle(benchmark::State& state) {
  const bool warm = state.range(0) != 0;
  // 16:9, and 21:9 at the reference height and at the height of a large monitor.
  const Vector2 size = state.range(1) == 1750   ? Vector2{1750, 750}
                       : state.range(1) == 2560 ? Vector2{2560, 1080}
                                                : Engine::Screen::ReferenceSize;
  if (warm) WarmFolder();
  double first = 0;
  double splash = 0;
  double title = 0;
  double backdrop = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const TempFolder fresh;
    const auto start = Clock::now();
    RealTimeGame game(warm ? WarmFolder() : fresh.Path(), TheServer(), "Boot", size);
    game.Frame();
    first += MillisecondsSince(start);
    game.RunUntil([] { return Robot::PointOf("SkipSplash").has_value(); }, "The splash");
    splash += MillisecondsSince(start);
    game.Tap("SkipSplash");
    game.RunUntil([] { return IsShown("TitleMenuButton"); }, "The title");
    const double seconds = MillisecondsSince(start) / 1000;
    title += seconds * 1000;
    state.SetIterationTime(seconds);
    game.RunUntil([&game] { return !game.IsHolding() && IsTitleBackdropShown(); }, "The title's backdrop");
    backdrop += MillisecondsSince(start);
  }
  const auto iterations = static_cast<double>(state.iterations());
  {
    const TempFolder fresh;
    SimulatedGame game(warm ? WarmFolder() : fresh.Path());
    game.robot.Aim("SkipSplash");
    const double start = SimulatedGame::Now();
    game.robot.Tap("SkipSplash");
    if (!game.robot.StepUntil([] { return IsShown("TitleMenuButton"); })) Fail("The title did not come");
    state.counters["splashToTitleAnimationMs"] = (SimulatedGame::Now() - start) * 1000;
  }
  state.counters["programMs"] = ProgramStartMilliseconds();
  state.counters["firstFrameMs"] = first / iterations;
  state.counters["splashMs"] = splash / iterations;
  state.counters["titleMs"] = title / iterations;
  state.counters["backdropMs"] = backdrop / iterations;
}
BENCHMARK(LaunchTitle)
    ->Name("Launch/title")
    ->ArgNames({"warm", "width"})
    ->Args({0, 1334})
    ->Args({1, 1334})
    ->Args({1, 1750})
    ->Args({1, 2560})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// From the tap on the title to home, ready for the next tap, on a start after the first. Its time is the real time, its counter
/// `animationMs` what the same way takes in simulated time, with every answer and worker waited for, and `beyondMs` the
/// difference: how long the player waits for the work.
void LaunchTitleToHome(benchmark::State& state) {
  const auto& folder = WarmFolder();
  double animation = 0;
  {
    SimulatedGame game(folder);
    game.robot.Tap("SkipSplash");
    game.robot.Aim("TAP TO START");
    const double start = SimulatedGame::Now();
    game.robot.Tap("TAP TO START");
    if (!game.robot.StepUntil(IsHome, 60)) Fail("Home did not come:\n{}", Sight::Tree());
    animation = (SimulatedGame::Now() - start) * 1000;
  }
  double real = 0;
  double longest = 0;
  for ([[maybe_unused]] auto iteration : state) {
    RealTimeGame game(folder);
    game.Tap("SkipSplash");
    game.RunUntil([] { return Robot::PointOf("TAP TO START").has_value(); }, "The title");
    game.TakeLongestFrame();
    const auto start = Clock::now();
    game.Tap("TAP TO START");
    game.RunUntil(IsHome, "Home");
    const double took = MillisecondsSince(start);
    real += took;
    longest = std::max(longest, game.TakeLongestFrame());
    state.SetIterationTime(took / 1000);
  }
  const double mean = real / static_cast<double>(state.iterations());
  state.counters["animationMs"] = animation;
  state.counters["beyondMs"] = mean - animation;
  state.counters["longestFrameMs"] = longest;
}
BENCHMARK(LaunchTitleToHome)->Name("Launch/titleToHome")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The scenes that are loaded, by name: a frame in which it changes belongs to a change of scene, behind its curtain.
std::string Scenes() {
  std::string names;
  for (const auto& scene : Engine::Stage::Current().Scenes()) names += scene->Name() + ";";
  return names;
}

/// Whether a change of scenes is under way, as far as the scene that is shown can tell; none where it has no container.
bool IsChangingScenes() {
  const auto& roots = Engine::Stage::Current().ActiveScene().Roots();
  Container* container = roots.empty() ? nullptr : App::Context::Context::ContainerOf(*roots.front());
  return container && container->Resolve<App::SceneManager::ISceneSystem>().IsLoading();
}

bool IsBattleOn() {
  return std::ranges::any_of(Engine::Stage::Current().Scenes(), [](const auto& scene) { return scene->Name() == "InGame"; });
}

/// A new player's sandbox, whose first launch tells the prologue and then plays the introductory battle.
Sandbox::Server& NewPlayersServer() {
  static const auto server =
      std::make_unique<Sandbox::Server>(Sandbox::Options{.start = Sandbox::Start::New, .time = DateTime(2030, 4, 1, 12)});
  return *server;
}

/// From the tap that starts a battle to the frame that shows it, in real time as the program runs, on a fresh data folder: its
/// bundles come from the sandbox over HTTP while the loading screen counts them. `intro` is a new player's first battle, after
/// the prologue is skipped; otherwise a veteran's from the development launcher, once it has read the player and the master
/// data that its button waits for.
void LoadBattle(benchmark::State& state) {
  const bool intro = state.range(0) != 0;
  const std::vector<std::string> targets =
      intro ? std::vector<std::string>{"SkipSplash", "TAP TO START", "同意する", "SkipButton", "SkipConfirmButton"}
            : std::vector<std::string>{"StartBattleButton"};
  double frames = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const TempFolder fresh;
    RealTimeGame game(fresh.Path(), intro ? NewPlayersServer() : TheServer(), intro ? "Boot" : "InGameLoadMaster");
    // Each is tapped once it has come to rest, as buttons that slide or fade in take no taps; the last starts the battle.
    for (const std::string& target : targets) {
      game.RunUntil([&target] { return Robot::PointOf(target).has_value(); }, target);
      for (const auto shown = Clock::now(); MillisecondsSince(shown) < 1000;) game.Frame();
      if (&target != &targets.back()) game.Tap(target);
    }
    const auto start = Clock::now();
    int count = 0;
    game.Tap(targets.back());
    game.RunUntil([&count] { return ++count, IsBattleOn(); }, "The battle", 120);
    state.SetIterationTime(MillisecondsSince(start) / 1000);
    frames += count;
  }
  state.counters["frames"] = frames / static_cast<double>(state.iterations());
}
BENCHMARK(LoadBattle)
    ->Name("Load/battle")
    ->ArgName("intro")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// Times every frame of a flow with its drawing, and sorts them by whether the scenes changed during the step that they belong
/// to: a step that did not change them only opened, closed or moved what a scene holds, such as its menus and modals.
class FrameTimes {
 public:
  static constexpr double LimitMs = 50;

  /// A frame's real time and processor time, the real time of its logic before it is drawn, the step that it belongs to, and
  /// the processor time of the game's own thread.
  struct Frame {
    double realMs = 0;
    double processorMs = 0;
    double logicMs = 0;
    const Driver::Step* step = nullptr;
    double mainMs = 0;
    ThreadTime logicThread;  ///< Where the game thread's time went in the logic.
    double startS = 0;       ///< On the system's monotonic clock, to find the frame in a trace.
  };

  /// The slowest frame of a kind, by processor time.
  struct Worst {
    Frame frame;
    int overLimit = 0;
    double mostMainMs = 0;  ///< The game thread's longest time in any frame of the kind.

    void Add(const Frame& frame) {
      if (frame.processorMs > LimitMs) ++overLimit;
      if (frame.processorMs > this->frame.processorMs) this->frame = frame;
      mostMainMs = std::max(mostMainMs, frame.mainMs);
    }
  };

  /// How long the screen stood still, from the frame before it to the next that it showed, and the step in which it began: a
  /// frame's own time, and that of the frames that kept the last one on the screen for pictures still being made.
  struct Still {
    double ms = 0;
    const Driver::Step* step = nullptr;
    int held = 0;  ///< Of its frames, those that kept the last one on the screen.
    Frame longest;
  };

  /// A change of scenes, from its first frame to the one in which it gave the input back: its real time and its frames.
  struct Change {
    double ms = 0;
    int frames = 0;
    const Driver::Step* step = nullptr;  ///< The one in which it began.
  };

  explicit FrameTimes(const Driver::Session& session) : session_(session) {}

  void Run(Engine::Host& host) {
    const ThreadTime thread = ThreadTime::Now();
    const auto start = Clock::now();
    const double processor = ProcessMilliseconds();
    const double main = ThreadMilliseconds();
    host.Step();
    const double logic = MillisecondsSince(start);
    const ThreadTime logicThread = ThreadTime::Now() - thread;
    const bool isChanging = IsChangingScenes();
    // A restart makes a new game, whose frames count from one again and whose scenes may bear the names of the last: its start
    // opens no menu.
    const std::int64_t frameCount = FrameLoop::Current().FrameCount();
    const bool isNewGame = frameCount <= std::exchange(frameCount_, frameCount);
    host.Show();
    // A frame that kept the last one on the screen lasts as long as the game's own loop makes it, as in play: otherwise it takes
    // a fraction of a millisecond, and the game would play on for seconds while the window waits for its pictures, asking for
    // more of them and outrunning every wait that it measures in its own time.
    if (host.IsHoldingFrame() && host.TargetFrameRate() > 0)
      std::this_thread::sleep_until(start + std::chrono::duration<double>(0.97 / host.TargetFrameRate()));
    Frame frame{MillisecondsSince(start),
                ProcessMilliseconds() - processor,
                logic,
                session_.CurrentStep(),
                ThreadMilliseconds() - main,
                logicThread,
                std::chrono::duration<double>(start.time_since_epoch()).count()};
    if (isChanging) {
      if (change_.frames == 0) change_.step = frame.step;
      change_.ms += frame.realMs;
      ++change_.frames;
    } else if (change_.frames > 0) {
      changes.push_back(std::exchange(change_, {}));
    }
    if (still_.ms == 0) still_.step = frame.step;
    still_.ms += frame.realMs;
    if (frame.realMs > still_.longest.realMs) still_.longest = frame;
    if (host.IsHoldingFrame())
      ++still_.held;
    else
      stills_.push_back(std::exchange(still_, {}));
    if (frame.step != step_) {
      Close();
      step_ = frame.step;
      scenesBefore_ = scenes_;
    }
    scenes_ = Scenes();
    if (scenes_ != scenesBefore_ || isNewGame) changed_ = true;
    stepFrames_.push_back(frame);
    all.push_back(frame);
  }

  /// Sorts the frames of the last step.
  void Close() {
    for (const Frame& frame : stepFrames_) (changed_ ? sceneChanges : inScene).Add(frame);
    if (step_) sceneChangingSteps_[step_] = sceneChangingSteps_[step_] || changed_;
    stepFrames_.clear();
    changed_ = false;
  }

  /// The longest that the screen stood still from steps that kept the scenes, the longest first and one for each step, once
  /// every step is closed.
  [[nodiscard]] std::vector<Still> StillestInScene(std::size_t count) const {
    std::vector<Still> stillest;
    for (const Still& still : stills_) {
      const auto step = sceneChangingSteps_.find(still.step);
      if (step != sceneChangingSteps_.end() && !step->second) stillest.push_back(still);
    }
    std::ranges::stable_sort(stillest, std::greater{}, &Still::ms);
    std::vector<Still> each;
    for (const Still& still : stillest) {
      if (each.size() == count) break;
      if (std::ranges::none_of(each, [&](const Still& kept) { return kept.step == still.step; })) each.push_back(still);
    }
    return each;
  }

  Worst inScene;
  Worst sceneChanges;
  std::vector<Frame> all;
  std::vector<Change> changes;

 private:
  const Driver::Session& session_;
  const Driver::Step* step_ = nullptr;
  std::int64_t frameCount_ = 0;
  std::string scenes_;
  std::string scenesBefore_;
  bool changed_ = false;
  std::vector<Frame> stepFrames_;
  std::map<const Driver::Step*, bool> sceneChangingSteps_;
  Still still_;
  std::vector<Still> stills_;
  Change change_;
};

/// Where the real time of a frame's logic went: the game thread ran, was ready but had no processor, or slept, waiting for
/// another thread, the disk or a timer; and when it began, to find it in a trace of the scheduler taken on the monotonic clock. A
/// wait for a processor is counted as it ends, so one that began before the logic may count in full.
std::string LogicTimes(const FrameTimes::Frame& frame) {
  const ThreadTime& thread = frame.logicThread;
  const double ready = std::clamp(thread.readyMs, 0.0, std::max(0.0, frame.logicMs - thread.runMs));
  return fmt::format(
      "{:.1f} ms run, {:.1f} ready for a processor, {:.1f} asleep in {} waits, {} times made to give way, {} "
      "pages waited for from the disk, from {:.3f} s",
      thread.runMs, ready, std::max(0.0, frame.logicMs - thread.runMs - ready), thread.sleeps, thread.preempted, thread.faults,
      frame.startS);
}

std::string Where(const Driver::Step* step) {
  return step ? fmt::format("{} {}", std::filesystem::path(step->where).filename().string(), step->text) : "";
}

/// A flow played with every frame drawn, a frame that kept the last one on the screen paced as in play, as is one while files are
/// being written, which thus meets a full file writer where the game's frame would (see `Robot::Step`). `inSceneMs` is its
/// slowest frame, by processor time, in steps that kept the scenes and the game, where menus and modals open, and `inSceneRealMs`
/// and `inSceneMainMs` that frame's real time and its game thread's processor time, `inSceneMostMainMs` the game thread's longest
/// in any of those steps' frames; `inSceneStillMs` the longest that the screen stood still in those steps, counting the frames
/// that kept the last one for pictures still being made; `sceneChangeMs` the slowest in steps that changed them. The counters
/// `...Over50` count the frames over 50 ms. `changesMs` is the real time that its changes of scenes took in all, each from its
/// first frame to the one that gave the input back, `changeFrames` their frames and `longestChangeMs` the longest; each is
/// listed. The five slowest frames and still screens are listed when any frame is over, each with where the real time of its
/// logic went.
void PlayFlow(benchmark::State& state, const std::filesystem::path& flow) {
  const auto steps = Driver::ReadFlow(flow);
  for ([[maybe_unused]] auto iteration : state) {
    Driver::Options options{.flow = flow, .shots = std::filesystem::temp_directory_path() / "vorlan-bench-shots"};
    std::unique_ptr<FrameTimes> times;
    options.frame = [&times](Engine::Host& host) { times->Run(host); };
    options.stopped = ForgetEndedGame;
    Driver::Session session(options);
    times = std::make_unique<FrameTimes>(session);
    if (!session.Play(steps)) {
      state.SkipWithError("The flow failed");
      return;
    }
    times->Close();
    state.counters["inSceneMs"] = times->inScene.frame.processorMs;
    state.counters["inSceneRealMs"] = times->inScene.frame.realMs;
    state.counters["inSceneMainMs"] = times->inScene.frame.mainMs;
    state.counters["inSceneMostMainMs"] = times->inScene.mostMainMs;
    state.counters["inSceneOver50"] = times->inScene.overLimit;
    const std::vector<FrameTimes::Still> stills = times->StillestInScene(5);
    state.counters["inSceneStillMs"] = stills.empty() ? 0 : stills.front().ms;
    state.counters["sceneChangeMs"] = times->sceneChanges.frame.processorMs;
    state.counters["sceneChangeOver50"] = times->sceneChanges.overLimit;
    state.counters["frames"] = static_cast<double>(times->all.size());
    double changesMs = 0;
    double longestChangeMs = 0;
    int changeFrames = 0;
    for (const FrameTimes::Change& change : times->changes) {
      changesMs += change.ms;
      longestChangeMs = std::max(longestChangeMs, change.ms);
      changeFrames += change.frames;
    }
    state.counters["changesMs"] = changesMs;
    state.counters["changeFrames"] = changeFrames;
    state.counters["longestChangeMs"] = longestChangeMs;
    fmt::print(stderr, "{}: the changes of scenes, real time and frames until the input came back\n", flow.filename().string());
    for (const FrameTimes::Change& change : times->changes)
      fmt::print(stderr, "  {:7.1f} ms {:4} frames from {}\n", change.ms, change.frames, Where(change.step));
    if (times->inScene.overLimit + times->sceneChanges.overLimit == 0) continue;
    auto slow = times->all;
    std::ranges::sort(slow, std::greater{}, &FrameTimes::Frame::processorMs);
    fmt::print(stderr, "{}: the slowest frames, processor, real, logic and game thread's time\n", flow.filename().string());
    for (std::size_t index = 0; index < std::min<std::size_t>(slow.size(), 5); ++index) {
      const auto& frame = slow[index];
      fmt::print(stderr, "  {:6.1f} {:6.1f} {:6.1f} {:6.1f} ms at {}\n", frame.processorMs, frame.realMs, frame.logicMs,
                 frame.mainMs, Where(frame.step));
      fmt::print(stderr, "           logic: {}\n", LogicTimes(frame));
    }
    fmt::print(stderr, "  in steps that kept the scenes, the screen stood still longest from:\n");
    for (const FrameTimes::Still& still : stills) {
      fmt::print(
          stderr,
          "  {:6.1f} ms, {} frames held for pictures, the longest {:.1f} ms with {:.1f} ms of logic and {:.1f} ms of the game "
          "thread's time, at {}\n",
          still.ms, still.held, still.longest.realMs, still.longest.logicMs, still.longest.mainMs, Where(still.step));
      fmt::print(stderr, "           logic: {}\n", LogicTimes(still.longest));
    }
  }
}

/// Every flow of the tests but the random one, as a benchmark of its own: "Flow/home".
const bool FlowsRegistered = [] {
  std::vector<std::filesystem::path> flows;
  for (const auto& entry : std::filesystem::directory_iterator(SourceFolder / "tests" / "flows")) {
    if (entry.path().extension() == ".flow" && entry.path().stem() != "monkey") flows.push_back(entry.path());
  }
  std::ranges::sort(flows);
  for (const auto& flow : flows) {
    benchmark::RegisterBenchmark(("Flow/" + flow.stem().string()).c_str(),
                                 [flow](benchmark::State& state) { PlayFlow(state, flow); })
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
  }
  return true;
}();

/// The process's resident memory, in megabytes.
double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The most memory that the process has held resident since the last `ForgetMostResident`, in megabytes: the pictures being
/// made on the workers and the device's drawing come and go between two readings, so the peak lies above any reading.
double MostResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

/// Starts `MostResidentMegabytes` again from what is resident now, so that what came before, such as another benchmark, does
/// not count. False where the system refuses it, and the peak then holds what came before.
bool ForgetMostResident() {
  std::ofstream file("/proc/self/clear_refs");
  file << "5";
  file.flush();
  return static_cast<bool>(file);
}

std::vector<double>& ResidentAfterBattles() {
  static std::vector<double> readings;
  return readings;
}

/// Taps through a won battle's result, and whatever it shows, until the quests of the chapter can be tapped.
void LeaveResult(Driver::Session& session, const Driver::Arguments&) {
  Robot& player = session.Player();
  constexpr std::string_view Buttons[] = {
      "NextButton", "ToQuestSelectButton", "RankUp/Window/ConfirmButton", "Window/Buttons/CloseButton", "OK", "閉じる"};
  for (int tries = 0; !Robot::PointOf("Quest1"); ++tries) {
    if (tries > 400) Fail("the quests did not come back after the result");
    const auto* button = std::ranges::find_if(Buttons, [](std::string_view name) { return Robot::PointOf(name).has_value(); });
    if (button != std::end(Buttons)) player.TapAt(*Robot::PointOf(*button));
    player.StepSeconds(0.25F);
  }
  // The memory is read on the quests as a player finds them, once they have come in and their screen has read the other menus
  // of its bar ahead, rather than part way.
  player.StepSeconds(8);
}

const Driver::Command leaveResult{"leave-result", "", "taps through a won battle's result back to the quests", LeaveResult};
void NoteResident(Driver::Session&, const Driver::Arguments&) {
  auto& readings = ResidentAfterBattles();
  readings.push_back(ResidentMegabytes());
  fmt::print(stderr, "resident after battle {}: {:.0f} MB\n", readings.size(), readings.back());
}

const Driver::Command resident{"resident", "", "notes the resident memory", NoteResident};

Driver::Step StepOf(const std::string& line) {
  auto words = Driver::SplitWords(line);
  Driver::Step step{.where = "battles", .text = line, .command = words.front()};
  step.arguments.assign(words.begin() + 1, words.end());
  Driver::Command::Named(step.command).CheckCount(step.arguments.size());
  return step;
}

/// Fifty won battles of the first quest, entered from the quest menu as a player would, with every tenth frame drawn so that the
/// device's textures are held as in play. Counters: the resident memory after the first battle, after the last, the most of
/// those readings, the most that it grew from one battle to the next over the last forty, and the most that was resident at
/// any moment of the run, from the start of the game on.
void Battles(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  auto steps = Driver::ReadFlow(SourceFolder / "tests" / "flows" / "steps" / "home.flow");
  // The sample content has no cut-ins or effects for some skills; the battle goes on without them.
  steps.push_back(StepOf("allow-error \"SetUpLoad failed list\""));
  steps.push_back(StepOf("allow-error \"prefab null error : SpecialSkills/\""));
  steps.push_back(StepOf("allow-error \"prefab null error : Prefabs/Effects/\""));
  for (int battle = 0; battle < count; ++battle) {
    // A battle costs 5 stamina, which comes back in 15 minutes; the veteran's store lasts the rest.
    for (const char* line :
         {"advance 13m", "quest 1 1", "wait PauseButton/Button 60s", "autoplay", "wait Victory 300s", "leave-result", "resident"})
      steps.push_back(StepOf(line));
  }
  double peak = 0;
  bool peakIsOwn = false;
  for ([[maybe_unused]] auto iteration : state) {
    ResidentAfterBattles().clear();
    peakIsOwn = ForgetMostResident();
    int frames = 0;
    Driver::Options options{.flow = SourceFolder / "tests" / "flows" / "battles",
                            .shots = std::filesystem::temp_directory_path() / "vorlan-bench-shots"};
    options.frame = [&frames](Engine::Host& host) {
      host.Step();
      if (++frames % 10 == 0) host.Show();
    };
    options.stopped = ForgetEndedGame;
    if (!Driver::Session(options).Play(steps)) {
      state.SkipWithError("The battles failed");
      return;
    }
    peak = MostResidentMegabytes();
  }
  const auto& readings = ResidentAfterBattles();
  if (readings.empty()) return;
  double growth = 0;
  for (std::size_t index = std::min<std::size_t>(10, readings.size() - 1) + 1; index < readings.size(); ++index)
    growth = std::max(growth, readings[index] - readings[index - 1]);
  state.counters["firstMB"] = readings.front();
  state.counters["lastMB"] = readings.back();
  state.counters["mostMB"] = *std::ranges::max_element(readings);
  state.counters["growthMB"] = growth;
  // A peak that may be another benchmark's is left out rather than reported as the battles'.
  if (peakIsOwn)
    state.counters["peakMB"] = peak;
  else
    fmt::print(stderr, "The peak of resident memory could not be reset, so peakMB is left out\n");
}
BENCHMARK(Battles)->Arg(50)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Vorlan::Testing
