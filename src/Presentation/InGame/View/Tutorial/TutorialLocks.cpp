/*
 * Steers the player during tutorial battles with three components that share no state. One hides
 * or covers listed controls as it is constructed, one covers deck icons in Start, and one compares
 * the aiming flag with its last known value in Update to show or hide a hint. The hint is copied
 * into a circle of the tutorial overlay, which may not exist yet, so a routine can finish that job
 * later.
 */
#include "Presentation/InGame/View/Tutorial/TutorialLocks.h"

#include "Core/Log.h"
#include "Engine/Input/EventTrigger.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"

namespace Vorlan::Presentation::InGame::View {
namespace {

using Engine::SceneObject;

/// Covers its parent exactly, wherever the layout puts it.
void Cover(SceneObject& cover) {
  cover.SetHints({.flows = false});
  cover.SetAnchors({0, 0}, {1, 1});
  cover.SetPivot({0.5F, 0.5F});
  cover.SetLocalPosition({});
  cover.SetLocalScale(1);
  // With the anchors at the parent's corners, zero offsets give the cover the parent's size even
  // when that changes.
  cover.SetOffsets({}, {});
}

}  // namespace

VORLAN_COMPONENT(TutorialUI);
VORLAN_COMPONENT(TutorialUnitIconLock);
VORLAN_COMPONENT(TutorialTapGuidance);

void TutorialUI::Construct(const Battle::IInGameTutorialState& tutorialState, Battle::IInGameToast& toast) {
  if (tutorialState.IsIntroTutorial()) {
    for (SceneObject& object : disableOnTutorial_) object.SetActive(false);
  }
  // This test has the last word: an introductory state that reports no running tutorial ends with
  // the objects shown and nothing locked.
  if (!tutorialState.IsRunningTutorial() && !tutorialState.IsRunningFreeTutorial()) {
    for (SceneObject& object : disableOnTutorial_) object.SetActive(true);
    return;
  }
  for (SceneObject& object : lockOnTutorial_) Lock(object, toast);
}

void TutorialUI::Lock(SceneObject& object, Battle::IInGameToast& toast) {
  // Has to come before the cover is made: the cover goes under the same object, and its own
  // graphics would stop taking presses too.
  for (Engine::Graphic* graphic : object.GetComponentsInChildren<Engine::Graphic>(Engine::Inactive::Include)) {
    graphic->SetRaycastTarget(false);
  }
  SceneObject& cover = lockImage_->Instantiate(object);
  cover.SetActive(true);
  Cover(cover);
  if (auto* button = cover.GetComponentInChildren<Engine::Button>()) {
    button->OnClick().Subscribe(lifetime_, [&toast] { toast.ShowToast(std::string(LockedMessage)); });
  }
}

std::optional<int> TutorialUnitIconLock::FreeUnitId(int questId) {
  switch (questId) {
    case 1:
      return 1015001201;
    case 2:
      return 1036002701;
    case 3:
      return 1019001601;
    default:
      return std::nullopt;
  }
}

void TutorialUnitIconLock::Start() {
  if (!tutorialState_ || !tutorialState_->IsRunningTutorial()) return;
  const std::optional<int> free = FreeUnitId(tutorialState_->QuestId());
  if (!free) return;
  for (DraggableAllyIcon* icon : deckView_->DeckUnits()) {
    // Empty slots get no lock. In quest 2, for example, the icon of unit 1036002701 stays free and
    // the other filled ones are covered.
    if (!icon->DeckUnit() || icon->DeckUnit()->UnitId().Value() == std::to_string(*free)) continue;
    SceneObject& lock = SceneObject::Create("LockImage", icon->Object());
    Cover(lock);
    auto& image = lock.AddComponent<Engine::Image>();
    image.SetSprite(*srcSprite_);
    image.SetRaycastTarget(true);
    // A press on the lock would otherwise pass on to the icon beneath it, the nearest object that takes presses.
    lock.AddComponent<Engine::EventTrigger>();
  }
}

void TutorialTapGuidance::Construct(const Battle::IInGameTutorialState& tutorialState,
                                    const ISpecialSkillRangeSelector& selector) {
  selector_ = &selector;
  isIntro_ = tutorialState.IsIntroTutorial();
  if (!isIntro_) return;
  // Starting from the present state means that an aim already under way is no change and brings no
  // hint.
  wasAiming_ = selector.IsAiming();
}

void TutorialTapGuidance::Update() {
  if (!isIntro_ || !selector_) return;
  const bool isAiming = selector_->IsAiming();
  if (isAiming == wasAiming_) return;
  wasAiming_ = isAiming;
  OnAimingChanged(isAiming);
}

void TutorialTapGuidance::OnAimingChanged(bool isAiming) {
  if (isAiming && !guidanceInstance_) {
    CreateGuidance();
    // Without a copy this aim is not counted here; the waiting routine counts it if it still lasts
    // when the overlay is found.
    if (!guidanceInstance_) return;
  }
  if (isAiming) {
    ++guidanceDisplayCount_;
    Place();
  }
  if (guidanceInstance_) guidanceInstance_->SetActive(isAiming);
}

void TutorialTapGuidance::CreateGuidance() {
  if (!cachedTutorialCanvas_) cachedTutorialCanvas_ = GetStage().Find(TutorialCanvasName);
  if (cachedTutorialCanvas_) {
    MakeCopy(*cachedTutorialCanvas_);
    return;
  }
  if (isWaitingForCanvas_) return;
  isWaitingForCanvas_ = true;
  StartRoutine(WaitForCanvas());
}

void TutorialTapGuidance::MakeCopy(SceneObject& panel) {
  SceneObject* circle = panel.Find(UnmaskCircleObjectName);
  if (!circle) {
    Log::Error("UnmaskCircleObject not found in TutorialCanvas/Panel");
    return;
  }
  guidanceInstance_ = guidance_->Instantiate(*circle);
}

Routine TutorialTapGuidance::WaitForCanvas() {
  for (int frame = 0; frame < CanvasWaitFrames && !cachedTutorialCanvas_; ++frame) {
    co_await Next(Loop().After());
    cachedTutorialCanvas_ = GetStage().Find(TutorialCanvasName);
  }
  // Cleared on failure too, so that a later aim can start a new wait.
  isWaitingForCanvas_ = false;
  if (!cachedTutorialCanvas_) {
    // A player may aim before the first guided step has raised the overlay: the hint is then left out, nothing worse.
    Log::Warning("TutorialCanvas not found after timeout. Tutorial guidance may not display correctly.");
    co_return;
  }
  MakeCopy(*cachedTutorialCanvas_);
  if (guidanceInstance_) {
    // The aim may have begun while the overlay was still missing: this is its showing.
    if (selector_->IsAiming()) {
      ++guidanceDisplayCount_;
      Place();
    }
    // If the aim ended during the wait, the copy stays hidden and uncounted, ready for the next
    // one.
    guidanceInstance_->SetActive(selector_->IsAiming());
  }
}

void TutorialTapGuidance::Place() {
  SceneObject& copy = *guidanceInstance_;
  // Counts 1, 2 and 3 give an x of 75, -75 and 0. From 4 on the last value is kept, and each
  // showing logs an error. Callers raise the count first, since the index is the count less one.
  float x = GuidanceXPositions.front();
  if (guidanceDisplayCount_ < 1) {
    Log::Error("TutorialTapGuidance: Invalid guidance display count ({0}). Display count should be greater than 0.",
               guidanceDisplayCount_);
  } else if (guidanceDisplayCount_ > static_cast<int>(GuidanceXPositions.size())) {
    Log::Error(
        "TutorialTapGuidance: Guidance display count ({0}) exceeds maximum allowed count ({1}). This may indicate an "
        "unexpected behavior.",
        guidanceDisplayCount_, GuidanceXPositions.size());
    x = GuidanceXPositions.back();
  } else {
    x = GuidanceXPositions[guidanceDisplayCount_ - 1];
  }
  // Out of the circle's flow, at its own size.
  Engine::LayoutHints hints = copy.Hints();
  hints.flows = false;
  copy.SetHints(hints);
  copy.SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
  copy.SetPivot({0.5F, 0.5F});
  copy.SetAnchoredPosition({x, GuidanceAnchorOffsetY});
}

}  // namespace Vorlan::Presentation::InGame::View
