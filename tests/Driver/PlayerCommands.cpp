// What a player does.

#include <cmath>
#include <map>
#include <set>

#include "Core/Text.h"
#include "Driver/Command.h"
#include "Driver/Session.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Presentation/Api/View/Connecting.h"
#include "Presentation/InGame/View/Hud/BattleHud.h"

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
  for (int finger = 0; finger < *count; ++finger) Engine::EventSystem::Current().GetInput().PointerDown(point(finger), finger);
  session.Player().StepSeconds(seconds);
  for (int finger = 0; finger < *count; ++finger) Engine::EventSystem::Current().GetInput().PointerUp(point(finger), finger);
  session.Player().Step();
}

Vector2 AnyPoint(IRandom& random) { return Vector2{random.Value(), random.Value()} * Screen::Size(); }

/// A visible object that takes a press, and a point at which a finger reaches it, unless it is covered or does not respond.
struct Reach {
  Engine::SceneObject* object;
  std::optional<Vector2> point;
};

/// Each visible object that takes a press, and where a finger reaches it now.
std::vector<Reach> VisibleHandlers() {
  std::vector<Reach> visible;
  for (auto* handler : Engine::Stage::Current().FindComponents<Engine::IPressHandler>()) {
    Engine::SceneObject& object = dynamic_cast<Engine::Component&>(*handler).Object();
    if (Testing::Sight::IsVisible(object)) visible.push_back({&object, Testing::Sight::ReachablePoint(object)});
  }
  return visible;
}

/// The object that takes a press at a point of the screen, if it responds.
Engine::SceneObject* PressedAt(Vector2 point) {
  const auto hit = Engine::EventSystem::Current().Raycast(point).object;
  Engine::SceneObject* handler = hit ? Engine::EventSystem::FindHandler<Engine::IPressHandler>(&*hit) : nullptr;
  const auto* control = handler ? handler->GetComponent<Engine::Control>() : nullptr;
  return control && !control->Responds() ? nullptr : handler;
}

/// The hole of the lesson on show, if one is: what lies in it, such as a placement point of the field, may take its taps without
/// a press handler to show for it.
std::optional<Rect> LessonHole() {
  Engine::SceneObject* hole = Engine::Stage::Current().Find("TutorialCanvas/Panel/Cutout");
  if (!hole || !Testing::Sight::IsVisible(*hole)) return std::nullopt;
  return Engine::ScreenRect(*hole);
}

/// Watches for a game that the player cannot leave: for a long while of game time, however the monkey taps, nothing that a finger
/// reaches comes, goes or turns on or off, or it only goes back and forth between the same few states. A screen that moves on its
/// own without giving the finger anything new, such as a battle frozen behind a lesson or a sign that the game waits, counts as
/// standing still, as does a modal that the player can only close and open again; a battle whose clock runs does not, as it ends
/// by itself however little the player may do meanwhile.
///
/// It looks once a second at what is within reach, and remembers the last few looks that differed: a look like one of them is
/// no change, so that a hint that fades out and back, or a modal closed and opened anew, reads as standing still for as long as
/// nothing else comes. After each move it also glances for what it last saw within reach and has gone from sight since. Once
/// something has, and until the next look, it also asks whether something that the look did not find within reach now takes the
/// finger, where what has gone was reached or where the look found something covered, as the screen beneath a modal is once the
/// modal closes. Something that none of the remembered looks found is change; something that one of them did may be a return to
/// it, so the watch looks at once, and a state that lasts less than a second is seen too. A hint that fades out with nothing new
/// beneath it needs no look. It does not glance while the game takes no input, as while a menu plays its way in, when nothing is
/// within reach however the game stands. A screen laid over another takes nothing from sight, so before each move it also asks
/// whether the move reaches what the last look did not find within reach, and if so looks at once: a way on that opens such a
/// screen and is left again within the second is seen.
class StandStillWatch {
 public:
  /// Longer than the server's time-out, while a long battle or show changes what can be tapped far sooner.
  static constexpr std::int64_t Limit = 90 * 60;

  /// Fails at a stand-still of `limit` frames.
  explicit StandStillWatch(std::int64_t limit = Limit) : limit_(limit) {}
  /// How often the watch looks, in frames.
  static constexpr std::int64_t Every = 60;

  /// How many of the last looks that differed are remembered: going back and forth between no more than these is standing still.
  static constexpr std::size_t Few = 3;

  /// Looks at what is within reach once a second, and glances between: fails once the game has stood still for the limit.
  void Look(std::int64_t frame, const std::vector<std::string>& lastMoves) {
    if (frame - lookedAt_ < Every) {
      const std::optional<std::string> came = Glance();
      if (!came) return;
      // What none of the remembered looks found makes this a state unlike them, which needs no look to tell.
      if (std::ranges::none_of(recent_,
                               [&](const Sighting& sight) { return std::ranges::binary_search(sight.reachable, *came); })) {
        vacated_.clear();
        Changed(frame);
        return;
      }
    }
    LookNow(frame, lastMoves);
  }

  /// Looks at once if the monkey's next move reaches what the last look did not find within reach: it came since, as the rows of
  /// a screen laid over the one before do.
  void Reaching(std::int64_t frame, const Engine::SceneObject* handler, const std::vector<std::string>& lastMoves) {
    if (!handler || recent_.empty() || !Engine::EventSystem::Current().Enabled()) return;
    if (std::ranges::binary_search(recent_.back().reachable, handler->Path())) return;
    LookNow(frame, lastMoves);
  }

  [[nodiscard]] static bool IsWaiting() {
    return std::ranges::any_of(Engine::Stage::Current().FindComponents<Presentation::Api::View::Connecting>(),
                               [](const auto* sign) { return Testing::Sight::IsVisible(sign->Object()); });
  }

  /// The longest stand-still that it saw, in frames.
  [[nodiscard]] std::int64_t Longest() const { return longest_; }
  /// The monkey's frame at which that stand-still began.
  [[nodiscard]] std::int64_t LongestSince() const { return longestSince_; }
  /// What the monkey's moves in that stand-still went to, the most frequent first: "Canvas/Button ×3".
  [[nodiscard]] std::string LongestMoves() const {
    constexpr std::size_t Listed = 6;
    std::vector<std::pair<std::string, int>> moves(longestMoves_.begin(), longestMoves_.end());
    std::ranges::stable_sort(moves, std::ranges::greater{}, &std::pair<std::string, int>::second);
    std::vector<std::string> listed;
    int others = 0;
    for (const auto& [move, count] : moves) {
      if (listed.size() < Listed) {
        listed.push_back(fmt::format("{} ×{}", move, count));
      } else {
        others += count;
      }
    }
    if (others > 0) listed.push_back(fmt::format("{} more elsewhere", others));
    return listed.empty() ? std::string("nothing") : Text::Join(listed, ", ");
  }

  /// Counts a move of the monkey's towards the stand-still that it falls in, by what it went to.
  void Moved(std::string move) {
    sinceLook_.push_back(move);
    Count(std::move(move));
  }

  /// Whether the last look found the object visible but out of reach, as what lies beneath a modal is.
  [[nodiscard]] bool WasCovered(const Engine::SceneObject& object) const { return coveredAt_.contains(&object); }

  /// How often the monkey's moves went to an object since the game last changed: a drag that began on it, and was counted apart,
  /// did not press it.
  [[nodiscard]] int Tried(const Engine::SceneObject& object) const {
    // Most objects were never tried: their names tell so without the cost of their paths.
    if (!movedTo_.contains(object.Name())) return 0;
    const auto found = moves_.find(object.Path());
    return found == moves_.end() ? 0 : found->second;
  }
  /// How long the game had stood still when the watch last looked, in frames: a run that ends in a stand-still shorter than
  /// the limit may still have ended where the player cannot leave, which only a longer run tells.
  [[nodiscard]] std::int64_t Current() const { return std::max<std::int64_t>(lookedAt_ - since_, 0); }

 private:
  /// What a look found: what takes a tap, and what the battle clocks show.
  struct Sighting {
    std::vector<std::string> reachable;
    std::vector<std::string> clocks;
    /// The last look that found this.
    std::int64_t lastAt = 0;

    [[nodiscard]] bool SameAs(const Sighting& other) const { return reachable == other.reachable && clocks == other.clocks; }
  };

  /// Something that was within reach at the last look.
  struct Seen {
    Engine::Handle<Engine::SceneObject> object;
    std::string path;
    /// Where the look reached it.
    Vector2 point;
  };

  /// Looks at what is within reach now, and fails once the game has stood still for the limit.
  void LookNow(std::int64_t frame, const std::vector<std::string>& lastMoves) {
    lookedAt_ = frame;
    seen_.clear();
    covered_.clear();
    coveredAt_.clear();
    vacated_.clear();
    Sighting sight;
    for (const Reach& reach : VisibleHandlers()) {
      if (!reach.point) {
        covered_.emplace_back(*reach.object);
        coveredAt_.insert(reach.object);
        continue;
      }
      sight.reachable.push_back(reach.object->Path());
      seen_.push_back({*reach.object, sight.reachable.back(), *reach.point});
    }
    std::ranges::sort(sight.reachable);
    for (auto* clock : Engine::Stage::Current().FindComponents<Presentation::InGame::View::BattleTimer>()) {
      if (Testing::Sight::IsVisible(clock->Object()))
        sight.clocks.push_back(Text::Join(Testing::Sight::TextsOf(clock->Object()), ""));
    }
    if (Remember(std::move(sight), frame)) Changed(frame);
    sinceLook_.clear();
    Measure(frame);
    if (frame - since_ < limit_) return;
    Fail("the game has stood still for {} s of play, since the monkey's frame {}: {}{}\n  the monkey's last moves:\n    {}",
         (frame - since_) / 60, since_, IsWaiting() ? "the sign that it waits for the server stands; " : "", WhatTakesATap(),
         Text::Join(lastMoves, "\n    "));
  }

  /// Keeps what a look found as the latest of the few remembered, and answers whether it is none of them.
  bool Remember(Sighting sight, std::int64_t frame) {
    sight.lastAt = frame;
    const auto known = std::ranges::find_if(recent_, [&](const Sighting& other) { return other.SameAs(sight); });
    const bool changed = known == recent_.end();
    if (!changed) recent_.erase(known);
    recent_.push_back(std::move(sight));
    if (recent_.size() > Few) recent_.erase(recent_.begin());
    return changed;
  }

  /// The path of each thing within reach while the game stood still, by the look that found it.
  [[nodiscard]] std::string WhatTakesATap() const {
    std::vector<std::string> looks;
    for (const Sighting& sight : recent_) {
      if (sight.lastAt >= since_) looks.push_back(sight.reachable.empty() ? "nothing" : Text::Join(sight.reachable, ", "));
    }
    std::ranges::sort(looks);
    if (looks.size() > 1)
      return fmt::format("it goes back and forth between what takes a tap, to no effect: {}", Text::Join(looks, " | "));
    const std::vector<std::string>& reachable = recent_.back().reachable;
    return reachable.empty() ? std::string("nothing takes a tap")
                             : fmt::format("only these take a tap, to no effect: {}", Text::Join(reachable, ", "));
  }

  /// Answers what, since something that the last look found within reach has gone from sight, takes a finger that the look did
  /// not find: where what has gone was reached, or in the middle of what it found covered. A modal may take its rows
  /// away a little before the screen beneath takes taps again, so the question stands until the next look. While the game takes
  /// no input, as while a menu plays its way in or out, it waits for the end.
  std::optional<std::string> Glance() {
    if (!Engine::EventSystem::Current().Enabled()) return std::nullopt;
    DropGone();
    if (vacated_.empty()) return std::nullopt;
    const auto newPath = [&](Engine::SceneObject* handler) -> std::optional<std::string> {
      if (!handler) return std::nullopt;
      std::string path = handler->Path();
      if (std::ranges::binary_search(recent_.back().reachable, path)) return std::nullopt;
      return path;
    };
    for (const Vector2 point : vacated_) {
      if (auto path = newPath(PressedAt(point))) return path;
    }
    for (const Engine::Handle<Engine::SceneObject>& object : covered_) {
      if (!object || !Testing::Sight::IsVisible(*object)) continue;
      Engine::SceneObject* handler = PressedAt(Engine::ScreenRect(*object).Center());
      if (handler != object.Get()) continue;
      if (auto path = newPath(handler)) return path;
    }
    return std::nullopt;
  }

  /// Forgets what was within reach at the last look and has gone from sight since, with nothing of its path in its place, and
  /// keeps where it was reached. An entry made anew under the same path, as a list's row would be, is watched in its place.
  void DropGone() {
    std::set<std::string> gone;
    for (const Seen& seen : seen_) {
      if (!seen.object || !Testing::Sight::IsVisible(*seen.object)) gone.insert(seen.path);
    }
    if (gone.empty()) return;
    std::set<std::string, std::less<>> names;
    for (const std::string& path : gone) names.insert(path.substr(path.rfind('/') + 1));
    std::map<std::string, std::vector<Engine::SceneObject*>> standIns;
    for (const auto& scene : Engine::Stage::Current().Scenes()) {
      for (Engine::SceneObject* root : scene->Roots()) {
        root->ForEach([&](Engine::SceneObject& object) {
          if (!names.contains(object.Name()) || !Testing::Sight::IsVisible(object)) return;
          if (std::string path = object.Path(); gone.contains(path)) standIns[std::move(path)].push_back(&object);
        });
      }
    }
    std::map<std::string, std::size_t> taken;
    for (Seen& seen : seen_) {
      if (seen.object && Testing::Sight::IsVisible(*seen.object)) continue;
      const auto found = standIns.find(seen.path);
      if (found == standIns.end()) continue;
      seen.object = *found->second[taken[seen.path]++ % found->second.size()];
    }
    std::erase_if(seen_, [&](const Seen& seen) {
      if (!gone.contains(seen.path) || standIns.contains(seen.path)) return false;
      vacated_.push_back(seen.point);
      return true;
    });
  }

  /// The moves since the last look go with the change that this look or glance found: the move that brought it is among them, and
  /// those after it were made in the new state. A modal opened from a result is found a moment after the tap that opened it,
  /// which then counted for nothing once the modal had closed again, and the opener came up as often as the way on beside it.
  void Changed(std::int64_t frame) {
    Measure(frame);
    since_ = frame;
    moves_.clear();
    movedTo_.clear();
    for (const std::string& move : sinceLook_) Count(move);
  }

  void Count(std::string move) {
    movedTo_.insert(move.substr(move.rfind('/') + 1));
    ++moves_[std::move(move)];
  }

  void Measure(std::int64_t frame) {
    if (frame - since_ <= longest_) return;
    longest_ = frame - since_;
    longestSince_ = since_;
    longestMoves_ = moves_;
  }

  std::int64_t limit_;
  std::vector<Seen> seen_;
  /// What the last look found visible but out of reach.
  std::vector<Engine::Handle<Engine::SceneObject>> covered_;
  /// The same, to be told apart quickly. Only compared, never followed.
  std::set<const Engine::SceneObject*> coveredAt_;
  /// Where what has gone since the last look was reached.
  std::vector<Vector2> vacated_;
  /// The last few looks that differed, the latest last.
  std::vector<Sighting> recent_;
  /// What the monkey did since the game last changed, and in the longest stand-still, by move.
  std::map<std::string, int> moves_;
  std::map<std::string, int> longestMoves_;
  /// The names of what the moves since the game last changed went to, by the last part of their paths.
  std::set<std::string, std::less<>> movedTo_;
  /// The moves since the last look.
  std::vector<std::string> sinceLook_;
  std::int64_t since_ = 0;
  std::int64_t lookedAt_ = -Every;
  std::int64_t longest_ = 0;
  std::int64_t longestSince_ = 0;
};

/// Blind taps would mostly miss, so most go to something that takes a press, and some to where a lesson points, as a player
/// whom it guides would tap. Of what takes a press, what has been tried less since the game last changed is tried first, as a
/// player who finds a tap to no effect tries something else: the way on beside the opener of a modal, which leads only back to
/// where the game stood, comes up in its turn rather than only as often as the opener and each of the modal's rows.
Vector2 PromisingPoint(IRandom& random, const StandStillWatch& watch) {
  if (const auto hole = LessonHole(); hole && random.Range(0, 3) == 0) {
    return hole->Min() + hole->Size() * Vector2{0.3F + 0.4F * random.Value(), 0.3F + 0.4F * random.Value()};
  }
  // A weighted shuffle: with a key of u^(1 / w), for a random u and a weight w, what comes first, and first among those
  // within reach, does so with a chance in proportion to its weight. A handler tried n times weighs 1 / (1 + n)², and its key
  // is taken by its logarithm, which does not run to nought for a handler tried often. What the last look found covered is
  // tried after the rest: it mostly still is, and finding so costs a raycast at each of its sample points, while what has been
  // tried, and so was within reach, comes late.
  struct Candidate {
    bool covered;
    double key;
    Engine::SceneObject* object;
  };
  std::vector<Candidate> handlers;
  for (auto* handler : Engine::Stage::Current().FindComponents<Engine::IPressHandler>()) {
    Engine::SceneObject& object = dynamic_cast<Engine::Component&>(*handler).Object();
    const double tried = watch.Tried(object);
    handlers.push_back(
        {watch.WasCovered(object), std::log(static_cast<double>(random.Value())) * (1 + tried) * (1 + tried), &object});
  }
  std::ranges::sort(handlers,
                    [](const Candidate& a, const Candidate& b) { return a.covered != b.covered ? b.covered : a.key > b.key; });
  for (const Candidate& candidate : handlers) {
    if (!Testing::Sight::IsVisible(*candidate.object)) continue;
    if (const auto point = Testing::Sight::ReachablePoint(*candidate.object)) return *point;
  }
  return AnyPoint(random);
}

/// What lies under a point, for the report of a failure.
std::string Under(Vector2 point) {
  const auto hit = Engine::EventSystem::Current().Raycast(point).object;
  return hit ? hit->Path() : std::string("nothing");
}

/// What a finger put down at a point goes to: what takes its press, or else what lies there.
std::string Aim(Vector2 point) {
  Engine::SceneObject* handler = PressedAt(point);
  return handler ? handler->Path() : Under(point);
}

/// A quit that the monkey confirms starts the game again, as a player would, so that each run plays all its frames.
void Monkey(Session& session, const Arguments& arguments) {
  constexpr std::size_t MovesKept = 12;
  IRandom& random = session.Random();
  const std::int64_t frames = Engine::Parsed<int>(arguments[0]);
  std::int64_t played = 0;
  int restarts = 0;
  StandStillWatch watch(arguments.size() > 1 ? static_cast<std::int64_t>(std::lround(ToSeconds(arguments[1]) * 60))
                                             : StandStillWatch::Limit);
  std::vector<std::string> moves;
  const auto note = [&](std::string move) {
    moves.push_back(fmt::format("frame {}: {}", played, move));
    if (moves.size() > MovesKept) moves.erase(moves.begin());
  };
  while (played < frames) {
    if (Engine::Application::Current().IsQuitting()) {
      note("the game has quit; it starts again");
      session.Restart();
      ++restarts;
    }
    Testing::Robot& player = session.Player();
    watch.Look(played, moves);
    const std::int64_t at = FrameLoop::Current().FrameCount();
    const int roll = random.Range(0, 20);
    const Vector2 point = roll < 15 ? PromisingPoint(random, watch) : AnyPoint(random);
    if (roll != 0) watch.Reaching(played, PressedAt(point), moves);
    if (roll == 0) {
      note("back");
      watch.Moved("the back key");
      player.Press(Engine::Key::Back);
    } else if (roll % 4 == 1) {
      const Vector2 to = AnyPoint(random);
      note(fmt::format("drag from {} to {:.0f},{:.0f}", Under(point), to.x, to.y));
      // A drag that leaves what it began on presses nothing: counted as a try of that, it made the only way on, or the close of a
      // modal, seem tried while it had never been pressed.
      watch.Moved("drag from " + Aim(point));
      player.DragBetween(point, to);
    } else {
      note(fmt::format("tap {}{}", Under(point), roll == 2 ? " for 1 s" : ""));
      watch.Moved(Aim(point));
      player.TapAt(point, roll == 2 ? 1 : 0);
    }
    if (!Engine::Application::Current().IsQuitting()) player.Step(random.Range(0, 12));
    played += FrameLoop::Current().FrameCount() - at;
  }
  fmt::print(
      "the monkey played {} frames and started the game again {} times; the longest stand-still was {} s, from its frame {}; it "
      "ended standing still for {} s\n  its moves in the longest went to: {}\n",
      played, restarts, watch.Longest() / 60, watch.LongestSince(), watch.Current() / 60, watch.LongestMoves());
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
    {"monkey", "FRAMES [TIME]", "taps and drags at random, by the seed; fails on standing still for TIME, 90s by default",
     Monkey},
};

}  // namespace
}  // namespace Vorlan::Driver
