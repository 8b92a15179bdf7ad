#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vorlan::inline Core {
class FrameLoop;
}
namespace Vorlan::Engine {
class SceneObject;
class Stage;
}  // namespace Vorlan::Engine

namespace Vorlan::Presentation::Tutorial::Steps {

/// One test of a step that is asked once a frame, until it holds: whether the step may start, or whether it is done. A wait
/// only watches the screen, and keeps what it has seen in latches that never go back.
class IWait {
 public:
  virtual ~IWait() = default;
  virtual bool Poll() = 0;
};

using Wait = std::shared_ptr<IWait>;

/// The waits that the steps are made of, looking at one stage and counting the time of its frame loop. An object is named by
/// its name or by a path of names, and only an active one counts. It may go before the waits that it made.
class Waits {
 public:
  Waits(const Engine::Stage& stage, const FrameLoop& loop) : stage_(stage), loop_(loop) {}

  /// Holds at once.
  static Wait Now();
  /// Holds while `test` does.
  static Wait When(std::function<bool()> test);
  /// Each in turn: the next is asked from the poll after the one before has held.
  static Wait Sequence(std::vector<Wait> waits);
  /// All at once, each asked on every poll.
  static Wait All(std::vector<Wait> waits);

  [[nodiscard]] Wait Found(std::string path) const;
  /// Found on show: an object of a menu under another, whose canvas is off, does not count.
  [[nodiscard]] Wait Shown(std::string path) const;
  [[nodiscard]] Wait Gone(std::string path) const;
  /// The named object has shown, and is gone on a later poll.
  [[nodiscard]] Wait SeenThenGone(std::string path) const;
  /// The same, and holds only from the poll after the one that saw it gone.
  [[nodiscard]] Wait SeenThenGoneOnePollLater(std::string path) const;
  /// A modal, or a part of one, is gone or has begun to close. A closing modal lets taps through to the screen under it, so a
  /// step that leaves the input free ends there, before a tap can lead the player away from where its lesson goes on.
  [[nodiscard]] Wait Leaving(std::string path) const;
  /// The named object has shown, and on a later poll it is leaving.
  [[nodiscard]] Wait SeenThenLeaving(std::string path) const;
  /// The battle's opening banner has played.
  [[nodiscard]] Wait StartAnimation() const;
  /// An animation on the object or below it has played and stopped. One that has finished before it was first looked at is
  /// taken for played once the object has stood still for `limit` seconds, so that the step cannot wait for ever.
  [[nodiscard]] Wait Animation(std::string path, float limit = 1.0F) const;
  /// A quest list's cell has played its entrance, and then the unlock animation below it, or a second has passed without one.
  [[nodiscard]] Wait QuestCell(std::string cell, float limit = 1.0F) const;
  /// The cost has risen by `rise` since the first poll that could read it, and `target` is there.
  [[nodiscard]] Wait CostRise(int rise, std::string target) const;
  /// A placement marker of `position` has shown, on an earlier poll. With `pauses`, markers are not looked at while paused.
  [[nodiscard]] Wait PlacementMarker(std::string position, bool pauses) const;
  /// A hero of the deck is being placed.
  [[nodiscard]] Wait DeckLowered() const;
  /// The object has been there for two polls more.
  [[nodiscard]] Wait Settled(std::string path) const;

  /// Read from the screen: the cost display as a whole number.
  bool ReadCost(int& cost) const;
  /// Whether the object draws something of its own.
  static bool HasEnabledRenderer(const Engine::SceneObject& object);

  /// The object on show that a lesson would point at by that path.
  [[nodiscard]] Engine::SceneObject* FindShown(std::string_view path) const;
  [[nodiscard]] const Engine::Stage& GetStage() const { return stage_; }

 private:
  const Engine::Stage& stage_;
  const FrameLoop& loop_;
};

}  // namespace Vorlan::Presentation::Tutorial::Steps
