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

Engine::SceneObject* Find(std::string_view path) { return Engine::Stage::Current().Find(path); }

float FrameTime() { return FrameLoop::Current().DeltaTime(); }

/// The wait on one animation, once its object has been found.
class Settling {
 public:
  /// Null when the object has none: it counts as standing still.
  void Hold(Engine::SceneObject& object) {
    isHeld_ = true;
    helper_ = object.GetComponentInChildren<AnimationHelperBase>();
  }
  [[nodiscard]] bool IsHeld() const { return isHeld_; }

  bool Poll() {
    const bool isPlaying = helper_ && helper_->IsPlaying();
    if (wasPlaying_) return !isPlaying;
    wasPlaying_ = isPlaying;
    if (isPlaying) return false;
    idle_ += FrameTime();
    return idle_ >= StepTests::LimitTime;
  }

 private:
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

StepTest All(std::vector<StepTest> tests) {
  return [tests = std::move(tests)] { return std::ranges::all_of(tests, [](const StepTest& test) { return test(); }); };
}

StepTest Exists(std::string path) {
  return [path = std::move(path)] { return Find(path) != nullptr; };
}

StepTest Gone(std::string path) {
  return [path = std::move(path)] { return Find(path) == nullptr; };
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
  return All({InMenu(screen, EnumName(App::Menu::Home)), [&facts = screen.facts] { return !facts.InMenuTransition(); },
              [&modals = screen.modals] { return !modals.Any(); }, Exists("HomeUpdated"), Exists("HomeMenuChanged"),
              [] { return Find("PanelMissionOpenChecked") || Find("PanelMissionOpened"); }});
}

StepTest Unlocked(std::function<IOutGameDataGetter::QuestPtr()> quest) {
  return [quest = std::move(quest)] {
    const auto found = quest();
    return found && !found->IsLock();
  };
}

StepTest AnimationWait(std::string path) {
  return [path = std::move(path), settling = Settling()]() mutable {
    if (!settling.IsHeld()) {
      Engine::SceneObject* object = Find(path);
      if (!object) return false;
      settling.Hold(*object);
    }
    return settling.Poll();
  };
}

StepTest UnlockWait(std::string path, StepTest alsoOncePlayed) {
  return [path = std::move(path), alsoOncePlayed = std::move(alsoOncePlayed), settling = Settling(), timer = 0.0F]() mutable {
    if (!settling.IsHeld()) {
      timer += FrameTime();
      if (timer >= LimitTime) return true;
      Engine::SceneObject* badge = Find(path);
      if (!badge || !badge->GetComponentInChildren<AnimationHelperBase>()) return false;
      settling.Hold(*badge);
    }
    return settling.Poll() && (!alsoOncePlayed || alsoOncePlayed());
  };
}

StepTest QuestCellWait(std::string cell, std::string unlockPath) {
  return [appear = AnimationWait(std::move(cell)), unlock = UnlockWait(std::move(unlockPath)), hasAppeared = false]() mutable {
    if (!hasAppeared) {
      hasAppeared = appear();
      return false;
    }
    return unlock();
  };
}

StepTest ImageEnabled(std::string path) {
  return [path = std::move(path), object = Engine::Handle<Engine::SceneObject>(), isHeld = false]() mutable {
    if (!isHeld) {
      object = Find(path);
      if (!object) return false;
      isHeld = true;
    }
    // A picture may lie in a mask that carries the name.
    return object && std::ranges::any_of(object->GetComponentsInChildren<Engine::Image>(),
                                         [](const Engine::Image* image) { return image->Enabled() && image->GetSprite(); });
  };
}

StepTest SeenWithinThreePolls(std::string path) {
  return [path = std::move(path), polls = 0, isSeen = false]() mutable {
    if (polls > 2 || isSeen) return true;
    isSeen = Find(path) != nullptr;
    ++polls;
    return false;
  };
}

StepTest SeenThenGone(std::string path, StepTest whileLooking) {
  return [path = std::move(path), whileLooking = std::move(whileLooking), isSeen = false]() mutable {
    if (!isSeen) {
      isSeen = whileLooking() && Find(path) != nullptr;
      return false;
    }
    return Find(path) == nullptr;
  };
}

}  // namespace StepTests

FeatureStep::FeatureStep(Plan plan) : plan_(std::move(plan)) {
  if (plan_.message) SetTutorialMessage(*plan_.message);
  if (plan_.pages) SetTutorialPictureMessage(*plan_.pages);
}

std::optional<Model::TutorialObjects> FeatureStep::TutorialObjects() const {
  if (!plan_.highlight || IsLeft()) return std::nullopt;
  return Model::TutorialObjects{.OriginalObjectName = plan_.highlight()};
}

bool FeatureStep::IsStartOK() {
  if (!plan_.start()) return false;
  if (!plan_.highlight || IsLeft()) return true;
  Engine::SceneObject* target = App::TutorialSystem::FindShown(plan_.highlight());
  return target && App::TutorialSystem::MayLift(*target);
}

bool FeatureStep::IsEnded() {
  if (plan_.end) return plan_.end();
  if (!isEnd_ && IsLeft()) Close();
  return isEnd_;
}

bool FeatureStep::IsLeft() const { return !plan_.within.empty() && !Find(plan_.within); }

void FeatureStep::Close() {
  AbstractTutorial::Close();
  isEnd_ = true;
}

std::function<std::string()> Highlight(std::string path) {
  return [path = std::move(path)] { return path; };
}

StepTest EndsAtOnce() { return StepTests::Always(); }

StepTest PicturesClosed() { return StepTests::SeenThenGone("ModalPictureTutorial"); }

StepTest MessageClosed() { return StepTests::SeenThenGone("ModalClose"); }

}  // namespace Vorlan::Domain::Tutorial::System::Model
