#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "Config/Global.h"
#include "Core/Text.h"
#include "Engine/Host/Host.h"
#include "Engine/Host/PlatformBindings.h"
#include "Engine/Host/SystemEvents.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Dropdown.h"
#include "Engine/Ui/InputField.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Slider.h"
#include "Installation/Game.h"
#include "Support/Files/TempFolder.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/Robot.h"
#include "sandbox/Host/Server.h"

namespace Vorlan::Engine {
namespace {

/// A program that runs beside the test, and no longer than this object.
class Process {
 public:
  explicit Process(std::string_view commandLine) {
    auto words = Text::Split(commandLine, " ");
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (posix_spawnp(&id_, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) Fail("Cannot start {}.", words[0]);
  }
  Process(const Process&) = delete;

  ~Process() {
    if (!IsRunning()) return;
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
  }

  [[nodiscard]] bool IsRunning() const { return waitpid(id_, nullptr, WNOHANG) == 0; }

 private:
  pid_t id_ = 0;
};

/// An X server of the test's own, made this process's display.
class VirtualDesktop {
 public:
  VirtualDesktop() {
    int channel[2];
    if (pipe(channel) != 0) Fail("Cannot make a pipe.");
    server_.emplace(fmt::format("Xvfb -displayfd {} -screen 0 1600x900x24 -nolisten tcp -noreset", channel[1]));
    close(channel[1]);
    std::string display = ":";
    for (char digit = 0; read(channel[0], &digit, 1) == 1 && digit != '\n';) display += digit;
    close(channel[0]);
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
  }

 private:
  std::optional<Process> server_;
};

/// Sends real X events to the game's window, then waits for their effect.
Routine Send(std::string commands, std::function<bool()> hasArrived) {
  constexpr double Patience = 30;
  const Process xdotool("xdotool search --sync --name ^Vorlan$ " + commands);
  const double deadline = FrameLoop::Current().UnscaledTime() + Patience;
  while (xdotool.IsRunning() || !hasArrived()) {
    if (FrameLoop::Current().UnscaledTime() > deadline) Fail("Nothing came of: {}", commands);
    co_await NextFrame();
  }
  co_await NextFrame();
}

/// The mouse's way to a point of the screen, which has y up, in the window's pixels, which have it down.
std::string MoveTo(Vector2 point) {
  return fmt::format("mousemove --window %1 {:.0f} {:.0f}", point.x, Screen::Size().y - point.y);
}

/// To where a finger would reach the target now.
std::string MoveTo(std::string_view target) {
  const auto point = Testing::Robot::PointOf(target);
  if (!point) Fail("\"{}\" cannot be reached", target);
  return MoveTo(*point);
}

template <class T>
T& Find(std::string_view target) {
  const auto objects = Testing::Sight::FindAll(target);
  T* found = objects.empty() ? nullptr : objects.front()->GetComponentInChildren<T>();
  if (!found) Fail("\"{}\" has no such control", target);
  return *found;
}

class RealWindow : public testing::Test {
 protected:
  /// Runs the host in real time until the script has had it quit.
  void Play(Routine script) {
    Start(
        lifetime_,
        [](Routine script) -> Routine {
          Lifetime running;
          running.OnEnd([] { std::raise(SIGTERM); });
          co_await NextFrame();
          co_await script;
        }(std::move(script)),
        [this] { finished_ = true; });
    host_.Run();
    EXPECT_TRUE(finished_);
  }

  /// The widget gallery, played with the mouse and the keyboard.
  Routine UseEverything() {
    auto& skip = Find<Toggle>("Skip");
    auto& story = Find<ScrollView>("Story");
    auto& name = Find<InputField>("Name");
    auto& order = Find<Dropdown>("Order");
    auto& volume = Find<Slider>("Volume");
    int backs = 0;
    std::vector<bool> pauses;
    Lifetime watching;
    Frames::EveryUpdate().Subscribe(watching, [&] { backs += EventSystem::Current().GetInput().WasPressed(Key::Back) ? 1 : 0; });
    Application::Current().OnPause().Subscribe(watching, [&](bool paused) { pauses.push_back(paused); });

    co_await Send("windowfocus --sync %1 " + MoveTo("Skip") + " click --window 0 1", [&] { return skip.IsOn(); });
    co_await Send("key --window 0 Escape", [&] { return backs == 1; });
    co_await Send(MoveTo("Story") + " click --window 0 5", [&] { return story.Offset().y > 0; });

    co_await Send(MoveTo("Name") + " click --window 0 1", [] { return EventSystem::Current().Focus() != nullptr; });
    co_await Send("key --window 0 h i x BackSpace ctrl+a ctrl+c End ctrl+v", [&] { return name.Text() == "hihi"; });

    co_await Send(MoveTo("Order") + " click --window 0 1", [] { return Testing::Robot::PointOf("レベル").has_value(); });
    co_await Send(MoveTo("レベル") + " click --window 0 1", [&] { return order.Value() == 1; });

    const Rect track = ScreenRect(*Testing::Sight::FindAll("Volume/Track").at(0));
    co_await Send(MoveTo("Volume/Track/Handle") + " mousedown --window 0 1 " + MoveTo(track.Min()) + " mouseup --window 0 1",
                  [&] { return volume.Value() == volume.MinValue(); });

    co_await Send("windowsize %1 1024 768", [] { return Screen::Size() == Vector2{1024, 768}; });
    co_await Send(MoveTo("Skip") + " click --window 0 1", [&] { return !skip.IsOn(); });
    co_await Send(MoveTo("ダイアログ") + " click --window 0 1", [] { return Testing::Robot::PointOf("OK").has_value(); });
    co_await Send("windowunmap --sync %1 sleep 0.3 windowmap %1", [&] { return pauses == std::vector{true, false}; });
  }

  VirtualDesktop desktop_;
  Testing::TempFolder dataFolder_;
  Host host_{{.display = Display::Window, .dataFolder = dataFolder_.Path()}};
  Scene& gallery_ = Stage::Current().Load("Gallery");
  bool finished_ = false;
  Lifetime lifetime_;
};

TEST_F(RealWindow, PlaysTheGalleryWithMouseKeysClipboardResizingAndMinimising) { Play(UseEverything()); }

// The program makes its game, which binds the engine's parts, before the host runs: what the game copies must reach the system.
TEST(RealHost, OffersTheSystemClipboardToAGameMadeBeforeItRuns) {
  const VirtualDesktop desktop;
  const Testing::TempFolder dataFolder;
  const Host host{{.display = Display::Window, .dataFolder = dataFolder.Path()}};
  Container project;
  BindPlatform(project);
  project.Resolve<Clipboard>().SetText("合言葉");
  EXPECT_EQ(SystemClipboard().Text(), "合言葉");
}

/// The whole game against a sandbox of its own, in a window of the test's X server.
class RealBattle : public testing::Test {
 protected:
  [[nodiscard]] static bool IsShown(std::string_view target) { return Testing::Robot::PointOf(target).has_value(); }

  /// A battle started from the launcher, a hero tapped in and onto a point with the mouse, and the battle paused and resumed.
  Routine PlaceAndPause() {
    co_await Send("windowfocus --sync %1", [] { return IsShown("StartBattleButton"); });
    co_await Send(MoveTo("StartBattleButton") + " click --window 0 1", [] { return IsShown("PauseButton/Button"); });
    const auto* filter = Testing::Sight::FindAll("AllyIcon1048003201/GrayFilter").at(0);
    co_await Send("sleep 0.1", [filter] { return !filter->ActiveSelf(); });
    co_await Send(MoveTo("AllyIcon1048003201") + " click --window 0 1", [] { return true; });
    co_await Send("sleep 0.3 " + MoveTo("ShooterPos") + " click --window 0 1",
                  [] { return IsShown("AllyIcon1048003201/ActiveIcon"); });
    co_await Send(MoveTo("PauseButton/Button") + " click --window 0 1", [] { return IsShown("ResumeButton"); });
    co_await Send(MoveTo("ResumeButton") + " click --window 0 1", [] { return IsShown("PauseButton/Button"); });
  }

  VirtualDesktop desktop_;
  Testing::TempFolder dataFolder_;
  Host host_{{.display = Display::Window, .dataFolder = dataFolder_.Path()}};
  Sandbox::Server server_{{.start = Sandbox::Start::Veteran, .time = DateTime(2030, 4, 1, 12)}};
  Config::Global settings_{Config::Settings::Parse(server_.Settings())};
  Installation::Game game_{"InGameLoadMaster"};
  bool finished_ = false;
  Lifetime lifetime_;
};

TEST_F(RealBattle, PlacesAHeroAndPausesWithTheMouse) {
  Testing::AllowErrorLog("Unit is not found. UnitId: 0");  // The launcher's empty rows.
  Start(
      lifetime_,
      [](Routine script) -> Routine {
        Lifetime running;
        running.OnEnd([] { std::raise(SIGTERM); });
        co_await NextFrame();
        co_await script;
      }(PlaceAndPause()),
      [this] { finished_ = true; });
  host_.Run();
  EXPECT_TRUE(finished_);
}

}  // namespace
}  // namespace Vorlan::Engine
