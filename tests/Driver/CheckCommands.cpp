// What a flow waits for and checks.

#include <set>

#include "App/Context/Context.h"
#include "Core/Text.h"
#include "Driver/Command.h"
#include "Driver/Session.h"

namespace Vorlan::Driver {
namespace {

using Testing::Robot;

/// What is expected should be there already, or after no more than a transition.
constexpr float ExpectPatience = 3;
/// In simulated seconds: a shot waits no longer than this for the content that is being loaded.
constexpr float ShotPatience = 5;

void Wait(Session& session, const Arguments& arguments) {
  Robot& player = session.Player();
  if (const auto seconds = AsSeconds(arguments[0]); seconds && arguments.size() == 1) return player.StepSeconds(*seconds);
  const bool gone = arguments[0] == "gone" && arguments.size() > 1;
  const std::size_t target = gone ? 1 : 0;
  const float limit = arguments.size() > target + 1 ? ToSeconds(arguments[target + 1]) : Robot::Patience;
  if (gone) {
    player.WaitGone(arguments[target], limit);
  } else {
    player.Wait(arguments[target], limit);
  }
}

void Expect(Session& session, const Arguments& arguments) {
  if (arguments.size() == 1) {
    session.Player().Wait(arguments[0], ExpectPatience);
  } else {
    session.Player().WaitText(arguments[0], arguments[1], ExpectPatience);
  }
}

void ExpectBlocked(Session& session, const Arguments& arguments) {
  session.Player().Wait(arguments[0], ExpectPatience);
  if (Robot::PointOf(arguments[0])) Fail("\"{}\" can be tapped", arguments[0]);
}

void ExpectLog(Session& session, const Arguments& arguments) {
  if (!session.Player().StepUntil([&] { return session.WasLogged(arguments[0]); })) Fail("\"{}\" was not logged", arguments[0]);
}

void Shot(Session& session, const Arguments& arguments) {
  // A screen shot the moment it opens would lack the pictures that are still being loaded.
  if (!session.Player().Settle(ShotPatience)) fmt::print("content was still loading after {} s\n", ShotPatience);
  fmt::print("{}\n", session.SaveShot(arguments[0]).string());
  const auto labels = Testing::Sight::OverflowingLabels();
  for (const std::string& label : labels) Log::Warning("Text overflows its box in shot {}: {}", arguments[0], label);
  if (!labels.empty()) Fail("text overflows its box:\n    {}", Text::Join(labels, "\n    "));
}

void PrintTree(Session&, const Arguments&) { fmt::print("{}", Testing::Sight::Tree()); }

/// Makes every service that the loaded scenes and menus bind, so that a binding that cannot be resolved fails here rather than
/// on the day a player first reaches it.
void Resolve(Session&, const Arguments&) {
  std::set<Container*> verified;
  for (const auto* context : Engine::Stage::Current().FindComponents<App::Context::Context>(Engine::Inactive::Include)) {
    Container& container = context->GetContainer();
    if (!verified.insert(&container).second) continue;
    try {
      container.Verify();
    } catch (const std::exception& error) {
      Fail("a binding of {} does not resolve: {}", context->Object().Name(), error.what());
    }
  }
  if (verified.empty()) Fail("no scene or menu with bindings is loaded");
  fmt::print("resolved the bindings of {} scenes and menus\n", verified.size());
}

const Command Commands[] = {
    {"wait", "[gone] TARGET|TIME [LIMIT]", "until it is there or gone, within 20s by default; or for a time such as 2s", Wait},
    {"expect", "TARGET [TEXT]", "it is visible, and it or a label below it reads the text", Expect},
    {"expect-blocked", "TARGET", "it is visible, but disabled or covered", ExpectBlocked},
    {"expect-log", "TEXT", "waits until some line of the log contains the text", ExpectLog},
    {"allow-error", "TEXT", "from here on, errors that contain the text do not fail the flow",
     [](Session& session, const Arguments& arguments) { session.AllowError(arguments[0]); }},
    {"shot", "NAME", "waits for content being loaded, saves a screenshot, and fails if a label overflows its box", Shot},
    {"tree", "", "prints the visible objects", PrintTree},
    {"resolve", "", "makes every service of the loaded scenes and menus, and fails on one that cannot be made", Resolve},
};

}  // namespace
}  // namespace Vorlan::Driver
