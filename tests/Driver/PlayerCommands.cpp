// What a player does.

#include "Core/Text.h"
#include "Driver/Command.h"
#include "Driver/Session.h"

namespace Vorlan::Driver {
namespace {

using Engine::Screen;

constexpr int MaxSwipes = 50;

Vector2 ToDirection(std::string_view word) {
  constexpr Vector2 Directions[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
  return Directions[Engine::ChooseName(word, {"up", "down", "left", "right"})];
}

void Scroll(Session& session, const Arguments& arguments) {
  const Vector2 direction = ToDirection(arguments[1]);
  if (arguments.size() == 2) return session.Player().Scroll(arguments[0], direction);
  for (int swipes = 0; !Testing::Robot::PointOf(arguments[2]); ++swipes) {
    if (swipes == MaxSwipes) Fail("\"{}\" did not come into reach", arguments[2]);
    session.Player().Scroll(arguments[0], direction);
  }
}

/// Puts several fingers down side by side across the middle of the screen, keeps them there and lifts them all.
void HoldFingers(Session& session, const Arguments& arguments) {
  const auto count = Text::ParseNumber<int>(arguments[0]);
  if (!count || *count < 1 || *count > 10) Fail("\"{}\" is no count of fingers", arguments[0]);
  const float seconds = arguments.size() > 1 ? ToSeconds(arguments[1]) : 1;
  const auto point = [&](int finger) {
    return Screen::Size() * Vector2{0.5f + (static_cast<float>(finger) - static_cast<float>(*count - 1) / 2) * 0.06f, 0.5f};
  };
  for (int finger = 0; finger < *count; ++finger) Engine::Input::Current().PointerDown(point(finger), finger);
  session.Player().StepSeconds(seconds);
  for (int finger = 0; finger < *count; ++finger) Engine::Input::Current().PointerUp(point(finger), finger);
  session.Player().Step();
}

Vector2 AnyPoint(IRandom& random) { return Vector2{random.Value(), random.Value()} * Screen::Size(); }

/// Blind taps would mostly miss, so most go to something that takes a press.
Vector2 PromisingPoint(IRandom& random) {
  auto handlers = Engine::Stage::Current().FindComponents<Engine::IPressHandler>();
  random.Shuffle(handlers);
  for (auto* handler : handlers) {
    Engine::SceneObject& object = dynamic_cast<Engine::Component&>(*handler).Object();
    if (!Testing::Sight::IsVisible(object)) continue;
    if (const auto point = Testing::Sight::ReachablePoint(object)) return *point;
  }
  return AnyPoint(random);
}

void Monkey(Session& session, const Arguments& arguments) {
  Testing::Robot& player = session.Player();
  IRandom& random = session.Random();
  const std::int64_t end = FrameLoop::Current().FrameCount() + Engine::Parsed<int>(arguments[0]);
  while (FrameLoop::Current().FrameCount() < end && !Engine::Application::Current().IsQuitting()) {
    const int roll = random.Range(0, 20);
    const Vector2 point = roll < 15 ? PromisingPoint(random) : AnyPoint(random);
    if (roll == 0) {
      player.Press(Engine::Key::Back);
    } else if (roll % 4 == 1) {
      player.DragBetween(point, AnyPoint(random));
    } else {
      player.TapAt(point, roll == 2 ? 1 : 0);
    }
    player.Step(random.Range(0, 12));
  }
}

const Command Commands[] = {
    {"tap", "TARGET", "taps it, once it can be reached",
     [](Session& session, const Arguments& arguments) { session.Player().Tap(arguments[0]); }},
    {"fingers", "COUNT [TIME]", "keeps that many fingers on the middle of the screen at once, for 1s by default", HoldFingers},
    {"hold", "TARGET [TIME]", "keeps a finger on it, for 1s by default",
     [](Session& session, const Arguments& arguments) {
       session.Player().Hold(arguments[0], arguments.size() > 1 ? ToSeconds(arguments[1]) : 1);
     }},
    {"drag", "FROM TO", "drags from one target to another",
     [](Session& session, const Arguments& arguments) { session.Player().Drag(arguments[0], arguments[1]); }},
    {"scroll", "LIST DIRECTION [TARGET]", "swipes up, down, left or right: once, or until the target is in reach", Scroll},
    {"type", "TEXT", "replaces and submits the text of the field that was tapped",
     [](Session& session, const Arguments& arguments) { session.Player().Type(arguments[0]); }},
    {"back", "", "presses the back key", [](Session& session, const Arguments&) { session.Player().Press(Engine::Key::Back); }},
    {"monkey", "FRAMES", "taps and drags at random, by the seed", Monkey},
};

}  // namespace
}  // namespace Vorlan::Driver
