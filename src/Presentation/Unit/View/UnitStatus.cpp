/*
 * Shows a unit's values, previews how they would change, and plays the change as a count-up and a
 * filling gauge. Both units of a comparison are first read into Shown, and then ComparedRows and
 * ComparedParams are walked side by side, one giving the value and its writing, the other the
 * widget. The preview and the count-up touch only part of the panel, so Show with a single unit
 * has to come first to fill the rest. The experience gauge is separate: that Show empties it, and
 * SetGauge or PlayGaugeAnimation fills it.
 */
#include "Presentation/Unit/View/UnitStatus.h"

#include <algorithm>
#include <functional>

#include "Core/Format.h"
#include "Domain/InGame/Model/Value/Stats.h"

namespace Vorlan::Presentation::Unit::View {

VORLAN_COMPONENT(UnitStatusParam);
VORLAN_COMPONENT(UnitStatusLevelText);
VORLAN_COMPONENT(UnitStatus);

namespace {

constexpr const char* GroupedFormat = "N0";
// Added to the critical rate so that the row shows the whole multiplier: a bonus of 0.5 is written
// as 1.5.
constexpr float CriticalDamageBase = 1.0F;
constexpr const char* NoValue = "ー";

std::string Written(int value, bool isShowComma) {
  return isShowComma ? FormatNumber(value, GroupedFormat) : std::to_string(value);
}

std::string Written(float value, const std::string& unit, bool isShowComma) {
  return (isShowComma ? FormatNumber(value, GroupedFormat) : ToText(value)) + unit;
}

/// The values that the preview and the count-up compare, read once from a unit.
struct Shown {
  // The rows reach these fields through pointers to members. They have no initial values, so a new
  // field must also be read in the constructor.
  int totalPower, cost, attack, hp, attackRange, physicsDefense, energyDefense, specialAttack, blockCount;
  float attackSpeed, relocatePreparingTime, criticalRate, criticalDamage;

  explicit Shown(const UnitPtr& unit) {
    const auto& total = unit->TotalStatus();
    totalPower = total.TotalPower();
    cost = total.Cost();
    attack = total.Attack();
    hp = total.HP();
    attackRange = total.AttackRange();
    physicsDefense = total.PhysicsDefense();
    energyDefense = total.EnergyDefense();
    specialAttack = total.SpecialAttack();
    blockCount = total.BlockLevel();
    attackSpeed = Domain::InGame::Model::AttackSpeed(total.AttackCoolTime()).Value();
    relocatePreparingTime = total.RelocatePreparingTime().Seconds();
    criticalRate = total.CriticalRate().Hundred();
    criticalDamage = total.CriticalDamageRate().Normalized() + CriticalDamageBase;
  }
};

/// Each compared row: how to reach its value and its parameter, and how it is written.
struct Row {
  // Just one of the two pointers is set in each row. The loops test the integer first, and the
  // unit is written for decimal rows only.
  int Shown::* integer = nullptr;
  float Shown::* decimal = nullptr;
  const char* unit = "";
  bool isShowComma = true;
};

}  // namespace

void UnitStatusParam::Awake() {
  // A colour that the template leaves unset takes the game's usual red and blue.
  if (*upColor_ == Color::Clear()) upColor_ = *Color::ParseHtml("#FF5252");
  if (*downColor_ == Color::Clear()) downColor_ = *Color::ParseHtml("#817BFF");
  // Both arrows start hidden, so a parameter shows no change until SetStyle is called.
  upIcon_->SetActive(false);
  if (downIcon_) downIcon_->SetActive(false);
}

// Both SetValue overloads begin with this, so a widget that showed a change before goes back to
// plain white without arrows.
void UnitStatusParam::Reset() {
  valueText_->SetColor(Color::White());
  upIcon_->SetActive(false);
  if (downIcon_) downIcon_->SetActive(false);
}

void UnitStatusParam::SetStyle(bool isUp) {
  valueText_->SetColor(isUp ? *upColor_ : *downColor_);
  upIcon_->SetActive(isUp);
  // A template without a down icon shows a fall by the colour alone.
  if (downIcon_) downIcon_->SetActive(!isUp);
}

void UnitStatusParam::SetValue(int value, bool isShowComma) {
  Reset();
  valueText_->SetText(Written(value, isShowComma));
}

void UnitStatusParam::SetValue(float value, const std::string& valueUnit, bool isShowComma) {
  Reset();
  valueText_->SetText(Written(value, valueUnit, isShowComma));
}

void UnitStatusParam::SetEmpty() {
  Reset();
  valueText_->SetText("---");
}

void UnitStatusParam::SetUpValue(int value, bool isUp, bool isShowComma) {
  // The value goes first, because SetValue resets the colour and the arrows; the other order would
  // wipe the style.
  SetValue(value, isShowComma);
  SetStyle(isUp);
}

void UnitStatusParam::SetUpValue(float value, const std::string& valueUnit, bool isUp, bool isShowComma) {
  SetValue(value, valueUnit, isShowComma);
  SetStyle(isUp);
}

void UnitStatusParam::Play(int from, int to, float duration, bool isUp, bool isShowComma) {
  // Sets the style directly, without SetValue, and leaves the text to the count animation.
  SetStyle(isUp);
  countAnimation_->PlayAnimation(from, to, duration, isShowComma ? GroupedFormat : "");
}

void UnitStatusParam::Play(float from, float to, float duration, const std::string& valueUnit, bool isUp) {
  SetStyle(isUp);
  countAnimation_->PlayAnimation(from, to, duration, "", valueUnit);
}

void UnitStatusLevelText::SetCurrentLevel(int level) {
  for (Engine::Label& text : currentLevels_) text.SetText(std::to_string(level));
}

void UnitStatusLevelText::SetMaxLevel(int level) {
  for (Engine::Label& text : maxLevels_) text.SetText(std::to_string(level));
}

void UnitStatusLevelText::SetLayout(bool isUp) {
  defaultLayout_->SetActive(!isUp);
  upLayout_->SetActive(isUp);
}

void UnitStatus::Awake() {
  // The effect's object hides itself whenever its animation stops, so PlayGaugeAnimation has to
  // turn it on again before each play.
  gaugeAnimator_->InitializeStoppedEvent([this](const std::string&) { gaugeAnimator_->Object().SetActive(false); });
  gaugeAnimator_->Object().SetActive(false);
}

namespace {

// The order must be that of ComparedParams, since both are read with one index: row 6 is the
// attack speed in each. The loops run over the length of this table, so its 13 rows must also
// match ComparedCount. A row added to one place only would put values under the wrong names or
// read past the array.
const Row ComparedRows[] = {
    {&Shown::totalPower},
    {&Shown::cost},
    {&Shown::attack},
    {&Shown::hp},
    {&Shown::attackRange},
    {&Shown::physicsDefense},
    {nullptr, &Shown::attackSpeed},
    {&Shown::energyDefense},
    {&Shown::specialAttack},
    {nullptr, &Shown::relocatePreparingTime, "秒"},
    {nullptr, &Shown::criticalRate, "%"},
    {&Shown::blockCount},
    {nullptr, &Shown::criticalDamage, "倍", false},
};

}  // namespace

std::array<UnitStatusParam*, UnitStatus::ComparedCount> UnitStatus::ComparedParams() {
  return {&*totalPower_,    &*cost_,
          &*attack_,        &*hp_,
          &*attackRange_,   &*physicsDefense_,
          &*attackSpeed_,   &*energyDefense_,
          &*specialAttack_, &*relocatePreparingTime_,
          &*criticalRate_,  &*blockCount_,
          &*criticalDamage_};
}

// The unit must not be null, as it is read without a check; the same holds for both units of the
// preview and the count-up.
void UnitStatus::Show(const UnitPtr& unit) {
  const auto& total = unit->TotalStatus();
  const auto& classStatus = unit->ClassStatus();
  const Shown values(unit);
  attribute_->SetAttribute(total.Attribute());
  classIcon_->SetClass(classStatus);
  className_->SetText(classStatus.Name());
  arousalLevel_->SetArousalLevel(total.Rarity());
  levelText_->SetCurrentLevel(total.Level());
  levelText_->ShowDefault();
  levelText_->SetMaxLevel(unit->RarityStatus().MaxLevel());
  attackType_->SetText(std::string(Domain::InGame::Model::GetName(total.AttackPowerType())));
  const auto params = ComparedParams();
  for (std::size_t i = 0; i < std::size(ComparedRows); ++i) {
    const Row& row = ComparedRows[i];
    if (row.integer)
      params[i]->SetValue(values.*row.integer, row.isShowComma);
    else
      params[i]->SetValue(values.*row.decimal, row.unit, row.isShowComma);
  }
  const auto& features = classStatus.ClassFeatures();
  // A class with a speed of 0 shows the dash instead of a number, and so does a search range of 0
  // below.
  speed_->SetValue(features.Speed.TenThousand() == 0 ? NoValue : ToText(features.Speed.Normalized()));
  searchRange_->SetValue(features.SearchRange == 0 ? NoValue : std::to_string(features.SearchRange));
  // The unit alone doesn't fill the gauge; a caller who wants it filled calls SetGauge after this.
  expGauge_->SetGauge(0);
}

// Writes the values of the later unit over the present ones. The current level, class and
// attribute are not touched and stay as the last full Show left them.
void UnitStatus::Show(const UnitPtr& before, const UnitPtr& after) {
  const Shown was(before);
  const Shown will(after);
  const auto params = ComparedParams();
  for (std::size_t i = 0; i < std::size(ComparedRows); ++i) {
    const Row& row = ComparedRows[i];
    // A changed value shows in the raised style whichever way it went.
    if (row.integer) {
      const int value = will.*row.integer;
      if (value == was.*row.integer)
        params[i]->SetValue(value, row.isShowComma);
      else
        params[i]->SetUpValue(value, true, row.isShowComma);
    } else {
      const float value = will.*row.decimal;
      // An exact comparison is enough here: both values come from the same calculation, so equal
      // inputs give a difference of exactly 0.
      if (value - was.*row.decimal == 0)
        params[i]->SetValue(value, row.unit, row.isShowComma);
      else
        params[i]->SetUpValue(value, row.unit, true, row.isShowComma);
    }
  }
  levelText_->SetNextLevel(after->TotalStatus().Level());
  levelText_->ShowUp();
}

// Starts the count of each changed row and returns without waiting for it. Rows with equal values
// keep their text and style.
void UnitStatus::PlayCountUpAnimation(const UnitPtr& before, const UnitPtr& after, float duration) {
  const Shown was(before);
  const Shown will(after);
  const auto params = ComparedParams();
  for (std::size_t i = 0; i < std::size(ComparedRows); ++i) {
    const Row& row = ComparedRows[i];
    if (row.integer && was.*row.integer != will.*row.integer) {
      // An unchanged integer row also falls through to the next test, where its null decimal
      // pointer must be checked before it is used.
      params[i]->Play(was.*row.integer, will.*row.integer, duration, true, row.isShowComma);
    } else if (row.decimal && will.*row.decimal - was.*row.decimal != 0) {
      params[i]->Play(was.*row.decimal, will.*row.decimal, duration, std::string(row.unit), true);
    }
  }
}

void UnitStatus::SetGauge(const UnitLevel& level, bool isLevelMax) {
  // At the top level there is no next one to count towards, so the experience values are not read.
  if (isLevelMax) return expGauge_->SetMaxLevel();
  // A negative need is raised to 0 before the cast, which would otherwise turn it into a huge
  // unsigned number.
  const auto need = static_cast<std::uint64_t>(std::max(0, level.NeedNextLevelTotalExp));
  // The values are unsigned, so the comparison keeps the difference from wrapping. A need of 100
  // with 30 gained leaves 70 and fills the gauge to 0.3; with 120 gained, 0 is left.
  expGauge_->SetNext(need > level.UnitTotalExp ? need - level.UnitTotalExp : 0);
  // An empty span would be divided by; it shows an empty gauge.
  expGauge_->SetGauge(need == 0 ? 0 : static_cast<float>(level.UnitTotalExp) / static_cast<float>(need));
}

// The levels are taken by value because the coroutine still reads them after its waits, when the
// caller's own may be gone.
Routine UnitStatus::PlayGaugeAnimation(UnitLevel level, UnitLevel nextLevel, float duration) {
  const auto rate = [](const UnitLevel& at) {
    return at.NeedNextLevelTotalExp <= 0 ? 0.0F
                                         : static_cast<float>(at.UnitTotalExp) / static_cast<float>(at.NeedNextLevelTotalExp);
  };
  const float before = rate(level);
  const float after = rate(nextLevel);
  // One segment for each level gained and one for the rest. From level 3 to 5 there are three:
  // from the old rate to full, from empty to full, then from empty to the new rate. A duration of
  // 3 seconds gives each 1 second. Within one level, the single segment runs from the old rate to
  // the new.
  const int count = nextLevel.Level - level.Level + 1;
  levelText_->ShowDefault();
  levelText_->SetCurrentLevel(level.Level);
  if (sounds_) {
    sounds_->PlaySe(App::Sound::Se::UnitExpReinforce);
    sounds_->PlaySe(App::Sound::Se::UnitExpGaugeReinforce);
  }
  // A lower target level ends here, which also keeps the division below from meeting a count of 0.
  // The sounds have been started and the starting level written by then.
  if (count < 1) co_return;
  const float segment = duration / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    const float target = i == count - 1 ? after : 1.0F;
    expGauge_->PlayGaugeAnimation(i == 0 ? before : 0.0F, target, segment);
    co_await Next(Loop().Timer(segment));
    // A segment that stops short of full is no level gained, so it skips the sound, the new level
    // and the effect.
    if (target != 1.0F) continue;
    if (sounds_) sounds_->PlaySe(App::Sound::Se::UnitLevelUp);
    // Emptied at once, since the next segment starts from 0.
    expGauge_->SetGauge(0);
    // From level 3, the first full gauge writes 4 and the second 5.
    levelText_->SetCurrentLevel(level.Level + i + 1);
    gaugeAnimator_->Object().SetActive(true);
    gaugeAnimator_->Play(std::string("eff_GaugeMax"));
  }
}

}  // namespace Vorlan::Presentation::Unit::View
