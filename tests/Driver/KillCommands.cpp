// Killing the game at a random moment, and getting past what the next start may ask.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "Core/Text.h"
#include "Driver/Command.h"
#include "Driver/Session.h"
#include "Engine/Storage/Files.h"

namespace Vorlan::Driver {
namespace {

/// What a start may put between the title and the game, depending on what an earlier run left: the title itself, the terms,
/// the question whether to download, and the day's login bonus.
constexpr std::string_view Prompts[] = {"TAP TO START", "同意する", "OK", "ModalAcquireReward/Window/Buttons/CloseButton"};

/// Taps whichever prompt of a start shows until the target does, so that it goes on from wherever a killed run left the device.
void Reach(Session& session, const Arguments& arguments) {
  Testing::Robot& player = session.Player();
  const float limit = arguments.size() > 1 ? ToSeconds(arguments[1]) : Testing::Robot::Patience;
  const double end = FrameLoop::Current().UnscaledTime() + limit;
  const auto isThere = [&] { return !Testing::Sight::FindAll(arguments[0]).empty(); };
  while (!isThere()) {
    if (FrameLoop::Current().UnscaledTime() > end) Fail("\"{}\" did not appear", arguments[0]);
    bool isTapped = false;
    for (const std::string_view prompt : Prompts) {
      if (const auto point = Testing::Robot::PointOf(prompt)) {
        fmt::print(stderr, "[reach] {}\n", prompt);
        player.TapAt(*point);
        isTapped = true;
        break;
      }
    }
    player.StepSeconds(isTapped ? 1 : 0.25f);
  }
}

/// Plays a flow in a copy of this process, which is killed without warning at a random moment, and starts the game again on
/// the data that it left. The copy shares the server, which runs on in this process.
void Killed(Session& session, const Arguments& arguments) {
  const std::vector<Step> steps = ReadFlow(session.GetOptions().flow.parent_path() / arguments[0]);
  const float most = arguments.size() > 1 ? ToSeconds(arguments[1]) : 10;
  const auto delay = std::chrono::milliseconds(session.Random().Range(200, static_cast<int>(most * 1000)));
  session.Restart([&](const std::filesystem::path& folder) {
    std::fflush(nullptr);
    const pid_t copy = fork();
    if (copy < 0) Fail("cannot start a copy of the game");
    if (copy == 0) {
      // Only this thread lives on in the copy, so it leaves without running anything that another thread may have held, and
      // draws nothing: the graphics device's threads and the picture workers that drawing needs stayed behind.
      session.DropFrame();
      session.Restart();
      const bool isPlayed = session.Play(steps);
      std::fflush(nullptr);
      _exit(isPlayed ? 0 : 1);
    }
    std::this_thread::sleep_for(delay);
    kill(copy, SIGKILL);
    int status = 0;
    waitpid(copy, &status, 0);
    const bool isKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!isKilled && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) Fail("the copy of the game failed before the kill");
    const auto left = Engine::Files::List(folder);
    const auto drafts = std::ranges::count_if(left, [](const auto& file) { return file.extension() == ".draft"; });
    fmt::print(stderr, "[kill] {} after {} ms, leaving {} files, {} of them half written\n",
               isKilled ? "killed" : "ended by itself", delay.count(), left.size(), drafts);
  });
}

const Command Commands[] = {
    {"reach", "TARGET [LIMIT]", "taps through the title, the terms, downloads and login bonuses until the target shows", Reach},
    {"killed", "FLOW [TIME]",
     "plays FLOW in a copy of the game that is killed at a random moment within TIME (10s), then starts again on its data",
     Killed},
};

}  // namespace
}  // namespace Vorlan::Driver
