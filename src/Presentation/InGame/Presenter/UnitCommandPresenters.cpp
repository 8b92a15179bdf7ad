#include "Presentation/InGame/Presenter/UnitCommandPresenters.h"

#include <algorithm>

#include "Domain/InGame/Model/Ailment/StatusCondition.h"
#include "Domain/InGame/Model/Placement/AllyPlacement.h"
#include "Engine/Input/EventSystem.h"
#include "Presentation/InGame/View/AllyUnit/AllyUnitBase.h"
#include "Presentation/InGame/View/Map/AllyPosition.h"

namespace Vorlan::Presentation::InGame::Presenter {

Battle::IAllyUnit* UnitMenuPresenter::GetAllyUnit(const Engine::PointerEvent& event) {
  const auto* view = TryGetComponentInParent<View::AllyUnitBase>(event.hit.object.Get());
  return view && !view->Unit().Disposed() ? &view->Unit() : nullptr;
}

ActiveSkillPresenter::ActiveSkillPresenter(Domain::InGame::UseCase::ActiveSkillExecutor& executor,
                                           IActiveSkillAnimators& animators, const Battle::ISpawnedUnitList& units) {
  units.GetAllyList().ObserveAdd().Subscribe(lifetime_, [this, &executor, &animators](const auto& added) {
    Battle::IAllyUnit* owner = added.value;
    Battle::IActiveSkill* skill = owner->ActiveSkill();
    if (!skill) return;
    skill->OnStart().Subscribe(lifetime_, [owner, skill, &animators] {
      animators.Get(*owner).Play([skill] { skill->Impact(); }, [owner] { owner->ActiveSkillComplete(); });
    });
    skill->OnImpact().Subscribe(lifetime_, [owner, &executor] { executor.EffectStart(*owner); });
  });
}

void ActiveSkillPresenter::RequestActiveSkill(Battle::IAllyUnit& owner) {
  if (Battle::IActiveSkill* skill = owner.ActiveSkill()) skill->Start();
}

AllyRelocateSelectPresenter::AllyRelocateSelectPresenter(const Domain::InGame::UseCase::FindAllyRelocationPoints& find,
                                                         Domain::InGame::UseCase::RequestRelocateAllyUnit& request,
                                                         View::MapPositionEffect& points, const IInGameInputManager& input,
                                                         const FrameLoop& loop)
    : find_(find), request_(request), points_(points), loop_(loop) {
  input.OnClickAsObservable().Subscribe(lifetime_, [this](const Engine::PointerEvent& click) {
    if (isSelectMode_.Value() && loop_.Time(TimeMode::Unscaled) - startTime_ > GraceTime) Decide(click);
  });
}

void AllyRelocateSelectPresenter::StartRelocateSelect(Battle::IAllyUnit& unit) {
  unitLifetime_.Clear();
  selectedUnit_ = &unit;
  relocationPlaceResult_ = find_.Do(unit);
  startTime_ = loop_.Time(TimeMode::Unscaled);
  // A hero that leaves while its point is chosen takes the choice with it, so that no tap pays for a move of nobody.
  unit.OnDespawned().Subscribe(unitLifetime_, [this] { EndSelectMode(); });
  isSelectMode_.SetValue(true);
  points_.StartSelectMode(relocationPlaceResult_);
}

void AllyRelocateSelectPresenter::Decide(const Engine::PointerEvent& click) {
  const auto* point = TryGetComponentInParent<View::AllyPositionBase>(click.hit.object.Get());
  if (point && selectedUnit_ && !selectedUnit_->Disposed()) {
    if (!request_.Do(*selectedUnit_, relocationPlaceResult_, point->GetModel()->Id()).IsSuccess()) return;
  }
  EndSelectMode();
}

void AllyRelocateSelectPresenter::EndSelectMode() {
  if (!isSelectMode_.Value()) return;
  unitLifetime_.Clear();
  selectedUnit_ = nullptr;
  points_.EndSelectMode();
  isSelectMode_.SetValue(false);
}

UnitMenuPresenter::UnitMenuPresenter(View::IUnitMenu& menu, const Services& services) : menu_(menu), use_(services) {
  use_.input.OnPointerDownAsObservable().Subscribe(lifetime_, [this](const Engine::PointerEvent& event) {
    const auto hits = use_.events.RaycastAll(event.position);
    allowClick_ = std::ranges::none_of(hits, &Engine::RaycastHit::isUi);
  });
  use_.input.OnClickAsObservable().Subscribe(lifetime_, [this](const Engine::PointerEvent& click) {
    if (!use_.specialSkillSelector.IsDisabled() || !allowClick_ || use_.tutorialState.IsRunningTutorial()) return;
    if (Battle::IAllyUnit* unit = GetAllyUnit(click)) ToggleMenu(unit);
  });
  use_.input.OnClickAsObservable().Subscribe(lifetime_, [this](const Engine::PointerEvent& click) {
    if (!use_.specialSkillSelector.IsDisabled() || use_.tutorialState.IsRunningTutorial() || !shownUnit_ || click.hit.object) {
      return;
    }
    menu_.CloseMenu();
    ClearUnit();
  });
  SubscribeAim();
  menu_.OnDecideActiveSkillAsObservable().Subscribe(lifetime_, [this] {
    if (!shownUnit_ || shownUnit_->StatusCondition().IsImmobile().Value()) return;
    use_.activeSkill.RequestActiveSkill(*shownUnit_);
    menu_.CloseMenu();
    ClearUnit();
  });
  menu_.OnWithdrawalAsObservable().Subscribe(lifetime_, [this](Battle::IAllyUnit* unit) {
    if (unit && !unit->Disposed()) use_.withdrawal.Withdrawal(*unit);
    menu_.CloseMenu();
    ClearUnit();
  });
  menu_.OnRelocateAsObservable().Subscribe(lifetime_, [this](Battle::IAllyUnit* unit) {
    if (unit && !unit->Disposed()) use_.relocation.StartRelocateSelect(*unit);
    menu_.CloseMenu();
    ClearUnit();
    use_.sounds.PlaySe(App::Sound::Se::PushButton);
  });
}

void UnitMenuPresenter::CancelAim(const Battle::SpecialSkillCancelReason& reason) {
  if (reason.IsDead) {
    // The aiming hero left the field: the aim ends as a whole, and no menu opens for a hero that is gone.
    use_.specialSkill.AimEnd();
    use_.camera.ChangePanAndZoomEnable(true);
    use_.specialSkillSelector.SetForceDisabled();
    ClearUnit();
    return;
  }
  if (!shownUnit_) return;
  use_.specialSkill.AimEnd();
  use_.camera.ChangePanAndZoomEnable(true);
  Battle::IAllyUnit& unit = *shownUnit_;
  menu_.OpenMenu(unit);
  use_.specialSkillSelector.SetUnitData(unit);
  // The aim lets go of its reach at the end of this frame: the next aim's is made after that, or as play comes back from the
  // pause that gave it up.
  aimAhead_.Release();
  use_.loop.After(1).Subscribe(unitLifetime_, [this, &unit] {
    const Battle::ISpecialSkill* skill = unit.SpecialSkill();
    if (skill && skill->Enabled().Value()) PrefetchAim(unit);
  });
}

bool UnitMenuPresenter::IsPlaying() const {
  const Battle::InGameMode mode = use_.status.Mode().Value();
  return mode != Battle::InGameMode::End && mode != Battle::InGameMode::Pause;
}

void UnitMenuPresenter::SubscribeAim() {
  menu_.OnStartAimingAsObservable().Subscribe(lifetime_, [this](const View::SpecialSkillRangeSelectRequestForm& form) {
    if (!IsPlaying() || use_.specialSkillSelector.IsAiming() || !shownUnit_ || !shownUnit_->SpecialSkill()) return;
    use_.specialSkillSelector.StartAim(form);
    use_.specialSkill.AimStart(*shownUnit_, FloorToInt(shownUnit_->SpecialSkill()->CostPoint().Value()));
    use_.camera.ChangePanAndZoomEnable(false);
    menu_.CloseMenu();
    use_.sounds.PlaySe(App::Sound::Se::BattleSpecialSkill);
  });
  use_.specialSkillSelector.OnCancelAimingAsObservable().Subscribe(
      lifetime_, [this](const Battle::SpecialSkillCancelReason& reason) { CancelAim(reason); });
  const auto decide = [this](Vector3 position) {
    if (!IsPlaying() || !shownUnit_) return;
    use_.specialSkill.AimEnd();
    use_.specialSkill.EffectStart({shownUnit_, {position.x, position.y}});
    use_.camera.ChangePanAndZoomEnable(true);
    menu_.CloseMenu();
    ClearUnit();
  };
  use_.specialSkillSelector.OnDecideAimAsObservable().Subscribe(lifetime_, decide);
  menu_.OnDecideAimAsObservable().Subscribe(lifetime_, decide);
}

void UnitMenuPresenter::ToggleMenu(Battle::IAllyUnit* unit) {
  // An aim fires for the hero shown, so no tap, on the field, on a deck icon or through a tutorial's rectangle, may show
  // another while it runs.
  if (!unit || unit->IsDead() || !use_.specialSkillSelector.IsDisabled()) return;
  const auto& relocator = unit->Placement().Relocator();
  if (unit == shownUnit_ || unit->Disposed() || relocator.InRelocating().Value() ||
      relocator.PreparingTime().Value().IsInCoolTime()) {
    ClearUnit();
    menu_.CloseMenu();
    return;
  }
  // The hero shown before may still be on the field: its departure must not close the menu of this one.
  ClearUnit();
  shownUnit_ = unit;
  menu_.OpenMenu(*unit);
  use_.specialSkillSelector.SetUnitData(*unit);
  unit->OnDespawned().Subscribe(unitLifetime_, [this] {
    ClearUnit();
    menu_.CloseMenu();
  });
  // As the menu opens with the skill ready, as it becomes ready while the menu shows, or, where it became ready outside play, as
  // play comes back.
  if (const Battle::ISpecialSkill* skill = unit->SpecialSkill()) {
    skill->Enabled().Subscribe(unitLifetime_, [this, unit](bool enabled) {
      if (enabled) PrefetchAim(*unit);
    });
    use_.status.Mode().Subscribe(unitLifetime_, [this, unit, skill](Battle::InGameMode mode) {
      if (Battle::IsPlay(mode) && skill->Enabled().Value() && !aimAhead_.Holds()) PrefetchAim(*unit);
    });
  }
  use_.sounds.PlaySe(App::Sound::Se::BattleUnitSelect);
}

void UnitMenuPresenter::PrefetchAim(const Battle::IAllyUnit& unit) {
  // Not during a special skill's close-up, whose own pictures are made then.
  if (!Battle::IsPlay(use_.status.Mode().Value()) || unit.Disposed()) return;
  aimAhead_.Release();
  aimAhead_.Ready([&] { use_.specialSkillSelector.Prefetch(unit); });
}

void UnitMenuPresenter::ClearUnit() {
  shownUnit_ = nullptr;
  unitLifetime_.Clear();
  aimAhead_.Release();
}

}  // namespace Vorlan::Presentation::InGame::Presenter
