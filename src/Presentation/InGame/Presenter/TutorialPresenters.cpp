/*
 * Prepares and steers guided battles: it marks the objects that tutorial steps point at, readies
 * pictures for a step, ends the lessons on defeat and runs the choice of a hero's new point. The
 * classes don't call each other, but some meet through the scene. TutorialTargetObjectPresenter
 * attaches the component that Decide looks for under a tap, and a rectangle over a hero can toggle
 * the hero's menu. Three of the constructors return at once when no tutorial is running, so their
 * objects then do nothing.
 */
#include "Presentation/InGame/Presenter/TutorialPresenters.h"

#include <algorithm>

#include "App/TutorialSystem/TutorialInputModule.h"
#include "Core/Format.h"
#include "Engine/Input/Collider.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Input/EventTrigger.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Image.h"
#include "Presentation/InGame/Service/InGameLayer.h"
#include "Presentation/InGame/View/AllyUnit/AllyUnitBase.h"
#include "Presentation/InGame/View/Tutorial/TutorialTargets.h"

namespace Vorlan::Presentation::InGame::Presenter {
namespace {

using Engine::SceneObject;
using View::TutorialTargetRect;

// Over the middle of a hero's figure, which stands 1.4 units tall on its feet.
constexpr Vector3 AllyRectPosition{0, 0.7F, 0};
constexpr Vector2 AllyRectSize{85, 140.5F};
// Shared by the placement point's rectangle and the menu button's; only the latter is also given
// ButtonRectAngle.
constexpr Vector2 ButtonRectSize{110, 110};
constexpr float ButtonRectAngle = 45;

/// The placement point, the hero and the menu button that each guided quest teaches.
struct QuestGuide {
  const char* point = nullptr;
  // Null where the quest marks no menu button; the constructor then skips WatchUnitMenu.
  const char* button = nullptr;
};

// An unlisted quest gets a guide with a null point, on which TutorialTargetRectPresenter marks
// nothing at all. Quest 1 yields the names TutorialTargetRect_MeleePosition_C, TutorialTargetRect
// for the heroes and TutorialTargetRect_ActiveSkillButton; quest 2 has no button rectangle. The
// names must match the scene's object names exactly.
QuestGuide GuideOf(int questId) {
  switch (questId) {
    case 1:
      return {"MeleePosition_C", "ActiveSkillButton"};
    case 2:
      return {"ShooterPos", nullptr};
    case 3:
      return {"MeleePosition_C", nullptr};
    default:
      return {};
  }
}

}  // namespace

TutorialTargetObjectPresenter::TutorialTargetObjectPresenter(
    const Battle::IInGameTutorialState& tutorialState, const Domain::Tutorial::System::UseCase::ITutorialObservable& tutorial,
    const Engine::Stage& stage) {
  if (!tutorialState.IsRunningTutorial()) return;
  // Runs once, so only the points on the stage at construction are marked.
  for (View::AllyPositionBase* point : stage.FindComponents<View::AllyPositionBase>()) {
    View::TutorialTargetObject::AttachTo(tutorial, &point->Object(), point);
  }
}

TutorialDefeatPresenter::TutorialDefeatPresenter(const Battle::IInGameTutorialState& tutorialState,
                                                 const Battle::IJudgement& judgement,
                                                 Domain::Tutorial::System::UseCase::ITutorialSystem& tutorial) {
  if (!tutorialState.IsRunningTutorial() || tutorialState.IsIntroTutorial()) return;
  judgement.OnDefeat().Subscribe(lifetime_, [&tutorial] { tutorial.LeaveLostBattle(); });
}

TutorialLessonAheadPresenter::TutorialLessonAheadPresenter(const Domain::Tutorial::System::UseCase::ITutorialObservable& tutorial,
                                                           View::IAllyAttackRange& attackRange,
                                                           View::IAllyActiveSkillRange& activeSkillRange,
                                                           View::ISpecialSkillRangeSelector& aim, const Engine::Stage& stage)
    : lesson_(stage, {.keeps = Engine::PicturesAhead::Keeps::UntilDrawn}) {
  tutorial.OnStart().Subscribe(lifetime_, [this, &attackRange, &activeSkillRange, &aim, &stage](const auto& step) {
    const auto objects = step ? step->TutorialObjects() : std::nullopt;
    // Steps name a scene object, not a hero. The search through the parents below finds the hero
    // when the named object is its view or sits under it, as the rectangles from WatchAllies do.
    const SceneObject* target = objects ? stage.Find(objects->OriginalObjectName) : nullptr;
    auto* view = TryGetComponentInParent<View::AllyUnitBase>(target);
    // Checked before Release, so a step that points at something other than a living hero leaves
    // the pictures of the last hero's lesson held.
    if (!view || !view->IsBound() || view->Unit().Disposed()) return;
    lesson_.Release();
    lesson_.Ready([&] {
      attackRange.Prefetch(view->Unit());
      activeSkillRange.Prefetch(view->Unit());
      aim.Prefetch(view->Unit());
    });
  });
}

TutorialTargetRectPresenter::TutorialTargetRectPresenter(const Battle::IInGameTutorialState& tutorialState,
                                                         View::IAllySpawnedUnitViewList& allies,
                                                         IUnitMenuPresenter& unitMenuPresenter, View::IUnitMenu& unitMenu,
                                                         const View::Map& map, const Engine::Stage& stage)
    : allies_(allies), unitMenuPresenter_(unitMenuPresenter), unitMenu_(unitMenu), map_(map), stage_(stage) {
  if (!tutorialState.IsRunningTutorial()) return;
  // The introductory battle is told apart before its quest id is looked at.
  if (tutorialState.IsIntroTutorial()) {
    // Both calls watch the same list, so each hero placed gets two rectangles, TutorialTargetRect1
    // and TutorialTargetRect2. Only the first toggles the menu: a second toggle for the same tap
    // would close what the first had opened.
    WatchAllies(1, true);
    WatchAllies(2, false);
    WatchUnitMenu("SpecialSkillButton");
    return;
  }
  const QuestGuide guide = GuideOf(tutorialState.QuestId());
  if (!guide.point) return;
  MarkPoint(guide.point);
  WatchAllies(0, true);
  if (guide.button) WatchUnitMenu(guide.button);
}

void TutorialTargetRectPresenter::WatchAllies(int suffix, bool togglesMenu) {
  // Works on heroes as they are added, so it has to be set up before the first one is placed.
  allies_.GetAllyList().ObserveAdd().Subscribe(lifetime_, [this, suffix, togglesMenu](const auto& added) {
    View::AllyUnitBase* view = added.value;
    auto& rect = TutorialTargetRect::CreateToChild(view->Object(), {.localPosition = AllyRectPosition, .size = AllyRectSize});
    SceneObject& object = rect.Object();
    object.SetName(suffix == 0 ? "TutorialTargetRect" : Format("TutorialTargetRect{0}", suffix));
    // Fully transparent but still a raycast target, so the rectangle takes the pointer without
    // being seen.
    object.GetOrAddComponent<Engine::Image>().SetColor(Color::White().WithAlpha(0));
    object.GetOrAddComponent<Engine::Image>().SetRaycastTarget(true);
    auto& trigger = object.GetOrAddComponent<Engine::EventTrigger>();
    if (!togglesMenu) return;
    // On the field the pointer meets colliders: this one lies over the hero's own, so a tap on the hero reaches the trigger.
    auto& collider = object.AddComponent<Engine::Collider>();
    collider.SetBox(object.Size());
    // One above the hero's own tap collider, so that this one is met first where they overlap.
    collider.SetSortingOrder(Service::InGameLayer::AllyTapCollider + 1);
    // The callback lives as long as the rectangle's object, so it keeps a handle and tests it at
    // each tap instead of trusting a bare pointer to the view.
    Engine::Handle<View::AllyUnitBase> held(view);
    trigger.OnClick().Subscribe(object.GetLifetime(), [this, held](const Engine::PointerEvent&) {
      // UnitMenuPresenter ignores clicks on heroes while a tutorial runs, which makes this trigger
      // the way for a tap on a hero to reach ToggleMenu.
      if (held && !held->Unit().Disposed()) unitMenuPresenter_.ToggleMenu(&held->Unit());
    });
  });
}

void TutorialTargetRectPresenter::WatchUnitMenu(std::string buttonName) {
  unitMenu_.OnOpen().Subscribe(lifetime_, [this, buttonName = std::move(buttonName)](Battle::IAllyUnit*) {
    // Once the rectangle holds the button, the button's path has changed and later openings find nothing.
    SceneObject* button = stage_.Find("UnitMenu/" + buttonName);
    if (!button) return;
    targetButton_ = button;
    auto& rect = TutorialTargetRect::CreateToParent(*button, {.size = ButtonRectSize, .angle = ButtonRectAngle});
    rect.Object().SetName("TutorialTargetRect_" + buttonName);
    button->GetOrAddComponent<App::TutorialSystem::TutorialInputModuleIgnore>();
  });
}

// Goes through the whole list without stopping at a match, so points that share the name are all
// marked, under the same rectangle name.
void TutorialTargetRectPresenter::MarkPoint(const std::string& pointName) {
  for (View::IAllyPosition* point : map_.GetAllyPositions()) {
    if (point->Object().Name() != pointName) continue;
    auto& rect =
        TutorialTargetRect::CreateToChild(point->Object(), {.size = ButtonRectSize, .addRaycastImage = true, .fixLayer = true});
    rect.Object().SetName("TutorialTargetRect_" + pointName);
  }
}

TutorialAllyRelocateSelectPresenter::TutorialAllyRelocateSelectPresenter(
    const Domain::Tutorial::System::UseCase::ITutorialObservable& tutorial, const IInGameInputManager& input,
    View::MapPositionEffect& points, const Domain::InGame::UseCase::FindAllyRelocationPoints& find,
    Domain::InGame::UseCase::RequestRelocateAllyUnit& request, const FrameLoop& loop, const Engine::EventSystem& events)
    : points_(points), find_(find), request_(request), loop_(loop), events_(events) {
  // Goes up at the first step's set-up and is never lowered again, so the strict rule in Decide
  // holds only before that.
  tutorial.OnPreStart().Subscribe(lifetime_, [this](const auto&) { canInput_ = true; });
  input.OnClickAsObservable().Subscribe(lifetime_, [this](const Engine::PointerEvent& click) {
    // Keeps the tap that began the choice from also deciding it. With a start at 10.00, a click at
    // 10.05 is dropped and one at 10.20 goes to Decide. Unscaled time keeps the wait the same
    // whatever the game's speed.
    if (isSelectMode_.Value() && loop_.Time(TimeMode::Unscaled) - lastClickTime_ > GraceTime) Decide(click);
  });
}

void TutorialAllyRelocateSelectPresenter::StartRelocateSelect(Battle::IAllyUnit& unit) {
  // Drops the watch on a hero chosen earlier, whose departure would otherwise end the new choice.
  unitLifetime_.Clear();
  isSelectMode_.SetValue(true);
  selectedUnit_ = &unit;
  // Kept for the whole choice: the result that points_ shows is the same one handed to request_
  // with the tapped point.
  relocationPlaceResult_ = find_.Do(unit);
  // Despite its name this holds the time at which the choice began; later clicks don't move it.
  lastClickTime_ = loop_.Time(TimeMode::Unscaled);
  // A hero that leaves while its point is chosen takes the choice with it, so that no tap pays for a move of nobody.
  unit.OnDespawned().Subscribe(unitLifetime_, [this] { EndSelectMode(); });
  points_.StartSelectMode(relocationPlaceResult_);
}

// Looks at everything under the tap rather than the click's single hit, so a point is found even
// when something else lies over it.
void TutorialAllyRelocateSelectPresenter::Decide(const Engine::PointerEvent& click) {
  const auto hits = events_.RaycastAll(click.position);
  const auto bears = [](const Engine::RaycastHit& hit) {
    return TryGetComponentInParent<View::TutorialTargetObject>(hit.object.Get()) != nullptr;
  };
  // The mark may be on any of the hits, not necessarily on the one that turns out to carry the
  // point.
  if (!canInput_ && std::ranges::none_of(hits, bears)) return;
  for (const Engine::RaycastHit& hit : hits) {
    const auto* point = TryGetComponentInParent<View::AllyPositionBase>(hit.object.Get());
    if (!point) continue;
    // The first point among the hits settles the tap. If the request is refused, or the hero is
    // disposed, the choice stays open and points further down are not tried.
    if (selectedUnit_ && !selectedUnit_->Disposed() &&
        request_.Do(*selectedUnit_, relocationPlaceResult_, point->GetModel()->Id()).IsSuccess()) {
      EndSelectMode();
    }
    return;
  }
  // No point was hit. Before the first step's set-up the choice stays open; afterwards such a tap
  // cancels it.
  if (canInput_) EndSelectMode();
}

void TutorialAllyRelocateSelectPresenter::EndSelectMode() {
  // The choice can end by a successful move, a cancelling tap or the hero's departure; a second
  // call finds the mode off and does nothing.
  if (!isSelectMode_.Value()) return;
  unitLifetime_.Clear();
  selectedUnit_ = nullptr;
  points_.EndSelectMode();
  // Lowered last, so whoever listens to IsSelectMode finds the hero and the shown points already
  // let go.
  isSelectMode_.SetValue(false);
}

}  // namespace Vorlan::Presentation::InGame::Presenter
