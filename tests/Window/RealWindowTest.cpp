#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "Core/Text.h"
#include "Engine/Host/Host.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/InputField.h"
#include "Engine/Ui/ScrollView.h"
#include "Support/TempFolder.h"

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

std::string MoveTo(const Component& target) {
  const Vector2 centre = ScreenRect(target.Object()).Center();
  return fmt::format("mousemove --window %1 {:.0f} {:.0f}", centre.x, Screen::Size().y - centre.y);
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

  Routine UseEverything() {
    auto& button = *form_.GetComponentInChildren<Button>();
    auto& field = *form_.GetComponentInChildren<InputField>();
    auto& list = *form_.GetComponentInChildren<ScrollView>();
    int clicks = 0;
    int backs = 0;
    std::vector<bool> pauses;
    Lifetime watching;
    button.OnClick().Subscribe(watching, [&] { ++clicks; });
    Frames::EveryUpdate().Subscribe(watching, [&] { backs += Input::Current().WasPressed(Key::Back) ? 1 : 0; });
    Application::Current().OnPause().Subscribe(watching, [&](bool paused) { pauses.push_back(paused); });

    co_await Send("windowfocus --sync %1 " + MoveTo(button) + " click --window 0 1", [&] { return clicks == 1; });
    co_await Send("key --window 0 Escape", [&] { return backs == 1; });
    co_await Send(MoveTo(list) + " click --window 0 5", [&] { return list.Offset().y > 0; });

    co_await Send(MoveTo(field) + " click --window 0 1", [] { return EventSystem::Current().Focus() != nullptr; });
    co_await Send("key --window 0 h i x BackSpace ctrl+a ctrl+c End ctrl+v", [&] { return field.Text() == "hihi"; });

    co_await Send("windowsize %1 1024 768", [] { return Screen::Size() == Vector2{1024, 768}; });
    co_await Send(MoveTo(button) + " click --window 0 1", [&] { return clicks == 2; });
    co_await Send("windowunmap --sync %1 sleep 0.3 windowmap %1", [&] { return pauses == std::vector{true, false}; });
  }

  VirtualDesktop desktop_;
  Testing::TempFolder dataFolder_;
  Host host_{{.display = Display::Window, .dataFolder = dataFolder_.Path()}};
  SceneObject& form_ = Template::Parse(R"(
    <Canvas>
      <Column anchor="top-left" inset="40" width="400" gap="20">
        <Button text="OK"/>
        <InputField/>
        <ScrollView height="200"><Column><Panel height="900"/></Column></ScrollView>
      </Column>
    </Canvas>)",
                                       "Form")
                           ->Instantiate();
  bool finished_ = false;
  Lifetime lifetime_;
};

TEST_F(RealWindow, TakesMouseKeysClipboardResizingMinimisingAndTermination) { Play(UseEverything()); }

}  // namespace
}  // namespace Vorlan::Engine
