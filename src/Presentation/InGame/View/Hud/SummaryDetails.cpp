/*
 * Fills the short panels of an ally or an enemy and keeps them up to date while they show. Each
 * Show first clears showDisposables_ and then subscribes the labels to the new unit, so they never
 * follow two units at once; for a unit in the deck the numbers are written once and nothing is
 * followed. Hiding ends the following, switches the object off and then reports it, which on the
 * ally panel may wait for an animation.
 */
#include "Presentation/InGame/View/Hud/SummaryDetails.h"

#include <charconv>
#include <optional>

#include "Core/Format.h"
#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Combat/UnitBlockStatus.h"
#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Enemy/EnemyFort.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Skill/ActiveSkill.h"
#include "Domain/InGame/Model/Unit/GameHp.h"
#include "Domain/InGame/Model/Unit/UnitSpeedStatus.h"
#include "Engine/Graphics/PicturesAhead.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(AllySummaryDetailUnitIcon);
VORLAN_COMPONENT(AllySummaryDetail);
VORLAN_COMPONENT(EnemySummaryDetail);

namespace {

constexpr const char* NoValue = "-";

/// The number that a stat's display text shows, without its group separators; none for a text that shows no number.
std::optional<double> ShownNumber(const std::string& text) {
  // Only commas are dropped, so "1,250" is read as 1250.
  std::string digits;
  for (const char c : text) {
    if (c != ',') digits += c;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole text has to be a number. "12%" would parse as 12 but leaves a rest, so it gives
  // none, as do "-" and an empty text.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

/// Shows the present value of a stat coloured against the unit's own, now and at each change.
template <class Value>
void Follow(Lifetime& lifetime, Engine::Label& label, Value base, const ReactiveProperty<Value>& affected) {
  // The base is turned into text once, here, so later values are compared with the base as it was
  // when the panel was filled.
  affected.Subscribe(lifetime, [&label, baseText = base.DisplayValue()](const Value& value) {
    label.SetText(StatusColor::UpdateStatusColor(baseText, value.DisplayValue()));
  });
}

}  // namespace

// Compares the numbers as displayed, so a change too small to alter the text keeps the base
// colour. From "1,000" to "1,200" is positive and from "1,000" to "900" negative; compared as
// plain text, "900" would come out the greater. Equal numbers, or a text without a number, give
// the base colour.
std::string StatusColor::UpdateStatusColor(const std::string& beforeText, const std::string& afterText) {
  const std::optional<double> before = ShownNumber(beforeText);
  const std::optional<double> after = ShownNumber(afterText);
  const char* format = BASE_COLOR_FORMAT;
  if (before && after && *before < *after) format = POSITIVE_COLOR_FORMAT;
  if (before && after && *after < *before) format = NEGATIVE_COLOR_FORMAT;
  return Format(format, afterText);
}

void AllySummaryDetail::Awake() {
  // The animator is optional; Open and Hide both manage without one.
  animator_ = Object().GetComponent<Engine::Animator>();
  if (animator_) animator_->OnEvent("OnHideAnimationEnd").Subscribe(lifetime_, [this](const auto&) { OnHideAnimationEnd(); });
  allyIcon_->OnClick().Subscribe(lifetime_, [this] {
    // Empty while a deck unit is shown, so pressing the icon then asks for nothing.
    if (allyUnit_) onRequestDetail_.OnNext(allyUnit_);
  });
}

void AllySummaryDetail::Show(Battle::IAllyUnit& ally) {
  allyUnit_ = &ally;
  showDisposables_.Clear();
  allyIcon_->SetUnit(ally);
  // The name is kept in the deck, not read from the ally. Without a deck or an entry the label is
  // emptied, so that the last unit's name does not stay.
  const Battle::IDeckUnit* deckUnit = deck_ ? deck_->Get(ally.Index()) : nullptr;
  unitName_->SetText(deckUnit ? deckUnit->UnitName() : "");
  unitName_->SetReserveRestart();
  hpGauge_->SetHp(ally.HP(), true);
  const Battle::IUnitAttackStatus& attack = ally.AttackStatus();
  const Battle::IUnitDamageStatus& damage = ally.DamageStatus();
  const Battle::IUnitBlockStatus& block = ally.BlockStatus();
  Follow(showDisposables_, *attack_, attack.Attack(), attack.AffectedAttack());
  Follow(showDisposables_, *physicalDefense_, damage.PhysicsDefense(), damage.AffectedPhysicsDefense());
  Follow(showDisposables_, *energyDefense_, damage.EnergyDefense(), damage.AffectedEnergyDefense());
  Follow(showDisposables_, *block_, block.BlockLevel(), block.AffectedBlockLevel());
  const Battle::IActiveSkill* skill = ally.ActiveSkill();
  skillDescription_->SetText(Format(ActiveSkillFormat, skill ? skill->Detail() : std::string()));
  Open();
  // Sent last, when the panel is filled and switched on.
  onShowAllyUnit_.OnNext(&ally);
}

void AllySummaryDetail::Show(const Battle::IDeckUnit& deckUnit) {
  allyUnit_ = nullptr;
  // Without this, a change to the ally shown before would write over the fixed numbers below.
  showDisposables_.Clear();
  allyIcon_->SetBaseUnit(deckUnit);
  unitName_->ChangeText(deckUnit.UnitName());
  const Battle::Status& status = deckUnit.Status();
  hpGauge_->SetFull(FormatNumber(status.HP, "N0"), true);
  attack_->SetText(FormatNumber(status.Attack, "N0"));
  physicalDefense_->SetText(FormatNumber(status.PhysicsDefense, "N0"));
  energyDefense_->SetText(FormatNumber(status.EnergyDefense, "N0"));
  block_->SetText(FormatNumber(status.BlockLevel, "N0"));
  skillDescription_->SetText(Format(DeckActiveSkillFormat, status.Skills.ActiveSkill.Detail));
  Open();
  onShowDeckUnit_.OnNext(&deckUnit);
}

void AllySummaryDetail::Open() {
  Object().SetActive(true);
  if (!animator_) return;
  // A "Hide" still waiting in the animator would close the panel that is just being opened, so it
  // is taken back first.
  animator_->ResetTrigger("Hide");
  animator_->SetTrigger("Open");
}

void AllySummaryDetail::Hide() {
  // Without an animation to end, the panel goes at once.
  if (!animator_ || !Object().ActiveInHierarchy()) return OnHideAnimationEnd();
  // From here the panel stays active and goes on following its unit until the animation's event
  // calls OnHideAnimationEnd.
  animator_->ResetTrigger("Open");
  animator_->SetTrigger("Hide");
}

void AllySummaryDetail::OnHideAnimationEnd() {
  showDisposables_.Clear();
  hpGauge_->ClearDisposable();
  Object().SetActive(false);
  onHide_.OnNext();
}

void EnemySummaryDetail::Awake() {
  detailButton_->OnClick().Subscribe(lifetime_, [this] {
    // Each Show sets one of the two pointers and empties the other, so a press asks for one detail
    // at most.
    if (shownUnit_) return onRequestEnemyDetail_.OnNext(shownUnit_);
    if (shownFort_) onRequestFortDetail_.OnNext(shownFort_);
  });
}

void EnemySummaryDetail::LoadIcon(const Battle::ResourceId& resourceId) {
  if (!unitResourceLoader_) return;
  // Renewing the lifetime drops the load before it, so a slow icon of an earlier enemy cannot
  // replace the right one.
  Vorlan::Start(iconLoadDisposable_.Renew(), unitResourceLoader_->LoadEnemyUnitIconAsync(
                                                 resourceId, [this](const auto& sprite) { enemyIcon_->SetSprite(sprite); }));
}

void EnemySummaryDetail::Ready(const Battle::ResourceId& resourceId) {
  if (!unitResourceLoader_) return;
  // This load has a lifetime of its own, so readying one enemy does not cut off the icon of the
  // one on show.
  Vorlan::Start(readying_.Renew(), unitResourceLoader_->LoadEnemyUnitIconAsync(resourceId, [this](const auto& sprite) {
    if (!sprite) return;
    // Before what the battle makes ahead: the tap shows the summary within a few frames.
    Engine::PicturesAhead(GetStage(), {.urgency = Engine::Urgency::Now}).Ready([&] {
      // The panel is showing an enemy, whose icon must stay; the new sprite is only prepared.
      if (Object().ActiveSelf()) return enemyIcon_->Prefetch(sprite);
      // Hidden, the summary draws nothing until it shows with this icon.
      enemyIcon_->SetSprite(sprite);
      Engine::PrefetchSubtree(Object());
    });
  }));
}

// Only adds subscriptions, so both Shows must have cleared showDisposables_ before they call it.
void EnemySummaryDetail::ShowDefenses(const Battle::IDamageable& target) {
  const Battle::IUnitDamageStatus& damage = target.DamageStatus();
  Follow(showDisposables_, *physicalDefense_, damage.PhysicsDefense(), damage.AffectedPhysicsDefense());
  Follow(showDisposables_, *energyDefense_, damage.EnergyDefense(), damage.AffectedEnergyDefense());
}

void EnemySummaryDetail::Show(Battle::IEnemyUnit& enemyUnit) {
  shownUnit_ = &enemyUnit;
  shownFort_ = nullptr;
  showDisposables_.Clear();
  LoadIcon(enemyUnit.ResourceId());
  unitName_->SetText(enemyUnit.UnitName());
  unitName_->SetReserveRestart();
  hpGauge_->SetHp(enemyUnit.HP(), false);
  const Battle::IUnitAttackStatus& attack = enemyUnit.AttackStatus();
  Follow(showDisposables_, *attack_, attack.Attack(), attack.AffectedAttack());
  ShowDefenses(enemyUnit);
  const Battle::IUnitSpeedStatus& speed = enemyUnit.SpeedStatus();
  Follow(showDisposables_, *speed_, speed.Speed(), speed.AffectedSpeed());
  bossIcon_->SetActive(enemyUnit.IsBoss());
  const bool isAir = Battle::IsAir(enemyUnit.MoveType());
  // The move and air icons go together here: both on for a flying enemy, both off for one on the
  // ground. A fort shows the move icon with the fort icon instead.
  moveIcon_->SetActive(isAir);
  airIcon_->SetActive(isAir);
  fortIcon_->SetActive(false);
  Object().SetActive(true);
  onShowEnemyUnit_.OnNext(&enemyUnit);
}

void EnemySummaryDetail::Show(Battle::IEnemyFort& fort) {
  showDisposables_.Clear();
  shownUnit_ = nullptr;
  shownFort_ = &fort;
  LoadIcon(fort.ResourceId());
  unitName_->SetText(fort.UnitName());
  unitName_->SetReserveRestart();
  // There is no speed to follow. The dash stays, because the subscription to the last enemy's
  // speed was cleared above.
  speed_->SetText(NoValue);
  hpGauge_->SetHp(fort.HP(), false);
  const Battle::IUnitAttackStatus& attack = fort.AttackStatus();
  Follow(showDisposables_, *attack_, attack.Attack(), attack.AffectedAttack());
  ShowDefenses(fort);
  bossIcon_->SetActive(false);
  moveIcon_->SetActive(true);
  airIcon_->SetActive(false);
  fortIcon_->SetActive(true);
  Object().SetActive(true);
  onShowEnemyFort_.OnNext(&fort);
}

// Closes at once, with no animation to wait for as on the ally panel.
void EnemySummaryDetail::Hide() {
  showDisposables_.Clear();
  hpGauge_->ClearDisposable();
  Object().SetActive(false);
  onHide_.OnNext();
}

}  // namespace Vorlan::Presentation::InGame::View
