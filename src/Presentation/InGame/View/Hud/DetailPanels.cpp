/*
 * Turns a hero, an enemy or a fort into the texts, buttons and figure of its detail panel. Show
 * and Ready run through the same Fill: Show leaves the panel active, while Ready works only on an
 * inactive one and ends by prefetching its pictures. Values are read once per fill and not
 * followed, so an open panel keeps the numbers it was filled with. On the hero's side a successful
 * fill ends in Bind, which replaces the subscriptions of the fill before. On the enemy's side
 * LoadModel runs before Fill and keeps the figure from call to call while its look is the same.
 */
#include "Presentation/InGame/View/Hud/DetailPanels.h"

#include "Core/Format.h"
#include "Core/Log.h"
#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Combat/UnitBlockStatus.h"
#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Enemy/EnemyFort.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Placement/AllyPlacement.h"
#include "Domain/InGame/Model/Skill/SpecialSkill.h"
#include "Domain/InGame/Model/Unit/GameHp.h"
#include "Domain/InGame/Model/Unit/UnitSpeedStatus.h"
#include "Engine/Graphics/PicturesAhead.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Canvas.h"
#include "Presentation/Unit/View/UISkeletonUnit.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT_AS(UnitDetail, "InGameUnitDetail");
VORLAN_COMPONENT_AS(EnemyDetail, "InGameEnemyDetail");

namespace {

constexpr const char* PercentFormat = "{0}%";
constexpr const char* MultiplierFormat = "{0}倍";
constexpr const char* SecondsFormat = "{0}秒";
constexpr const char* NoValue = "-";

std::string General(float value) { return Format("{0}", value); }

}  // namespace

// Only the addresses are kept, so both objects must outlive the panel's use of them. Until this
// has run, OrderOf answers none, and Show and Ready change nothing.
void UnitDetail::Construct(const Battle::AllySpawnOrderFactory& allySpawnOrderFactory, const Battle::IAllyPlaces& places) {
  allySpawnOrderFactory_ = &allySpawnOrderFactory;
  places_ = &places;
}

void UnitDetail::Awake() {
  closeButton_->OnClick().Subscribe(lifetime_, [this] { Hide(); });
}

void UnitDetail::OnDestroy() {
  unisonDisposables_.End();
  visualDisposables_.End();
  skillDisposables_.End();
  specialSkillDisposables_.End();
}

// The reference is optional. When it is not set, the fields are looked up on the panel's own
// object, which must then carry them.
Unit::View::UnitDetailFields& UnitDetail::Fields() {
  return unitDetailFields_ ? *unitDetailFields_ : Object().Require<Unit::View::UnitDetailFields>();
}

// Builds the spawn order that gives the deck form its numbers and the field form its cost. None
// comes back before Construct or when the factory throws a Failure, and both Fills then give up
// before they write a label.
std::optional<Battle::AllySpawnOrder> UnitDetail::OrderOf(Battle::IDeckUnit& deckUnit) const {
  if (!allySpawnOrderFactory_ || !places_) return std::nullopt;
  // An order reads the deck unit alone; its point only has to exist. A map whose points start later lends its first one.
  Battle::PositionId positionId(0);
  // Point 0 is used if it exists. If the list begins with point 3, Get(0) finds nothing and the id
  // becomes 3. With an empty list or a null first entry it stays 0, and the factory decides
  // whether that will do.
  if (!places_->Get(positionId) && !places_->List().empty() && places_->List().front()) {
    positionId = places_->List().front()->Id();
  }
  try {
    return allySpawnOrderFactory_->Create(deckUnit.Index(), positionId);
  } catch (const Failure& failure) {
    Log::Error("The detail of deck slot {} cannot be shown: {}", deckUnit.Index().Value(), failure.what());
    return std::nullopt;
  }
}

// The panel is filled before it is switched on, so it never appears with the texts of another
// hero. When Fill answers false a closed panel stays closed.
void UnitDetail::Show(const UnitModel::UnitPtr& unit, Battle::IAllyUnit& sortiedUnit, Battle::IDeckUnit& deckUnit) {
  if (Fill(unit, sortiedUnit, deckUnit)) Object().SetActive(true);
}

void UnitDetail::Show(const UnitModel::UnitPtr& unit, Battle::IDeckUnit& deckUnit) {
  if (Fill(unit, deckUnit)) Object().SetActive(true);
}

// An open panel is left alone, since filling it here would swap the hero that the player is
// reading about.
void UnitDetail::Ready(const UnitModel::UnitPtr& unit, Battle::IAllyUnit& sortiedUnit, Battle::IDeckUnit& deckUnit) {
  if (!Object().ActiveSelf() && Fill(unit, sortiedUnit, deckUnit)) Prefetch();
}

void UnitDetail::Ready(const UnitModel::UnitPtr& unit, Battle::IDeckUnit& deckUnit) {
  if (!Object().ActiveSelf() && Fill(unit, deckUnit)) Prefetch();
}

void UnitDetail::Prefetch() {
  // Before what the battle makes ahead: the press opens the detail within a few frames.
  Engine::PicturesAhead(GetStage(), {.urgency = Engine::Urgency::Now}).Ready([this] { Engine::PrefetchSubtree(Object()); });
}

// The numbers come from the unit on the field, with the effects on it counted in; the order is
// needed for the cost alone. Both checks stand before the first label is written, so a failure
// leaves no half-filled panel.
bool UnitDetail::Fill(const UnitModel::UnitPtr& unit, Battle::IAllyUnit& sortiedUnit, Battle::IDeckUnit& deckUnit) {
  const std::optional<Battle::AllySpawnOrder> order = OrderOf(deckUnit);
  if (!unit || !order) return false;
  Unit::View::UnitDetailFields& f = Fields();
  ShowCommon(unit, *order);
  f.nameText_->SetText(unit->Profile().SummaryDetailName());
  f.SetNameTextScrollerReserveRestart();
  const Battle::IUnitAttackStatus& attack = sortiedUnit.AttackStatus();
  const Battle::IUnitDamageStatus& damage = sortiedUnit.DamageStatus();
  const Battle::CriticalStatus& critical = attack.CriticalStatus();
  f.attack_->SetText(attack.AffectedAttack().Value().DisplayValue());
  f.attackRange_->SetText(General(sortiedUnit.AttackAreaStatus().AffectedAttackArea().Value().Value().Value()));
  f.attackSpeed_->SetText(attack.AttackSpeed().Value().DisplayValue());
  const Battle::ISpecialSkill* special = sortiedUnit.SpecialSkill();
  // A unit may have no special skill; the dash then overwrites the number of the hero shown
  // before.
  f.specialAttack_->SetText(special ? special->AffectedAttack().Value().DisplayValue() : NoValue);
  f.criticalRate_->SetText(Format(PercentFormat, critical.GetAffectedCriticalRate().Hundred()));
  f.criticalDamageRate_->SetText(Format(MultiplierFormat, critical.GetAffectedCriticalDamageRate().Normalized()));
  // This form shows the hit points left at this moment, where the deck form shows the maximum.
  f.hp_->SetText(sortiedUnit.HP().CurrentHP().DisplayValue());
  f.physicsDefense_->SetText(damage.AffectedPhysicsDefense().Value().DisplayValue());
  f.energyDefense_->SetText(damage.AffectedEnergyDefense().Value().DisplayValue());
  f.relocatePreparingTime_->SetText(
      Format(SecondsFormat, sortiedUnit.Placement().Relocator().PreparingTime().Value().TotalSeconds()));
  f.blockCount_->SetText(sortiedUnit.BlockStatus().AffectedBlockLevel().Value().DisplayValue());
  Bind(unit);
  return true;
}

// Nothing is on the field yet, so the numbers are read from the order. This form must write the
// same labels as the other one, or a value of a hero shown earlier would remain.
bool UnitDetail::Fill(const UnitModel::UnitPtr& unit, Battle::IDeckUnit& deckUnit) {
  const std::optional<Battle::AllySpawnOrder> order = OrderOf(deckUnit);
  if (!unit || !order) return false;
  Unit::View::UnitDetailFields& f = Fields();
  ShowCommon(unit, *order);
  f.nameText_->SetText(unit->Profile().Name);
  f.attack_->SetText(order->Attack().DisplayValue());
  f.attackRange_->SetText(order->AttackRange().DisplayValue());
  // The order holds a cool time but the label shows a speed, so the one is converted by building
  // an AttackSpeed from it.
  f.attackSpeed_->SetText(Battle::AttackSpeed(order->AttackCoolTime()).DisplayValue());
  f.specialAttack_->SetText(order->SpecialAttack().DisplayValue());
  f.criticalRate_->SetText(Format(PercentFormat, order->CriticalRate().Hundred()));
  // The order's rate leaves out the base multiplier, so it is added here. With a base of 1.5 and
  // 0.25 in the order, the label reads 1.75倍. The field form adds nothing to the rate it reads.
  f.criticalDamageRate_->SetText(Format(
      MultiplierFormat, order->CriticalDamageRate().Normalized() + Battle::CriticalStatus::BaseCriticalDamageRate.Normalized()));
  f.hp_->SetText(order->MaxHP().DisplayValue());
  f.physicsDefense_->SetText(order->PhysicalDefense().DisplayValue());
  f.energyDefense_->SetText(order->EnergyDefense().DisplayValue());
  f.relocatePreparingTime_->SetText(Format(SecondsFormat, order->RelocationTimes().PreparingTime.Seconds()));
  f.blockCount_->SetText(order->BlockLevel().DisplayValue());
  Bind(unit);
  return true;
}

// Both Fills call this before Bind, so that Bind subscribes to the skill rows as ShowSkills has
// left them for this unit.
void UnitDetail::ShowCommon(const UnitModel::UnitPtr& unit, const Battle::AllySpawnOrder& order) {
  Unit::View::UnitDetailFields& f = Fields();
  f.maxReinforceMark_->SetActive(false);
  f.ShowProfile(*unit);
  f.attackType_->SetText(std::string(Battle::GetName(unit->Status().AttackPowerType())));
  f.cost_->SetText(order.Cost().DisplayValue());
  f.ShowSkills(*unit);
}

void UnitDetail::Bind(const UnitModel::UnitPtr& unit) {
  Unit::View::UnitDetailFields& f = Fields();
  // Each group of subscriptions is cleared before it is made again. Without that, a second fill
  // would leave the old ones in place and one tap would be reported twice.
  unisonDisposables_.Clear();
  for (const UnitModel::UnisonPtr& unison : unit->Unisons().UnisonList) {
    // The list can hold empty entries, which have nothing to click.
    if (unison) {
      unison->OnClick().Subscribe(unisonDisposables_,
                                  [this](const UnitModel::UnisonPtr& tapped) { unisonInfoSubject_.OnNext(tapped); });
    }
  }
  // Both forms bind the buttons to the hero shown, so that none of them speaks of the hero shown before.
  visualDisposables_.Clear();
  unitVisualButton_->OnTap().Subscribe(visualDisposables_, [this, unit] { openUnitVisualSubject_.OnNext(unit); });
  skillDisposables_.Clear();
  // The unit is captured by copy, because the parameter is a reference that may be gone by the
  // time a button is tapped. One function serves the active skill and all passive rows; the row
  // passes in its own skill.
  const auto forward = [this, unit](const UnitModel::Skill& skill) { skillInfoSubject_.OnNext({unit, skill}); };
  f.activeSkill_->OnInfo().Subscribe(skillDisposables_, forward);
  for (Unit::View::SkillListScrollItem& row : f.passiveSkills_) row.OnInfo().Subscribe(skillDisposables_, forward);
  specialSkillDisposables_.Clear();
  // Listeners to the special skill get the hero alone, so the tapped skill is dropped.
  f.specialSkill_->OnInfo().Subscribe(specialSkillDisposables_,
                                      [this, unit](const UnitModel::Skill&) { specialSkillInfoSubject_.OnNext(unit); });
  // The sideways position is kept and the vertical one set to 1, so a newly filled panel does not
  // open where the last one was scrolled to.
  if (scrollRect_) scrollRect_->SetNormalizedPosition({scrollRect_->NormalizedPosition().x, 1});
}

void EnemyDetail::Awake() {
  closeButton_->OnClick().Subscribe(lifetime_, [this] { Hide(); });
}

void EnemyDetail::LoadModel(const UnitModel::Enemy& enemy, Figure figure) {
  const Look look{enemy.ResourceId, figure, enemy.AttackActionType, enemy.GroundOrAir};
  // Two enemies alike in resource, figure, attack action and ground or air share one look. Going
  // from one to the other therefore keeps the figure, or the load already under way.
  if (look == modelLook_) return;
  modelLook_ = look;
  // The order matters. The pending load is dropped first, so that an older figure cannot arrive
  // after the newer one, and the viewer is reset while the old figure still exists.
  modelLoad_.Clear();
  unitViewer_->Reset();
  if (shownModel_) shownModel_->Destroy();
  shownModel_ = {};
  if (!unitResourceLoader_) return;
  const auto onLoaded = [this, figure](const Engine::TemplatePtr& loaded) {
    if (!loaded) {
      modelLook_.reset();  // Tried again with the next.
      return;
    }
    // The handle is what lets the next change of look destroy this copy.
    Engine::SceneObject& copy = loaded->Instantiate({.scene = &GetStage().ActiveScene()});
    shownModel_ = Engine::Handle(copy);
    // Forts are drawn by another component than units and bosses. The search includes inactive
    // children, so a figure that is still switched off is found too.
    if (figure == Figure::Fort) {
      if (auto* fort = copy.GetComponentInChildren<Unit::View::UIFort>(Engine::Inactive::Include)) unitViewer_->SetFort(*fort);
    } else if (auto* skeleton = copy.GetComponentInChildren<Unit::View::UISkeletonUnit>(Engine::Inactive::Include)) {
      unitViewer_->SetSkeleton(*skeleton);
    }
    // Ready has usually prefetched before a slow figure arrives, so the pictures are begun again
    // with the figure in place. An open panel is being drawn already and needs no preparing.
    if (!Object().ActiveSelf()) Prefetch();
  };
  // A figure that does not load leaves the viewer empty; the values are shown all the same.
  switch (figure) {
    case Figure::Fort:
      Vorlan::Start(modelLoad_, unitResourceLoader_->LoadFortUnitUIAsync(enemy.ResourceId, onLoaded));
      break;
    case Figure::Boss:
      Vorlan::Start(modelLoad_, unitResourceLoader_->LoadBossUIAsync(enemy.ResourceId, onLoaded));
      break;
    case Figure::Unit:
      Vorlan::Start(modelLoad_, unitResourceLoader_->LoadEnemyUnitUIAsync(enemy.AttackActionType, enemy.GroundOrAir,
                                                                          enemy.ResourceId, onLoaded));
      break;
  }
}

void EnemyDetail::Prefetch() {
  // Before what the battle makes ahead: the detail is a tap away.
  Engine::PicturesAhead(GetStage(), {.urgency = Engine::Urgency::Now}).Ready([this] { Engine::PrefetchSubtree(Object()); });
}

// A named enemy is loaded as a boss is, even when IsBoss is false.
EnemyDetail::Figure EnemyDetail::FigureOf(const Battle::IEnemyUnit& enemyUnit) {
  return enemyUnit.IsBoss() || enemyUnit.IsNamed() ? Figure::Boss : Figure::Unit;
}

// The panel opens before the figure is there, and does not wait for it. Being active already also
// keeps the load's callback from prefetching.
void EnemyDetail::Show(const UnitModel::Enemy& enemy, Battle::IEnemyUnit& enemyUnit) {
  Object().SetActive(true);
  LoadModel(enemy, FigureOf(enemyUnit));
  Fill(enemy, enemyUnit);
}

void EnemyDetail::Show(const UnitModel::Enemy& enemy, Battle::IEnemyFort& fort) {
  Object().SetActive(true);
  LoadModel(enemy, Figure::Fort);
  Fill(enemy, fort);
}

void EnemyDetail::Ready(const UnitModel::Enemy& enemy, Battle::IEnemyUnit& enemyUnit) {
  if (Object().ActiveSelf()) return;
  LoadModel(enemy, FigureOf(enemyUnit));
  Fill(enemy, enemyUnit);
  // This covers the texts and frames without waiting for the figure, whose own pictures follow
  // when its load ends.
  Prefetch();
}

void EnemyDetail::Ready(const UnitModel::Enemy& enemy, Battle::IEnemyFort& fort) {
  if (Object().ActiveSelf()) return;
  LoadModel(enemy, Figure::Fort);
  Fill(enemy, fort);
  Prefetch();
}

// The hit points are those left now, and the other numbers include the effects on the enemy. Only
// the attack type comes from the enemy's data and not from the unit on the field.
void EnemyDetail::Fill(const UnitModel::Enemy& enemy, Battle::IEnemyUnit& enemyUnit) {
  enemyName_->Show(enemy);
  const Battle::IUnitAttackStatus& attack = enemyUnit.AttackStatus();
  const Battle::IUnitDamageStatus& damage = enemyUnit.DamageStatus();
  statusFields_->Show(Unit::View::EnemyDetailStatusFields::Texts{
      .hp = enemyUnit.HP().CurrentHP().DisplayValue(),
      .attack = attack.AffectedAttack().Value().DisplayValue(),
      .attackRange = General(enemyUnit.AttackAreaStatus().AffectedAttackArea().Value().Value().Value()),
      .attackSpeed = attack.AttackSpeed().Value().DisplayValue(),
      .moveSpeed = enemyUnit.SpeedStatus().AffectedSpeed().Value().DisplayValue(),
      .attackType = std::string(Battle::GetName(enemy.AttackPowerType)),
      .physicalDefense = damage.AffectedPhysicsDefense().Value().DisplayValue(),
      .energyDefense = damage.AffectedEnergyDefense().Value().DisplayValue(),
  });
  enemyFeatures_->SetText(enemyUnit.EnemyDescription());
}

// A fort gives only its hit points and its two defences. The rest is set to a dash, not skipped,
// so that no number of an enemy shown before stays behind.
void EnemyDetail::Fill(const UnitModel::Enemy& enemy, Battle::IEnemyFort& fort) {
  enemyName_->Show(enemy);
  const Battle::IUnitDamageStatus& damage = fort.DamageStatus();
  statusFields_->Show(Unit::View::EnemyDetailStatusFields::Texts{
      .hp = fort.HP().CurrentHP().DisplayValue(),
      .attack = NoValue,
      .attackRange = NoValue,
      .attackSpeed = NoValue,
      .moveSpeed = NoValue,
      .attackType = NoValue,
      .physicalDefense = damage.AffectedPhysicsDefense().Value().DisplayValue(),
      .energyDefense = damage.AffectedEnergyDefense().Value().DisplayValue(),
  });
  enemyFeatures_->SetText(fort.EnemyDescription());
}

}  // namespace Vorlan::Presentation::InGame::View
