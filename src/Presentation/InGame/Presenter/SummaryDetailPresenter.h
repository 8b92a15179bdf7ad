#pragma once

#include <memory>

#include "Domain/InGame/Model/Flow/InGameMode.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Domain/InGame/UseCase/Spawn/AllySpawner.h"
#include "Engine/Graphics/PicturesAhead.h"
#include "Presentation/InGame/Presenter/InGameInput.h"
#include "Presentation/InGame/View/Aim/ActiveSkillTargetMarker.h"
#include "Presentation/InGame/View/Aim/AttackRanges.h"
#include "Presentation/InGame/View/Deck/AllyDragManager.h"
#include "Presentation/InGame/View/Deck/AllyTapSpawnManager.h"
#include "Presentation/InGame/View/Deck/DeckView.h"
#include "Presentation/InGame/View/Hud/SummaryDetails.h"
#include "Presentation/InGame/View/Hud/UnitMenu.h"

namespace Vorlan::Presentation::InGame::Presenter {

/// Shows the summaries and the range circles as the battle goes: the ally summary in the deck bar's place while a hero is being
/// placed or its menu is open, and the enemy summary of the enemy or fort that the player taps, until the player touches
/// something else or it leaves the field. What a hero's menu shows on the field is readied ahead: its attack range as the hero
/// is placed, and its skill's reach and marks whenever the skill becomes ready, when the player is likely to open it, or as the
/// menu opens while the skill cools, held until the menu closes. One per battle scene.
class SummaryDetailPresenter final : public Subscriber {
 public:
  struct Services {
    View::IAllySummaryDetail& allySummary;
    View::IEnemySummaryDetail& enemySummary;
    View::IDeckView& deckView;
    View::IAllyAttackRange& allyAttackRange;
    View::IAllyActiveSkillRange& allyActiveSkillRange;
    View::IEnemyAttackRange& enemyAttackRange;
    View::IActiveSkillTargetMarker& skillTargetMarker;
    const View::AllyTapSpawnManager& tapSpawn;
    const View::AllyDragManager& drag;
    const View::IUnitMenu& unitMenu;
    const IInGameInputManager& input;
    const Battle::IReadOnlyInGameModeStatus& status;
    const Domain::InGame::UseCase::IAllySpawner& allySpawner;
    const Battle::ISpawnedUnitList& units;
    const Engine::Stage& stage;
  };

  explicit SummaryDetailPresenter(const Services& services);

 private:
  void ShowDeckUnit(const Battle::IDeckUnit* deckUnit);
  void HideDeckUnit();
  void OnClick(const Engine::PointerEvent& click);
  void OnPointerDown(const Engine::PointerEvent& event);
  void HideEnemy();
  void PrefetchSkillMarks(Battle::IAllyUnit& ally);

  Services use_;
  Lifetime enemyDespawn_;
  Lifetime fortDespawn_;
  /// What the pixels of the reach and marks of the skill of the hero in the menu are held for, while the skill cools.
  Engine::PicturesAhead marksAhead_{use_.stage, {.keeps = Engine::PicturesAhead::Keeps::UntilDrawn}};
};

}  // namespace Vorlan::Presentation::InGame::Presenter
