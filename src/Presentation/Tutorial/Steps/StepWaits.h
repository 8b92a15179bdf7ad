#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vorlan::Engine {
class SceneObject;
}

namespace Vorlan::Presentation::Tutorial::Steps {

/// One test of a step that is asked once a frame, until it holds: whether the step may start, or whether it is done. A wait
/// only watches the screen, and keeps what it has seen in latches that never go back.
class IWait {
 public:
  virtual ~IWait() = default;
  virtual bool Poll() = 0;
};

using Wait = std::shared_ptr<IWait>;

/// The waits that the steps are made of. An object is named by its name or by a path of names, and only an active one counts.
namespace Waits {

/// Holds at once.
Wait Now();
/// Holds while `test` does.
Wait When(std::function<bool()> test);
Wait Found(std::string path);
/// Found on show: an object of a menu under another, whose canvas is off, does not count.
Wait Shown(std::string path);
Wait Gone(std::string path);
/// The named object has shown, and is gone on a later poll.
Wait SeenThenGone(std::string path);
/// The same, and holds only from the poll after the one that saw it gone.
Wait SeenThenGoneOnePollLater(std::string path);
/// A modal, or a part of one, is gone or has begun to close. A closing modal lets taps through to the screen under it, so a
/// step that leaves the input free ends there, before a tap can lead the player away from where its lesson goes on.
Wait Leaving(std::string path);
/// The named object has shown, and on a later poll it is leaving.
Wait SeenThenLeaving(std::string path);
/// The battle's opening banner has played.
Wait StartAnimation();
/// An animation on the object or below it has played and stopped. One that has finished before it was first looked at is
/// taken for played once the object has stood still for `limit` seconds, so that the step cannot wait for ever.
Wait Animation(std::string path, float limit = 1.0F);
/// A quest list's cell has played its entrance, and then the unlock animation below it, or a second has passed without one.
Wait QuestCell(std::string cell, float limit = 1.0F);
/// The cost has risen by `rise` since the first poll that could read it, and `target` is there.
Wait CostRise(int rise, std::string target);
/// A placement marker of `position` has shown, on an earlier poll. With `pauses`, markers are not looked at while paused.
Wait PlacementMarker(std::string position, bool pauses);
/// A hero of the deck is being placed.
Wait DeckLowered();
/// The object has been there for two polls more.
Wait Settled(std::string path);
/// Each in turn: the next is asked from the poll after the one before has held.
Wait Sequence(std::vector<Wait> waits);
/// All at once, each asked on every poll.
Wait All(std::vector<Wait> waits);

/// Read from the screen: the cost display as a whole number.
bool ReadCost(int& cost);
/// Whether the object draws something of its own.
bool HasEnabledRenderer(const Engine::SceneObject& object);

}  // namespace Waits

}  // namespace Vorlan::Presentation::Tutorial::Steps
