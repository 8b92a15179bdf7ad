/*
 * Makes the polled tests that tell when a lesson step may start or end, and the step that runs on
 * them. A test is a closure; those that wait keep their latches and timers inside it, so a copy
 * goes on with a state of its own. Their time advances only when they are polled, by the frame
 * loop's delta. `FeatureStep` asks the start test and then checks its highlight; its end comes
 * from the end test, from `Close` or from the loss of its `within` screen.
 */
#include "Domain/Tutorial/System/Model/AdditionalTutorialModel/FeatureStep.h"

#include <algorithm>

#include "App/TutorialSystem/TutorialSystem.h"
#include "Core/FrameLoop.h"
#include "Domain/Quest/Model/Quest.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Image.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

namespace Vorlan::Domain::Tutorial::System::Model {
namespace {

using ZqLibrary::Utilities::AnimationHelperBase;

/// The wait on one animation, once its object has been found.
class Settling {
 public:
  explicit Settling(const FrameLoop& loop) : loop_(&loop) {}

  /// Null when the object has none: it counts as standing still.
  void Hold(Engine::SceneObject& object) {
    // Kept apart from the helper, which may be null: without the flag, an object that has no
    // animation would be looked up again on each poll and not be recognised as found.
    isHeld_ = true;
    helper_ = object.GetComponentInChildren<AnimationHelperBase>();
  }
  [[nodiscard]] bool IsHeld() const { return isHeld_; }

  bool Poll() {
    const bool isPlaying = helper_ && helper_->IsPlaying();
    // Once it has been seen playing, the idle time no longer matters and the first poll that finds
    // it stopped passes.
    if (wasPlaying_) return !isPlaying;
    wasPlaying_ = isPlaying;
    if (isPlaying) return false;
    // With polls 0.25 s apart and nothing playing, the sum reaches 1 on the fourth poll, which
    // passes.
    idle_ += loop_->DeltaTime();
    return idle_ >= StepTests::LimitTime;
  }

 private:
  const FrameLoop* loop_;
  Engine::Handle<AnimationHelperBase> helper_;
  bool isHeld_ = false;
  bool wasPlaying_ = false;
  float idle_ = 0;
};

}  // namespace

namespace StepTests {

StepTest Always() {
  return [] { return true; };
}

// Tests after the first failure are not polled, so their timers stand still and their latches stay
// unset. An empty list passes.
StepTest All(std::vector<StepTest> tests) {
  return [tests = std::move(tests)] { return std::ranges::all_of(tests, [](const StepTest& test) { return test(); }); };
}

// The closures here capture the objects that `screen` refers to, not `screen` itself, which may be
// a temporary.
StepTest Exists(const StepScreen& screen, std::string path) {
  return [&stage = screen.stage, path = std::move(path)] { return stage.Find(path) != nullptr; };
}

// Passes at once for an object that has not shown yet; `SeenThenGone` is the one that waits for it
// to come first.
StepTest Gone(const StepScreen& screen, std::string path) {
  return [&stage = screen.stage, path = std::move(path)] { return stage.Find(path) == nullptr; };
}

StepTest InScene(const StepScreen& screen, App::Scene scene) {
  return [&scenes = screen.scenes, scene] { return scenes.SceneName() == EnumName(scene); };
}

StepTest AtHome(const StepScreen& screen) {
  // During a change of scene the name is still the one being left.
  return [&scenes = screen.scenes] { return !scenes.IsLoading() && scenes.SceneName() == EnumName(App::Scene::Home); };
}

StepTest InMenu(const StepScreen& screen, std::string menuName) {
  return All({AtHome(screen), [&facts = screen.facts, menuName = std::move(menuName)] { return facts.MenuName() == menuName; }});
}

StepTest HomeReady(const StepScreen& screen) {
  // Nothing is remembered between polls: all of it must hold on the same one. Of the two panel
  // mission markers, either is enough.
  return All({InMenu(screen, EnumName(App::Menu::Home)), [&facts = screen.facts] { return !facts.InMenuTransition(); },
              [&modals = screen.modals] { return !modals.Any(); }, Exists(screen, "HomeUpdated"),
              Exists(screen, "HomeMenuChanged"),
              [&stage = screen.stage] { return stage.Find("PanelMissionOpenChecked") || stage.Find("PanelMissionOpened"); }});
}

StepTest Unlocked(std::function<IOutGameDataGetter::QuestPtr()> quest) {
  return [quest = std::move(quest)] {
    // Looked up anew on each poll, so a quest that appears or opens later is noticed.
    const auto found = quest();
    return found && !found->IsLock();
  };
}

StepTest AnimationWait(const StepScreen& screen, std::string path) {
  return [&stage = screen.stage, path = std::move(path), settling = Settling(screen.stage.Loop())]() mutable {
    if (!settling.IsHeld()) {
      Engine::SceneObject* object = stage.Find(path);
      if (!object) return false;
      settling.Hold(*object);
    }
    // Polled on the very poll that finds the object, so an animation already playing is caught at
    // once.
    return settling.Poll();
  };
}

StepTest UnlockWait(const StepScreen& screen, std::string path, StepTest alsoOncePlayed) {
  return [&stage = screen.stage, path = std::move(path), alsoOncePlayed = std::move(alsoOncePlayed),
          settling = Settling(screen.stage.Loop()), timer = 0.0F]() mutable {
    if (!settling.IsHeld()) {
      timer += stage.Loop().DeltaTime();
      // Checked before the lookup: at 0.4 s a poll the timer reads 0.4, 0.8, 1.2, and the third
      // poll passes even if the badge has just appeared. Once the badge is held, this timer no
      // longer counts.
      if (timer >= LimitTime) return true;
      Engine::SceneObject* badge = stage.Find(path);
      // Unlike in `AnimationWait`, an object without an animation is not held, and the time limit
      // runs on.
      if (!badge || !badge->GetComponentInChildren<AnimationHelperBase>()) return false;
      settling.Hold(*badge);
    }
    return settling.Poll() && (!alsoOncePlayed || alsoOncePlayed());
  };
}

StepTest QuestCellWait(const StepScreen& screen, std::string cell, std::string unlockPath) {
  return [appear = AnimationWait(screen, std::move(cell)), unlock = UnlockWait(screen, std::move(unlockPath)),
          hasAppeared = false]() mutable {
    if (!hasAppeared) {
      // The poll that sees the cell settled still fails, so the badge's time limit starts on the
      // next one.
      hasAppeared = appear();
      return false;
    }
    return unlock();
  };
}

StepTest ImageEnabled(const StepScreen& screen, std::string path) {
  return
      [&stage = screen.stage, path = std::move(path), object = Engine::Handle<Engine::SceneObject>(), isHeld = false]() mutable {
        if (!isHeld) {
          object = stage.Find(path);
          if (!object) return false;
          isHeld = true;
        }
        // A picture may lie in a mask that carries the name.
        return object && std::ranges::any_of(object->GetComponentsInChildren<Engine::Image>(),
                                             [](const Engine::Image* image) { return image->Enabled() && image->GetSprite(); });
      };
}

StepTest SeenWithinThreePolls(const StepScreen& screen, std::string path) {
  return [&stage = screen.stage, path = std::move(path), polls = 0, isSeen = false]() mutable {
    // Asked before looking, so a sighting counts one poll later: seen on the second, it passes on
    // the third.
    if (polls > 2 || isSeen) return true;
    isSeen = stage.Find(path) != nullptr;
    ++polls;
    return false;
  };
}

StepTest SeenThenGone(const StepScreen& screen, std::string path, StepTest whileLooking) {
  return [&stage = screen.stage, path = std::move(path), whileLooking = std::move(whileLooking), isSeen = false]() mutable {
    if (!isSeen) {
      // After this latch is set, `whileLooking` is not asked again.
      isSeen = whileLooking() && stage.Find(path) != nullptr;
      return false;
    }
    return stage.Find(path) == nullptr;
  };
}

}  // namespace StepTests

// `plan` has been moved from by the time the body runs, so the texts are read from `plan_`.
FeatureStep::FeatureStep(Plan plan, const Engine::Stage& stage) : plan_(std::move(plan)), stage_(stage) {
  if (plan_.message) SetTutorialMessage(*plan_.message);
  if (plan_.pages) SetTutorialPictureMessage(*plan_.pages);
}

std::optional<Model::TutorialObjects> FeatureStep::TutorialObjects() const {
  if (!plan_.highlight || IsLeft()) return std::nullopt;
  return Model::TutorialObjects{.OriginalObjectName = plan_.highlight()};
}

// A start test that has passed is polled again as long as the target cannot be lifted, and must
// still hold then.
bool FeatureStep::IsStartOK() {
  if (!plan_.start()) return false;
  if (!plan_.highlight || IsLeft()) return true;
  Engine::SceneObject* target = App::TutorialSystem::FindShown(stage_, plan_.highlight());
  return target && App::TutorialSystem::MayLift(*target);
}

bool FeatureStep::IsEnded() {
  // An end test decides alone: neither `Close` nor leaving `within` ends such a step.
  if (plan_.end) return plan_.end();
  if (!isEnd_ && IsLeft()) Close();
  return isEnd_;
}

bool FeatureStep::IsLeft() const { return !plan_.within.empty() && !stage_.Find(plan_.within); }

void FeatureStep::Close() {
  AbstractTutorial::Close();
  isEnd_ = true;
}

std::function<std::string()> Highlight(std::string path) {
  return [path = std::move(path)] { return path; };
}

StepTest EndsAtOnce() { return StepTests::Always(); }

// A plain `Gone` would end the step before its modal had opened.
StepTest PicturesClosed(const StepScreen& screen) { return StepTests::SeenThenGone(screen, "ModalPictureTutorial"); }

StepTest MessageClosed(const StepScreen& screen) { return StepTests::SeenThenGone(screen, "ModalClose"); }

}  // namespace Vorlan::Domain::Tutorial::System::Model
