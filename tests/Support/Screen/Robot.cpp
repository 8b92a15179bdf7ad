#include "Support/Screen/Robot.h"

#include <chrono>
#include <thread>

#include "Core/Text.h"
#include "Engine/Content/ContentSystem.h"
#include "Engine/Graphics/RasterJobs.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Storage/Files.h"
#include "Engine/Ui/Canvas.h"
#include "Support/Logs/Hangs.h"

namespace Vorlan::Testing {
namespace {

using Clock = std::chrono::steady_clock;
using Engine::EventSystem;
using Engine::SceneObject;
using Engine::Screen;

constexpr int SlideFrames = 8;
/// Long enough for a list to see that the finger has stopped, so that it does not fling.
constexpr int RestFrames = 12;
/// In pixels a frame: a bobbing button is at rest, a sliding window is not.
constexpr float RestingSpeed = 1;
constexpr Vector2 DragStart{0, 40};

int FramesIn(float seconds) { return RoundToInt(seconds / FrameLoop::StandardDelta); }

std::optional<Vector2> AsScreenPoint(std::string_view target) {
  if (!target.ends_with('%')) return std::nullopt;
  const auto [first, second] = Text::Cut(target.substr(0, target.size() - 1), "%,");
  const auto x = Text::ParseNumber<float>(first);
  const auto y = Text::ParseNumber<float>(second);
  return x && y ? std::optional(Vector2{*x, 100 - *y} / 100 * Screen::Size()) : std::nullopt;
}

std::string WhyUnreachable(std::string_view target) {
  const auto found = Sight::FindAll(target);
  if (found.empty()) return "it is not visible";
  if (!Engine::EventSystem::Current().Enabled()) return "the input is switched off";
  const auto hit = Engine::EventSystem::Current().Raycast(ScreenRect(*found.front()).Center()).object;
  if (!hit) return "nothing there takes the pointer";
  return fmt::format("it is disabled, moving or covered; the pointer hits {}", hit->Path());
}

}  // namespace

void Robot::Step(int frames) {
  for (; frames > 0; --frames) {
    NoteFrame();
    NoteWaiting("answers from the network");
    // The server's work on an answer holds the wait, but not for ever: a server that works on far longer than a loaded machine
    // keeps it from a frame's answers is stuck, and would hold the test with it.
    const auto answeringSince = Clock::now();
    const auto isAnswering = [&] {
      if (!isServerAnswering_ || !isServerAnswering_()) return false;
      if (Clock::now() - answeringSince > mostServerWork_)
        Fail("the server has been working for {} s on answers that have not come", mostServerWork_.count());
      return true;
    };
    Engine::HttpClient::Current().WaitForAnswers(Engine::HttpClient::DefaultPatience, isAnswering);
    NoteWaiting("the background workers");
    FrameLoop::Current().WaitForBackground();
    if (frame_) {
      NoteWaiting("a timed frame of the game");
      // A frame that its caller times keeps the workers and the file writer beside it, as in the game. While files are being
      // written it lasts a frame of the wall's time, as in play: a frame that draws little takes far less, and the game's own
      // waits for the disk, such as for its master tables, would find their seconds gone first. It waits for no room in the
      // writer before it, so that a writer still full after that time holds the frame as it would hold the game's.
      const auto start = Clock::now();
      frame_(host_);
      const auto end =
          start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(FrameLoop::StandardDelta));
      Engine::Files::WaitForWrites({}, std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()));
    } else {
      // The file writer syncs in the wall's time, which a step outruns: a game that waits a frame for its room would find the
      // simulated seconds gone before the disk had taken a few files.
      NoteWaiting("room in the file writer");
      const auto giveUp = Clock::now() + std::chrono::seconds(10);
      while (!Engine::Files::HasRoom()) {
        if (Clock::now() > giveUp) Fail("the file writer has had no room for 10 s");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      // A picture made aside or a file synced takes a frame or so of the wall's time; a bare step takes far less, so it waits
      // for them as for the rest. Otherwise a loaded machine's disk lets the flow's seconds run out while the game waits on it.
      NoteWaiting("the pictures being made");
      Engine::RasterJobs::WaitUntilIdle();
      NoteWaiting("the file writes");
      Engine::Files::WaitForWrites({}, std::chrono::seconds(10));
      NoteWaiting("a frame of the game");
      host_.Step();
    }
    NoteWaiting(nullptr);
  }
}

void Robot::StepSeconds(float seconds) { Step(FramesIn(seconds)); }

bool Robot::StepUntil(const std::function<bool()>& condition, float seconds) {
  for (int frames = FramesIn(seconds); !condition(); Step()) {
    if (frames-- <= 0) return false;
  }
  return true;
}

bool Robot::Settle(float seconds) {
  // A load that has ended has its picture made aside, and the image takes it in the frame after.
  constexpr int QuietFrames = 2;
  auto* const content = Engine::ContentSystem::TryCurrent();
  int quiet = 0;
  return StepUntil(
      [&] {
        quiet = content && content->IsLoading() ? 0 : quiet + 1;
        return quiet > QuietFrames;
      },
      seconds);
}

SceneObject& Robot::Wait(std::string_view target, float seconds) {
  if (!StepUntil([&] { return !Sight::FindAll(target).empty(); }, seconds)) Fail("\"{}\" did not appear", target);
  return *Sight::FindAll(target).front();
}

void Robot::WaitGone(std::string_view target, float seconds) {
  if (!StepUntil([&] { return Sight::FindAll(target).empty(); }, seconds)) Fail("\"{}\" did not go", target);
}

void Robot::WaitText(std::string_view target, std::string_view text, float seconds) {
  std::vector<std::string> read;
  const auto reads = [&] {
    read.clear();
    for (SceneObject* object : Sight::FindAll(target)) std::ranges::move(Sight::TextsOf(*object), std::back_inserter(read));
    return std::ranges::count(read, text) > 0;
  };
  if (StepUntil(reads, seconds)) return;
  if (read.empty()) Fail("\"{}\" shows no text", target);
  Fail("\"{}\" reads \"{}\", not \"{}\"", target, Text::Join(read, "\", \""), text);
}

std::optional<Vector2> Robot::PointOf(std::string_view target) {
  if (const auto point = AsScreenPoint(target)) return point;
  for (SceneObject* object : Sight::FindAll(target)) {
    if (const auto point = Sight::ReachablePoint(*object)) return point;
  }
  return Sight::ReachableLink(target);
}

Vector2 Robot::Aim(std::string_view target) {
  std::optional<Vector2> point;
  const auto rests = [&] {
    const auto before = std::exchange(point, PointOf(target));
    return before && point && Distance(*before, *point) <= RestingSpeed;
  };
  if (!StepUntil(rests)) Fail("\"{}\" cannot be reached: {}", target, WhyUnreachable(target));
  return *point;
}

void Robot::TapAt(Vector2 point, float seconds) {
  EventSystem::Current().GetInput().PointerDown(point);
  Step(std::max(FramesIn(seconds), 2));
  Release(point);
}

void Robot::Drag(std::string_view from, std::string_view to) {
  const Vector2 start = Aim(from);
  const auto destination = [&] {
    const auto point = AsScreenPoint(to);
    return point ? *point : ScreenRect(Wait(to)).Center();
  };
  const bool isShown = AsScreenPoint(to) || !Sight::FindAll(to).empty();
  const Vector2 underWay = isShown ? Lerp(start, destination(), 0.5f) : start + DragStart;
  EventSystem::Current().GetInput().PointerDown(start);
  Step();
  Slide(start, underWay);
  const Vector2 end = destination();
  Slide(underWay, end);
  Step(RestFrames);
  Release(end);
}

void Robot::DragBetween(Vector2 from, Vector2 to) {
  EventSystem::Current().GetInput().PointerDown(from);
  Step();
  Slide(from, to);
  Step(RestFrames);
  Release(to);
}

void Robot::Scroll(std::string_view target, Vector2 direction) {
  Aim(target);
  const Rect rect = ScreenRect(Wait(target)).Intersection(Rect::FromMinMax({}, Screen::Size()));
  const Vector2 stroke = direction * rect.Size() * 0.3f;
  DragBetween(rect.Center() + stroke, rect.Center() - stroke);
}

void Robot::Type(std::string_view text) {
  if (!StepUntil([] { return Engine::EventSystem::Current().Focus() != nullptr; })) Fail("no text field has the focus");
  Press(Engine::Key::SelectAll);
  Press(Engine::Key::Backspace);
  EventSystem::Current().GetInput().Text(std::string(text));
  Press(Engine::Key::Enter);
}

void Robot::Press(Engine::Key key) {
  EventSystem::Current().GetInput().KeyDown(key);
  Step(2);
}

void Robot::Slide(Vector2 from, Vector2 to) {
  for (int frame = 1; frame <= SlideFrames; ++frame) {
    EventSystem::Current().GetInput().PointerMove(Lerp(from, to, static_cast<float>(frame) / SlideFrames));
    Step();
  }
}

void Robot::Release(Vector2 point) {
  EventSystem::Current().GetInput().PointerUp(point);
  Step(2);
}

}  // namespace Vorlan::Testing
