/*
 * Turns what the stage shows, what a label reads and how much loop time has passed into waits that
 * a caller polls until they hold. The factory methods wrap either a plain test, asked afresh on
 * each poll, or a class that remembers what earlier polls saw or polls further waits. The poll
 * that first notices something often still returns false, so a wait may hold a poll or more after
 * the event. Nothing resets that memory, so a wait that has been polled cannot serve again as a
 * fresh one.
 */
#include "Presentation/Tutorial/Steps/StepWaits.h"

#include <charconv>

#include "App/Modal/Openable.h"
#include "App/TutorialSystem/TutorialSystem.h"
#include "Core/FrameLoop.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Label.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

namespace Vorlan::Presentation::Tutorial::Steps {
namespace {

using Engine::Handle;
using Engine::SceneObject;
using ZqLibrary::Utilities::AnimatorHelper;

SceneObject* Find(const Engine::Stage& stage, const std::string& path) { return App::TutorialSystem::FindShown(stage, path); }
bool IsFound(const Engine::Stage& stage, const std::string& path) { return Find(stage, path) != nullptr; }
// The modal is looked for from the object upwards, so a control deep inside a closing modal counts
// as closing too. An object with no modal above it does not.
bool IsClosing(const SceneObject& object) {
  const auto* modal = object.GetComponentInParent<App::Modal::Openable>();
  return modal && modal->IsDuringCloseAnimation();
}
/// Shown, and not part of a modal that has begun to close. Any match counts: a message that opens as the last one closes lies
/// after it, and must be seen at once, so that its own closing ends its step before a tap can reach the screen under it.
bool IsStaying(const Engine::Stage& stage, const std::string& path) {
  if (App::TutorialSystem::FindShownIf(stage, path, [](const SceneObject& object) { return !IsClosing(object); })) return true;
  const SceneObject* object = Find(stage, path);
  return object && !IsClosing(*object);
}

constexpr std::string_view PauseView = "PauseView/View";

class Test final : public IWait {
 public:
  explicit Test(std::function<bool()> test) : test_(std::move(test)) {}
  bool Poll() override { return test_(); }

 private:
  std::function<bool()> test_;
};

// Holds once the object has been seen and is then no longer found. An object that is absent from
// the start keeps it waiting, which is what sets it apart from a plain test for absence.
class SeenGone final : public IWait {
 public:
  SeenGone(const Engine::Stage& stage, std::string path, bool waitsAPoll, bool isClosingGone = false)
      : stage_(stage), path_(std::move(path)), waitsAPoll_(waitsAPoll), isClosingGone_(isClosingGone) {}

  bool Poll() override {
    // A modal that closes is not seen: it may be the last step's, of the same name.
    const bool isFound = isClosingGone_ ? IsStaying(stage_, path_) : IsFound(stage_, path_);
    // The poll that first sees the object returns false, so the wait holds on the second poll at
    // the earliest.
    if (!isSeen_) {
      isSeen_ = isFound;
      return false;
    }
    // Once seen gone and waited a poll, it holds, whatever shows after.
    if (isGone_) return true;
    if (isFound) return false;
    if (!waitsAPoll_) return true;
    // The exchange returns the old value, false, on the poll that finds the object gone, and the
    // check above returns true on the next. Without waitsAPoll_ nothing is latched, and an object
    // that shows again makes the wait stop holding.
    return std::exchange(isGone_, true);
  }

 private:
  const Engine::Stage& stage_;
  std::string path_;
  bool waitsAPoll_;
  bool isClosingGone_;
  bool isSeen_ = false;
  bool isGone_ = false;
};

/// Watches the first animator helper on an object or below it.
class AnimationWatch {
 public:
  AnimationWatch(const Engine::Stage& stage, const FrameLoop& loop, std::string path, float limit)
      : stage_(stage), loop_(loop), path_(std::move(path)), limit_(limit) {}

  /// True on the poll that sees the animation over.
  bool Poll() {
    if (!helper_) {
      if (SceneObject* object = Find(stage_, path_)) helper_ = object->GetComponentInChildren<AnimatorHelper>();
      // Idle time is not counted until a helper is found, so the limit does not end a wait for an
      // object that does not show up.
      if (!helper_) return false;
    }
    const bool isPlaying = helper_->IsPlaying();
    // Until the animation has been seen playing, idle time adds up, so one that finished before
    // the first look, or does not play, cannot block the step. With a limit of 0.5 and polls 0.2
    // apart, idle_ goes 0.2, 0.4, 0.6 and the third idle poll holds. Once play has been seen, the
    // limit no longer matters and the first poll that finds it stopped holds.
    if (!isPlaying_) {
      isPlaying_ = isPlaying;
      if (isPlaying) return false;
      idle_ += loop_.DeltaTime();
      return idle_ >= limit_;
    }
    return !isPlaying;
  }
  // Sets the helper directly, so that Poll skips its own search by path.
  void Watch(AnimatorHelper& helper) { helper_ = &helper; }

 private:
  const Engine::Stage& stage_;
  const FrameLoop& loop_;
  std::string path_;
  float limit_;
  Handle<AnimatorHelper> helper_;
  bool isPlaying_ = false;
  float idle_ = 0;
};

class AnimationWait final : public IWait {
 public:
  AnimationWait(const Engine::Stage& stage, const FrameLoop& loop, std::string path, float limit)
      : watch_(stage, loop, std::move(path), limit) {}
  bool Poll() override { return watch_.Poll(); }

 private:
  AnimationWatch watch_;
};

// Waits for the cell's own animation, then for the unlock animation below it if one turns up in
// time.
class QuestCellWait final : public IWait {
 public:
  QuestCellWait(const Engine::Stage& stage, const FrameLoop& loop, std::string cell, float limit)
      : stage_(stage),
        loop_(loop),
        appear_(stage, loop, cell, limit),
        unlockPath_(cell + "/Move/QuestClear_Unlock"),
        unlock_(stage, loop, unlockPath_, limit),
        limit_(limit) {}

  bool Poll() override {
    if (!isAppeared_) {
      isAppeared_ = appear_.Poll();
      return false;
    }
    if (!hasUnlock_) {
      // The timer runs only while no unlock helper has been found. A cell without an unlock holds
      // here once the limit is reached, and one found earlier gets a fresh idle limit inside
      // unlock_.
      timer_ += loop_.DeltaTime();
      if (timer_ >= limit_) return true;
      SceneObject* unlock = Find(stage_, unlockPath_);
      if (!unlock) return false;
      auto* helper = unlock->GetComponentInChildren<AnimatorHelper>();
      if (!helper) return false;
      unlock_.Watch(*helper);
      hasUnlock_ = true;
    }
    return unlock_.Poll();
  }

 private:
  const Engine::Stage& stage_;
  const FrameLoop& loop_;
  AnimationWatch appear_;
  // Must stay declared before unlock_: members are initialised in declaration order, and unlock_
  // is built from this path.
  std::string unlockPath_;
  AnimationWatch unlock_;
  float limit_;
  float timer_ = 0;
  bool isAppeared_ = false;
  bool hasUnlock_ = false;
};

// The first cost that can be read becomes the base, and later spending does not move it. From a
// base of 10 with a rise of 5, the wait holds at 15 or more, provided the target is shown on that
// same poll.
class CostRiseWait final : public IWait {
 public:
  CostRiseWait(Waits screen, int rise, std::string target) : screen_(screen), rise_(rise), target_(std::move(target)) {}

  bool Poll() override {
    int cost = 0;
    if (!isStart_) {
      isStart_ = screen_.ReadCost(startCost_);
      return false;
    }
    return screen_.ReadCost(cost) && cost - startCost_ >= rise_ && screen_.FindShown(target_);
  }

 private:
  Waits screen_;
  int rise_;
  std::string target_;
  int startCost_ = 0;
  bool isStart_ = false;
};

class MarkerWait final : public IWait {
 public:
  MarkerWait(const Engine::Stage& stage, std::string position, bool pauses)
      : stage_(stage), position_(std::move(position)), pauses_(pauses) {}

  bool Poll() override {
    if (isStart_) return true;
    // While the pause view is up, markers are not looked for. Once one has been seen, the pause no
    // longer holds the wait back.
    if (pauses_ && IsFound(stage_, std::string(PauseView))) return false;
    isStart_ = IsFound(stage_, position_ + "/ActiveTarget") || IsFound(stage_, position_ + "/CantPlacedIcon");
    return false;
  }

 private:
  const Engine::Stage& stage_;
  std::string position_;
  bool pauses_;
  bool isStart_ = false;
};

class SettleWait final : public IWait {
 public:
  SettleWait(const Engine::Stage& stage, std::string path) : stage_(stage), path_(std::move(path)) {}

  bool Poll() override {
    if (!object_) {
      object_ = Find(stage_, path_);
      return false;
    }
    // The poll that finds the object returns false, and so does the next, as count_ is still 0.
    // The one after that holds, giving the object two polls to settle.
    return count_++ > 0;
  }

 private:
  const Engine::Stage& stage_;
  std::string path_;
  Handle<SceneObject> object_;
  int count_ = 0;
};

class SequenceWait final : public IWait {
 public:
  explicit SequenceWait(std::vector<Wait> waits) : waits_(std::move(waits)) {}

  bool Poll() override {
    if (next_ >= waits_.size()) return true;
    // At most one wait is polled per call, so a later wait sees nothing that happens before its
    // turn. Two waits that hold at once therefore take two polls, while an empty sequence holds on
    // the first.
    if (!waits_[next_]->Poll()) return false;
    return ++next_ >= waits_.size();
  }

 private:
  std::vector<Wait> waits_;
  std::size_t next_ = 0;
};

class AllWait final : public IWait {
 public:
  explicit AllWait(std::vector<Wait> waits) : waits_(std::move(waits)) {}

  bool Poll() override {
    bool holds = true;
    // Poll stands left of the && so that every wait is polled even after one has failed; the other
    // way round, waits that count time or must first see something would miss polls. All have to
    // hold on the same poll.
    for (const Wait& wait : waits_) holds = wait->Poll() && holds;
    return holds;
  }

 private:
  std::vector<Wait> waits_;
};

}  // namespace

Wait Waits::Now() {
  return When([] { return true; });
}
Wait Waits::When(std::function<bool()> test) { return std::make_shared<Test>(std::move(test)); }
Wait Waits::Sequence(std::vector<Wait> waits) { return std::make_shared<SequenceWait>(std::move(waits)); }
Wait Waits::All(std::vector<Wait> waits) { return std::make_shared<AllWait>(std::move(waits)); }

Wait Waits::Found(std::string path) const {
  // The stage is captured by reference and has to outlive the wait, while the path is moved into
  // it.
  return When([&stage = stage_, path = std::move(path)] { return IsFound(stage, path); });
}
Wait Waits::Shown(std::string path) const {
  return When([&stage = stage_, path = std::move(path)] {
    return App::TutorialSystem::FindShownIf(stage, path, [](const SceneObject&) { return true; }) != nullptr;
  });
}
// Also holds when the object has not been shown at all, so it suits a step only where that is
// acceptable.
Wait Waits::Gone(std::string path) const {
  return When([&stage = stage_, path = std::move(path)] { return !IsFound(stage, path); });
}
Wait Waits::SeenThenGone(std::string path) const { return std::make_shared<SeenGone>(stage_, std::move(path), false); }
Wait Waits::SeenThenGoneOnePollLater(std::string path) const { return std::make_shared<SeenGone>(stage_, std::move(path), true); }
// Holds as soon as the modal begins to close, without waiting for it to vanish, and also when
// nothing is there.
Wait Waits::Leaving(std::string path) const {
  return When([&stage = stage_, path = std::move(path)] { return !IsStaying(stage, path); });
}
Wait Waits::SeenThenLeaving(std::string path) const { return std::make_shared<SeenGone>(stage_, std::move(path), false, true); }
Wait Waits::StartAnimation() const { return SeenThenGone("StartAnimation/GameStart"); }
Wait Waits::Animation(std::string path, float limit) const {
  return std::make_shared<AnimationWait>(stage_, loop_, std::move(path), limit);
}
Wait Waits::QuestCell(std::string cell, float limit) const {
  return std::make_shared<QuestCellWait>(stage_, loop_, std::move(cell), limit);
}
Wait Waits::CostRise(int rise, std::string target) const {
  return std::make_shared<CostRiseWait>(*this, rise, std::move(target));
}
Wait Waits::PlacementMarker(std::string position, bool pauses) const {
  return std::make_shared<MarkerWait>(stage_, std::move(position), pauses);
}
// The deck bar of this battle stays where it is while a hero is being placed, so the signs of the placing tell of it: the
// points' markers, which show from the tap on an icon on, or the figure that follows a dragging finger.
Wait Waits::DeckLowered() const {
  return When([&stage = stage_] {
    return IsFound(stage, "ActiveTarget") || IsFound(stage, "CantPlacedIcon") || IsFound(stage, "DraggableAlly(Clone)") ||
           IsFound(stage, "DraggableAlly");
  });
}
Wait Waits::Settled(std::string path) const { return std::make_shared<SettleWait>(stage_, std::move(path)); }

// Only a renderer on the object itself counts, not one on its children.
bool Waits::HasEnabledRenderer(const SceneObject& object) {
  const auto* renderer = object.GetComponent<Engine::Renderer>();
  return renderer && renderer->Enabled();
}

bool Waits::ReadCost(int& cost) const {
  const SceneObject* display = Find(stage_, "PlayerCost/CostText");
  const auto* label = display ? display->GetComponent<Engine::Label>() : nullptr;
  if (!label) return false;
  const std::string& text = label->Text();
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be a number: "12" reads as 12, while "12/99" stops at the slash and an
  // empty text has no digits, so both fail. On failure cost is left untouched.
  if (error != std::errc{} || end != text.data() + text.size()) return false;
  cost = value;
  return true;
}

SceneObject* Waits::FindShown(std::string_view path) const { return App::TutorialSystem::FindShown(stage_, path); }

}  // namespace Vorlan::Presentation::Tutorial::Steps
