/*
 * Fills the unit detail window and its smaller modals from domain models handed to them. A unit
 * goes from ModalUnitDetail through UnitDetail into UnitDetailFields, whose rows each format their
 * own labels. Presses travel back as streams: a row emits the skill it last showed, and UnitDetail
 * adds the unit to it. The skill and class modals keep a copy of their list and let a Pager choose
 * the entry to draw. Setup such as Awake and OnStart subscribes the buttons once, while the show
 * methods can run again for new data.
 */
#include "Presentation/Unit/View/UnitDetailModals.h"

#include <algorithm>

#include "Core/Format.h"
#include "Core/Log.h"
#include "Domain/InGame/Model/Value/Stats.h"

namespace Vorlan::Presentation::Unit::View {

VORLAN_COMPONENT(SkillListScrollItem);
VORLAN_COMPONENT(SpecialSkillDetail);
VORLAN_COMPONENT(ClassFeaturesListScrollItem);
VORLAN_COMPONENT(UnisonScrollItem);
VORLAN_COMPONENT(UnisonDetail);
VORLAN_COMPONENT(UnitDetailFields);
VORLAN_COMPONENT_AS(UnitDetail, "UnitDetailView");
VORLAN_COMPONENT(ModalUnitDetail);
VORLAN_COMPONENT(ModalUnitSkillInfo);
VORLAN_COMPONENT(ModalUnitSpecialSkillInfo);
VORLAN_COMPONENT(ModalUnitClassInfo);
VORLAN_COMPONENT(UnisonUnitListIcon);
VORLAN_COMPONENT(ModalUnisonUnitList);
VORLAN_COMPONENT(ModalUnitVisual);

namespace {

constexpr const char* NoValue = "ー";
constexpr const char* SecondsFormat = "{0}秒";
constexpr const char* PercentFormat = "{0}%";
constexpr const char* MultiplierFormat = "{0}倍";
// The critical damage rate is held as the extra over a normal hit, so this base is added before
// display: a normalized 0.5 is shown as a multiplier of 1.5.
constexpr float CriticalDamageBase = 1.0F;

std::string Grouped(int value) { return FormatNumber(value, "N0"); }

// Zero seconds counts as "no time" and gives the dash, so a skill without a cool time does not
// read as 0 seconds.
std::string SecondsOrNone(const Domain::InGame::Model::TimeUnit& time) {
  return time.Seconds() == 0 ? NoValue : Format(SecondsFormat, time.Seconds());
}

}  // namespace

void SkillDetailBase::Awake() {
  // The handler reads skill_ at the moment of the press, so this one subscription serves every
  // skill shown later. A panel laid out without the button never emits.
  if (infoButton_) infoButton_->OnClick().Subscribe(lifetime_, [this] { info_.OnNext(skill_); });
}

// Keeps a copy of the skill so that the info button reports what the labels show. The most levels
// come from the derived class, as they differ between ordinary and special skills.
void SkillDetailBase::ShowSkill(const UnitModel::Skill& skill, const char* maxLevel) {
  skill_ = skill;
  name_->SetText(skill.Name);
  detail_->SetText(skill.Detail);
  level_->SetText(std::to_string(skill.Level));
  maxLevel_->SetText(maxLevel);
}

void SkillListScrollItem::Show(const UnitModel::Skill& skill) {
  ShowSkill(skill, MaxLevel);
  firstCoolTime_->SetText(SecondsOrNone(skill.FirstCoolTime));
  coolTime_->SetText(SecondsOrNone(skill.CoolTime));
}

void ClassFeaturesListScrollItem::Awake() {
  if (informationButton_) informationButton_->OnClick().Subscribe(lifetime_, [this] { information_.OnNext(); });
}

void ClassFeaturesListScrollItem::Show(const UnitModel::ClassFeatures& features) {
  SetClassStatus(features.Detail, features.Level, features.SearchRange, features.Speed);
}

void ClassFeaturesListScrollItem::SetClassStatus(const std::string& detail, int level, int searchRange,
                                                 Domain::InGame::Model::PartRate speed) {
  detail_->SetText(detail);
  level_->SetText(std::to_string(level));
  maxLevel_->SetText(MaxLevel);
  // A search range or speed of zero means that the class has none to show, so the dash stands in
  // for the number.
  searchRange_->SetText(searchRange == 0 ? NoValue : std::to_string(searchRange));
  speed_->SetText(speed.TenThousand() == 0 ? NoValue : ToText(speed.Normalized()));
}

void UnisonScrollItem::Awake() {
  infoButton_->OnClick().Subscribe(lifetime_, [this] {
    // Unlike the skill rows this one has no stream of its own: the press goes straight to the
    // unison model. The check covers a row that was given no unison.
    if (unison_) unison_->OnSelect();
  });
}

void UnisonScrollItem::Show(const UnitModel::UnisonPtr& unison) {
  unison_ = unison;
  name_->SetText(unison ? unison->Name() : "");
  detail_->SetText(unison ? unison->Detail() : "");
  condition_->SetText(unison ? unison->Condition() : "");
}

// Rows and entries are matched by position, so a missing entry leaves its own row hidden and the
// next ones do not move up: for {null, A} the first row is hidden and the second shows A. Entries
// beyond the last row are not drawn.
void UnisonDetail::Show(const std::vector<UnitModel::UnisonPtr>& list) {
  std::size_t i = 0;
  for (UnisonScrollItem& item : items_) {
    // A unit may have fewer unisons than there are rows, or an entry may be missing: those rows are hidden.
    const bool has = i < list.size() && list[i];
    item.Object().SetActive(has);
    if (has) item.Show(list[i]);
    ++i;
  }
  // An empty list and a list of nothing but null entries both count as having no unison.
  if (empty_) empty_->SetActive(std::none_of(list.begin(), list.end(), [](const auto& unison) { return bool(unison); }));
}

void UnitDetailFields::SetNameTextScrollerReserveRestart() { nameText_->SetReserveRestart(); }

void UnitDetailFields::ShowProfile(const UnitModel::Unit& unit) {
  const auto& profile = unit.Profile();
  const auto& rarity = unit.RarityStatus();
  const auto& classStatus = unit.ClassStatus();
  unitMainView_->LoadImage(profile.ResourceId.Value);
  formText_->SetText(profile.FormName);
  classIcon_->SetClass(classStatus);
  className_->SetText(classStatus.Name());
  attribute_->SetAttribute(unit.Status().Attribute());
  arousalLevel_->SetArousalLevel(rarity.Rarity());
  level_->SetText(std::to_string(rarity.Level()));
  maxLevel_->SetText(std::to_string(rarity.MaxLevel()));
  totalPower_->SetText(Grouped(unit.TotalStatus().TotalPower()));
}

void UnitDetailFields::ShowSkills(const UnitModel::Unit& unit) {
  classFeatures_->Show(unit.ClassStatus().ClassFeatures());
  specialSkill_->Show(unit.Skills().SpecialSkill);
  activeSkill_->Show(unit.Skills().ActiveSkill);
  const auto& passives = unit.Skills().PassiveSkillList;
  std::size_t i = 0;
  for (SkillListScrollItem& row : passiveSkills_) {
    // A unit with fewer passive skills than rows leaves the spare rows hidden.
    const bool has = i < passives.size();
    row.Object().SetActive(has);
    if (has) row.Show(passives[i]);
    ++i;
  }
  unisonDetail_->Show(unit.Unisons().UnisonList);
}

// Uses the assigned fields, or else the UnitDetailFields on this same object. SetUnit dereferences
// shown_, so it must not run before this.
void UnitDetail::Awake() { shown_ = fields_ ? &*fields_ : &Object().Require<UnitDetailFields>(); }

// Without a unit it returns before touching anything, so the labels and subscriptions of the
// previous unit stay as they were.
void UnitDetail::SetUnit(const UnitModel::UnitPtr& unit, bool isShowMaxReinforceText) {
  if (!unit) return Log::Warning("There is no unit whose detail could be shown.");
  UnitDetailFields& f = *shown_;
  const auto& rarity = unit->RarityStatus();
  const auto& total = unit->TotalStatus();
  f.maxReinforceMark_->SetActive(isShowMaxReinforceText);
  f.ShowProfile(*unit);
  f.nameText_->SetText(unit->Profile().SummaryDetailName());
  f.SetNameTextScrollerReserveRestart();
  f.cost_->SetText(Grouped(rarity.Cost()));
  f.attack_->SetText(Grouped(total.Attack()));
  f.attackRange_->SetText(Grouped(total.AttackRange()));
  f.specialAttack_->SetText(Grouped(total.SpecialAttack()));
  f.hp_->SetText(Grouped(total.HP()));
  f.physicsDefense_->SetText(Grouped(total.PhysicsDefense()));
  f.energyDefense_->SetText(Grouped(total.EnergyDefense()));
  f.blockCount_->SetText(Grouped(total.BlockLevel()));
  f.attackType_->SetText(std::string(Domain::InGame::Model::GetName(unit->Status().AttackPowerType())));
  f.attackSpeed_->SetText(Domain::InGame::Model::AttackSpeed(total.AttackCoolTime()).DisplayValue());
  f.criticalRate_->SetText(Format(PercentFormat, total.CriticalRate().Hundred()));
  f.criticalDamageRate_->SetText(Format(MultiplierFormat, total.CriticalDamageRate().Normalized() + CriticalDamageBase));
  f.relocatePreparingTime_->SetText(Format(SecondsFormat, total.RelocatePreparingTime().Seconds()));

  f.ShowSkills(*unit);

  // The same rows are reused for each unit and every handler captures its unit. Without this
  // clearing, a press after a second SetUnit would also be reported for the earlier unit.
  skillSubscriptions_.Clear();
  const auto forward = [this, unit](const UnitModel::Skill& skill) { skillInfo_.OnNext({unit, skill}); };
  f.activeSkill_->OnInfo().Subscribe(skillSubscriptions_, forward);
  for (SkillListScrollItem& row : f.passiveSkills_) row.OnInfo().Subscribe(skillSubscriptions_, forward);
  specialSkillSubscriptions_.Clear();
  // The skill is dropped here, as listeners of the special skill get only the unit.
  f.specialSkill_->OnInfo().Subscribe(specialSkillSubscriptions_,
                                      [this, unit](const UnitModel::Skill&) { specialSkillInfo_.OnNext(unit); });
}

void ModalUnitDetail::OnStart() {
  ModalView::OnStart();
  unitVisualButton_->OnTap().Subscribe(lifetime_, [this] {
    // unit_ is read when the tap comes, so the subscription can be made before a unit is set, and
    // a tap without one does nothing.
    if (unit_) openUnitVisual_.OnNext(unit_);
  });
}

void ModalUnitDetail::OnInitialize(UnitModel::UnitDetailParameters& parameters) {
  unit_ = parameters.Unit;
  unitDetail_->SetUnit(parameters.Unit, parameters.IsShowMaxReinforceText);
}

// Call this once: a second subscription would make each press move two pages. The handlers hold
// this pager's address, so it must stay in place as long as the lifetime runs.
void Pager::Listen(Lifetime& lifetime) {
  left_->OnClick().Subscribe(lifetime, [this] {
    index_ = std::max(0, index_ - 1);
    Refresh();
  });
  right_->OnClick().Subscribe(lifetime, [this] {
    index_ = std::min(count_ - 1, index_ + 1);
    Refresh();
  });
}

// Shows the first entry at once through Refresh, so the owner must have stored its list before
// calling this.
void Pager::Reset(int count) {
  count_ = count;
  index_ = 0;
  Refresh();
}

// Each button is enabled only while there is a page on its side: of 3 entries, index 0 allows only
// right, 1 both and 2 only left. With no entries both are disabled and show_ is not called, which
// keeps the owners from indexing an empty list.
void Pager::Refresh() {
  left_->SetInteractable(index_ > 0);
  right_->SetInteractable(index_ < count_ - 1);
  if (index_ >= 0 && index_ < count_) show_(index_);
}

void ModalUnitSkillInfo::OnStart() {
  ModalBase::OnStart();
  pager_.Listen(lifetime_);
}

void ModalUnitSkillInfo::ShowPage(int index) {
  const UnitModel::Skill& skill = skills_[static_cast<std::size_t>(index)];
  ShowSkill(skill);
  levelText_->SetText(Format(LevelFormat, skill.Level));
}

void ModalUnitSkillInfo::Initialize(std::shared_ptr<App::Modal::Parameters> parameters) {
  // The cast also gives null for a null pointer, so both a missing and a wrong parameter stop
  // here, before the base is initialized.
  const auto* own = dynamic_cast<UnitModel::ModalUnitSkillInfoParameters*>(parameters.get());
  if (!own) return Log::Error("ModalUnitSkillInfo : Parameter が ModalUnitSkillInfoParameters にキャストできません");
  ModalBase::Initialize(parameters);
  // Copied because paging goes on after this call, when the parameters may be gone.
  skills_ = own->SkillList;
  pager_.Reset(static_cast<int>(skills_.size()));
}

// The paging calls this virtual method, so a derived modal can draw the skill in another panel.
// The row is optional because such a modal has no need of it.
void ModalUnitSkillInfo::ShowSkill(const UnitModel::Skill& skill) {
  if (skillListScrollItem_) skillListScrollItem_->Show(skill);
}

void ModalUnitClassInfo::OnStart() {
  ModalView::OnStart();
  pager_.Listen(lifetime_);
}

void ModalUnitClassInfo::OnInitialize(UnitModel::ModalUnitClassInfoParameters& parameters) {
  classes_ = parameters.ClassStatusList;
  // Must follow the assignment of classes_, since the reset draws page 0 from it immediately.
  pager_.Reset(static_cast<int>(classes_.size()));
}

void ModalUnitClassInfo::ShowPage(int index) {
  const UnitModel::ClassStatus& status = classes_[static_cast<std::size_t>(index)];
  classFeatures_->Show(status.ClassFeatures());
  classIcon_->SetClass(status);
  className_->SetText(status.Name());
  levelText_->SetText(Format(LevelFormat, status.Level()));
}

// The name depends only on the unit's data, but the icon also needs the player to have it. A known
// unit that is not owned therefore shows its name and the not-owned mark without an icon.
void UnisonUnitListIcon::Show(const UnitModel::UnisonUnit& entry) {
  const bool shown = entry.HasUnit && entry.Unit;
  unitIcon_->Object().SetActive(shown);
  if (shown) unitIcon_->SetUnit(entry.Unit);
  name_->SetText(entry.Unit ? entry.Unit->Profile().SummaryDetailName() : "");
  notOwned_->SetActive(!entry.HasUnit);
}

void ModalUnisonUnitList::OnInitialize(UnitModel::ModalUnisonUnitListParameters& parameters) {
  const auto& unisonUnits = parameters.UnisonUnits;
  titleText_->SetText(unisonUnits.Unison ? unisonUnits.Unison->Name() : "");
  scrollView_->SetIsInfinite(false);
  // One spawn for each unit, with infinite scrolling off, so that a list of 5 asks for 5 cells and
  // does not repeat.
  scrollView_->SetSpawnCount(static_cast<int>(unisonUnits.UnitList.size()));
  scrollView_->Initialize(cell_.Get(), UnitModel::UnisonUnitListScrollItem(unisonUnits.UnitList));
}

void ModalUnitVisual::OnInitialize(UnitModel::UnitVisualParameters& parameters) {
  // The picture is left unchanged when there is no unit.
  if (!parameters.Unit) return Log::Warning("There is no unit whose picture could be shown.");
  unitFullBodyImage_->LoadImage(parameters.Unit->Profile().FullImageName());
}

}  // namespace Vorlan::Presentation::Unit::View
