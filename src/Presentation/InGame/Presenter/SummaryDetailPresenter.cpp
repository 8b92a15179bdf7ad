/*
 * Turns input and battle events into which summary panel and which range circles are on screen.
 * Two strands run side by side: deck selection, dragging and the hero menu swap the ally summary
 * with the deck bar, while presses and clicks on the field drive the enemy summary. A press comes
 * before its click, so OnPointerDown first keeps or closes the enemy panel, and OnClick then fills
 * it. Separately, spawn, skill and mode events prefetch pictures, and do so only while IsPlay
 * holds.
 */
#include "Presentation/InGame/Presenter/SummaryDetailPresenter.h"

#include "Domain/InGame/Model/Enemy/EnemyFort.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Skill/ActiveSkill.h"
#include "Engine/Ui/Button.h"
#include "Presentation/InGame/View/Enemy/EnemyUnitBase.h"
#include "Presentation/InGame/View/Enemy/Fort.h"

namespace Vorlan::Presentation::InGame::Presenter {

namespace {

Battle::IEnemyUnit* LivingEnemyAt(Engine::SceneObject* object) {
  const auto* view = TryGetComponentInParent<View::EnemyUnitBase>(object);
  return view && !view->Unit().IsDead() ? &view->Unit() : nullptr;
}

// An unbound fort view is never asked for its model and yields null, just as a dead fort does.
Battle::IEnemyFort* LivingFortAt(Engine::SceneObject* object) {
  const auto* view = TryGetComponentInParent<View::Fort>(object);
  return view && view->IsBound() && !view->Model().IsDead() ? &view->Model() : nullptr;
}

}  // namespace

SummaryDetailPresenter::SummaryDetailPresenter(const Services& services) : use_(services) {
  use_.tapSpawn.OnSelectModeStarted().Subscribe(lifetime_, [this](const Battle::IDeckUnit* unit) { ShowDeckUnit(unit); });
  use_.drag.OnDragStarted().Subscribe(lifetime_, [this](const Battle::IDeckUnit* unit) { ShowDeckUnit(unit); });
  use_.tapSpawn.OnSelectModeEnded().Subscribe(lifetime_, [this](const auto&) { HideDeckUnit(); });
  use_.drag.OnDragEnded().Subscribe(lifetime_, [this](const auto&) { HideDeckUnit(); });
  use_.unitMenu.OnOpen().Subscribe(lifetime_, [this](Battle::IAllyUnit* ally) {
    // Let go even when the event carries no hero, so that nothing readied for an earlier menu
    // stays held.
    marksAhead_.Release();
    if (!ally) return;
    use_.allySummary.Show(*ally);
    use_.allyAttackRange.Show(ally);
    use_.allyActiveSkillRange.Show(ally);
    use_.deckView.Hide();
    // A skill that cools as the menu opens shows its reach and marks the moment it becomes ready under the menu.
    const Battle::IActiveSkill* skill = ally->ActiveSkill();
    // Only a skill still cooling is handled here; one already enabled is left to the Enabled() and
    // Mode() subscriptions below.
    if (skill && !skill->Enabled().Value() && Battle::IsPlay(use_.status.Mode().Value())) {
      marksAhead_.Release();
      marksAhead_.Ready([&] { PrefetchSkillMarks(*ally); });
    }
  });
  use_.unitMenu.OnClose().Subscribe(lifetime_, [this] {
    marksAhead_.Release();
    use_.allySummary.Hide();
    use_.allyAttackRange.Hide();
    use_.allyActiveSkillRange.Hide();
    use_.deckView.Show();
  });
  // Only in play: not during a special skill's close-up, whose own pictures are made then. Skills that became ready meanwhile,
  // or before the battle began, are readied as play comes back.
  use_.allySpawner.OnSpawnedUnit().Subscribe(lifetime_, [this](Battle::IAllyUnit* ally) {
    if (!ally) return;
    if (Battle::IsPlay(use_.status.Mode().Value())) use_.allyAttackRange.Prefetch(*ally);
    const Battle::IActiveSkill* skill = ally->ActiveSkill();
    if (!skill) return;
    // This subscription is tied to the presenter's lifetime, not the hero's, so it can fire for a
    // hero that is gone; PrefetchSkillMarks turns a disposed one away.
    skill->Enabled().Subscribe(lifetime_, [this, ally](bool enabled) {
      if (enabled && Battle::IsPlay(use_.status.Mode().Value())) PrefetchSkillMarks(*ally);
    });
  });
  use_.status.Mode().Subscribe(lifetime_, [this](Battle::InGameMode mode) {
    if (!Battle::IsPlay(mode)) return;
    for (Battle::IAllyUnit* ally : use_.units.GetAllyList().Items()) {
      if (ally && ally->ActiveSkill() && ally->ActiveSkill()->Enabled().Value()) PrefetchSkillMarks(*ally);
    }
  });
  use_.input.OnClickAsObservable().Subscribe(lifetime_, [this](const Engine::PointerEvent& click) { OnClick(click); });
  use_.input.OnPointerDownAsObservable().Subscribe(lifetime_,
                                                   [this](const Engine::PointerEvent& event) { OnPointerDown(event); });
}

void SummaryDetailPresenter::PrefetchSkillMarks(Battle::IAllyUnit& ally) {
  if (ally.Disposed()) return;
  use_.allyActiveSkillRange.Prefetch(ally);
  use_.skillTargetMarker.Prefetch(ally);
}

void SummaryDetailPresenter::ShowDeckUnit(const Battle::IDeckUnit* deckUnit) {
  if (!deckUnit) return;
  use_.allySummary.Show(*deckUnit);
  use_.deckView.Hide();
}

void SummaryDetailPresenter::HideDeckUnit() {
  use_.allySummary.Hide();
  use_.deckView.Show();
}

// Only shows; hiding is left to the press. With enemy A shown, a tap on enemy B swaps the panel in
// place: the press on B returns early from OnPointerDown, and the click then calls Show for B.
void SummaryDetailPresenter::OnClick(const Engine::PointerEvent& click) {
  if (!Battle::IsPlay(use_.status.Mode().Value())) return;
  Engine::SceneObject* object = click.hit.object.Get();
  if (Battle::IEnemyUnit* enemy = LivingEnemyAt(object)) {
    enemy->OnDespawned().Subscribe(enemyDespawn_.Renew(), [this, enemy](const auto&) {
      enemyDespawn_.Clear();
      // The watch outlasts the panel, since neither closing it nor tapping a fort clears
      // enemyDespawn_. Tap enemy A, then a fort, and A's departure still arrives here; the
      // comparison keeps it from closing the fort's summary.
      if (use_.enemySummary.ShownUnit() == enemy) HideEnemy();
    });
    use_.enemySummary.Show(*enemy);
    use_.enemyAttackRange.Show(enemy);
    return;
  }
  if (Battle::IEnemyFort* fort = LivingFortAt(object)) {
    fort->OnDespawned().Subscribe(fortDespawn_.Renew(), [this, fort](const auto&) {
      fortDespawn_.Clear();
      if (use_.enemySummary.ShownFort() == fort) HideEnemy();
    });
    use_.enemySummary.Show(*fort);
    // The circle of an enemy tapped before would otherwise stay on the field beside the fort's
    // summary.
    use_.enemyAttackRange.Hide();
  }
}

// Has no mode check, unlike OnClick, so a press can close the panel outside play too. A press that
// meets no object goes straight to HideEnemy.
void SummaryDetailPresenter::OnPointerDown(const Engine::PointerEvent& event) {
  Engine::SceneObject* object = event.hit.object.Get();
  if (object) {
    // A press on an enemy or fort shows its summary as it is let go: its icon is begun now.
    if (const Battle::IEnemyUnit* enemy = LivingEnemyAt(object)) return use_.enemySummary.Ready(enemy->ResourceId());
    if (const Battle::IEnemyFort* fort = LivingFortAt(object)) return use_.enemySummary.Ready(fort->ResourceId());
    // The cast reaches the concrete view's scene object through the interface. If the view is no
    // component, presses on the panel get no exception of their own.
    const auto* summary = dynamic_cast<const Engine::Component*>(&use_.enemySummary);
    if (summary && object->IsWithin(summary->Object())) return;
    // Buttons are spared wherever they stand, so using the controls leaves the enemy summary open.
    if (TryGetComponentInParent<Engine::Button>(object)) return;
  }
  HideEnemy();
}

void SummaryDetailPresenter::HideEnemy() {
  use_.enemySummary.Hide();
  use_.enemyAttackRange.Hide();
}

}  // namespace Vorlan::Presentation::InGame::Presenter
