/*
 * Builds the skill orders of a battle from master rows, the quest hand-over and the player's
 * gadgets. Each constructor walks the deck, finds the rows for a hero's ids and levels, and stores
 * finished orders under the hero's slot; the Get methods only look them up. Automatic skills of
 * all kinds, apart from unisons, pass through one conversion, which translates the values, words
 * the detail text and attaches the effects. Enemy skills are first reshaped into master rows so
 * that they can take the same path. The effect names must already be available from the effect
 * repository when the active and special skills are built.
 */
#include "Data/InGame/Repository/SkillRepositories.h"

#include <algorithm>

#include "Core/Log.h"
#include "Data/InGame/Repository/EnemyRepositories.h"
#include "Data/InGame/Repository/MasterValues.h"
#include "Data/Translation/SkillValues.h"
#include "Domain/Skill/Model/EffectText.h"
#include "Domain/Unit/Model/Unison.h"

namespace Vorlan::Data::InGame::Repository {

using namespace Battle;
using Domain::Skill::Model::ClassSkillEffectText;
using Domain::Skill::Model::PassiveSkillEffectText;

namespace {

// Only the value 1 makes an effect stackable. The effect and end types are cast from the table's
// numbers without a range check.
SkillEffectOrder EffectOrderOf(const Master::SkillEffectRow& row) {
  return SkillEffectOrder::Create(EffectType{row.EffectId}, row.Value, row.IsStackable == 1, EndConditionType{row.EndType},
                                  row.EndValue);
}

// Takes any range whose elements can be dereferenced to an effect row, be they pointers or
// optionals, and keeps the order of the rows.
std::vector<SkillEffectOrder> EffectOrdersOf(const auto& rows) {
  std::vector<SkillEffectOrder> orders;
  for (const auto& row : rows) orders.push_back(EffectOrderOf(*row));
  return orders;
}

// The row must match both id and level. Fail does not return, so callers may dereference the
// result without a test.
auto SkillAt(const auto& skills, int skillId, int level) {
  const auto row = skills.GetData(skillId, level);
  if (!row) Fail("{} has no skill {} of level {}.", skills.GetTableName(), skillId, level);
  return row;
}

/// `Description` is the record that words the skill's kind.
template <class Description>
AutoSkillOrder AutoOrderOf(const Master::AutoSkillRow& row, const auto& effectRows, std::string_view name = {},
                           std::string imageName = {}) {
  // The effects are used twice: translated here, as part of the values that the text is worded
  // from, and converted below into the orders that the battle applies.
  const auto values = Translation::TranslateAutoSkill(row, Translation::TranslateEffects(effectRows));
  return {.Range = values.Range,
          .TargetSide = values.TargetSide,
          .TargetType = values.TargetType,
          .TargetValue = values.TargetValue,
          .ConditionType = values.ConditionType,
          .ConditionValue = values.ConditionValue,
          .SkillCountLimit = values.CountLimit,
          .Name = std::string(name),
          .Detail = Description{values}.GetText(),
          .ImageName = std::move(imageName),
          .FirstCoolTime = values.FirstCoolTime,
          .CoolTime = values.CoolTime,
          .Effects = EffectOrdersOf(effectRows)};
}

// Enemy skills come with the quest and not from the master tables. Their values are copied into
// the same row types so that AutoOrderOf can treat them like a hero's passive skill.
AutoSkillOrder EnemySkillOrderOf(int skillId, const Domain::SceneDTO::ToInGameQuest& quest) {
  const auto found =
      std::ranges::find(*quest.QuestEnemySkills, skillId, &Domain::Master::Model::IQuestEnemySkill::EnemySkillIdProperty);
  // This check has to come before the iterator is dereferenced. If an id occurs twice, the first
  // entry is used.
  if (found == quest.QuestEnemySkills->end()) Fail("The quest has no enemy skill {}.", skillId);
  const auto& skill = **found;
  // The shared helpers dereference each element, as they do with the pointers from the tables; the
  // optional gives these rows, held by value, the same form.
  std::vector<std::optional<Master::SkillEffectRow>> effects;
  for (const auto& row : *quest.QuestEnemySkillEffectGroups) {
    // Keeps the rows of this skill's group in the order of the quest's list. If none match, the
    // skill has no effects.
    if (row->EnemySkillEffectGroupIdProperty() != skill.EnemySkillEffectGroupIdProperty()) continue;
    effects.emplace_back(Master::SkillEffectRow{.EffectId = row->EffectIdProperty(),
                                                .Value = row->ValueProperty(),
                                                .IsStackable = row->IsStackableProperty(),
                                                .EndType = row->EndTypeProperty(),
                                                .EndValue = row->EndValueProperty()});
  }
  // Fields not named here keep their defaults; the conversion gets the name and image as separate
  // arguments.
  const Master::AutoSkillRow values{.Range = skill.RangeProperty(),
                                    .TargetSide = skill.TargetSideProperty(),
                                    .TargetType = skill.TargetTypeProperty(),
                                    .TargetValue = skill.TargetValueProperty(),
                                    .FirstCoolTime = skill.FirstCoolTimeProperty(),
                                    .CoolTime = skill.CoolTimeProperty(),
                                    .ConditionType = skill.ConditionTypeProperty(),
                                    .ConditionValue = skill.ConditionValueProperty(),
                                    .SkillCountLimit = skill.SkillCountLimitProperty()};
  return AutoOrderOf<PassiveSkillEffectText>(values, effects, skill.NameProperty(), skill.ImageNameProperty());
}

/// `unit` is none for a hero who is not shown yet.
bool IsMatchMainGadget(const Master::UnitRow* unit, const Master::GadgetRow& gadget) {
  // The order of the names fixes their numbers, 0 to 3, which are compared with the table's target
  // type; a new kind must not be put between them. A gadget of type 2 with the value 7 suits every
  // hero whose UnitGroupId is 7.
  enum Target { Everyone, OneUnit, UnitGroup, Series };
  switch (gadget.TargetType) {
    case Everyone:
      return true;
    case OneUnit:
      // Without a unit row, only a gadget meant for everyone matches.
      return unit && unit->UnitId == gadget.TargetValue;
    case UnitGroup:
      return unit && unit->UnitGroupId == gadget.TargetValue;
    case Series:
      return unit && unit->SeriesId == gadget.TargetValue;
    default:
      // An unknown type only leaves the main skill out, with a warning, and does not stop the
      // battle from being built.
      Log::Warning("指定のガジェットターゲットタイプが存在しません ターゲットタイプ：{}", gadget.TargetType);
      return false;
  }
}

// Says whether the hero has the unison at all, so a hero counts once however often it is listed.
bool HasUnison(const DeckUnit& hero, int unisonId) {
  return std::ranges::any_of(hero.Unisons().UnisonList,
                             [unisonId](const auto& unison) { return unison->UnisonId() == unisonId; });
}

// Null, with an error in the log, for a slot without an order, such as that of a hero without a
// skill row. The pointer refers to the map's own entry and is valid as long as the repository.
template <class Order>
const Order* Find(const std::map<int, Order>& orders, InDeckIndex index, std::string_view kind) {
  if (const auto found = orders.find(index.Value()); found != orders.end()) return &found->second;
  Log::Error("index:{} ユニットの{}設定が正しくありません", index.ToString(), kind);
  return nullptr;
}

}  // namespace

ActiveSkillRepository::ActiveSkillRepository(const IDeck& deck, const Master::UnitSkills& unitSkills,
                                             const Master::ActiveSkills& skills, const Master::ActiveSkillEffectGroups& effects,
                                             const IVfxRepository& vfx) {
  for (const auto& hero : deck.DeckUnits()) {
    const auto ids = unitSkills.GetData(MasterIdOf(*hero));
    // Also the way out for a hero whose id is no number, if the table has no row 0.
    if (!ids) continue;
    const auto row = SkillAt(skills, ids->ActiveSkillId, hero->Status().ActiveSkillLevel());
    // Group 0 stands for a skill without effects, so the table is not asked and the list stays
    // empty.
    const auto effectRows = row->ActiveSkillEffectGroupId != 0 ? effects.GetDataList(row->ActiveSkillEffectGroupId)
                                                               : Master::ActiveSkillEffectGroups::Rows();
    const auto values = Translation::TranslateActiveSkill(*row, Translation::TranslateEffects(effectRows));
    // Keyed by slot and not by hero id, so the same hero in two slots gets two orders, each with
    // its own level. The cool times are parts per thousand but the damage and defense rates parts
    // per ten thousand: 500 in the first and 5000 in the second both mean one half.
    orders_[hero->Index().Value()] = {.ActiveSkillId = row->ActiveSkillId,
                                      .Level = row->Level,
                                      .AttackPowerType = hero->Status().AttackPowerType,
                                      .Range = values.Range,
                                      .TargetSide = values.TargetSide,
                                      .TargetType = values.TargetType,
                                      .TargetValue = row->TargetValue,
                                      .CoolTime = PartRate::CreatePermille(static_cast<float>(row->CoolTime)),
                                      .FirstCoolTime = PartRate::CreatePermille(static_cast<float>(row->FirstCoolTime)),
                                      .DamageRate = Rate(row->DamageRate),
                                      .IsCritical = row->IsCritical == 1,
                                      .DefenseIgnoreRate = Rate(row->DefenseIgnoreRate),
                                      .AttackContinuousCount = row->AttackContinuousCount,
                                      .VfxNames = vfx.GetActiveSkill(hero->UnitId()),
                                      .Name = std::string(Master::ActiveSkills::ActiveSkillName),
                                      .Detail = values.GetTextWithCoolTime(),
                                      .ImageName = row->ImageName,
                                      .Effects = EffectOrdersOf(effectRows)};
  }
}

const ActiveSkillOrder* ActiveSkillRepository::Get(InDeckIndex index) const { return Find(orders_, index, "ActiveSkill"); }

SpecialSkillRepository::SpecialSkillRepository(const IDeck& deck, const Master::UnitSkills& unitSkills,
                                               const Master::SpecialSkills& skills,
                                               const Master::SpecialSkillEffectGroups& effects,
                                               const Master::SpecialSkillAdditionalEffectGroups& additionalEffects,
                                               const IVfxRepository& vfx) {
  for (const auto& hero : deck.DeckUnits()) {
    const auto ids = unitSkills.GetData(MasterIdOf(*hero));
    if (!ids) continue;
    // A hero with a skill row must have a special skill of exactly this level; otherwise
    // construction fails.
    const auto row = SkillAt(skills, ids->SpecialSkillId, hero->Status().SpecialSkillLevel());
    // The reference names the entry just stored in the map, so the additional effects can be added
    // in place. The cool time is in milliseconds in the table and in seconds in the order: 12000
    // becomes 12. The attack value comes from the hero's status, not from the skill row.
    SpecialSkillOrder& order =
        orders_[hero->Index().Value()] = {.CoolTime = CoolTime(MasterTime(row->CoolTime).Seconds()),
                                          .Attack = Amount<Attack>(hero->Status().SpecialAttack),
                                          .CostPoint = Amount<ExecuteSpecialSckillPoint>(row->Cost),
                                          .SelectRange = Pixels(row->SelectRange),
                                          .AttackRange = Pixels(row->AttackRange),
                                          .AttackPowerType = hero->Status().AttackPowerType,
                                          .EffectSetting = vfx.GetSpecialEffectSkill(hero->UnitId()),
                                          .DamageEffectSetting = vfx.GetSpecialDamageSkill(hero->UnitId()),
                                          .Effects = EffectOrdersOf(effects.GetDataList(row->SpecialSkillEffectGroupId))};
    for (const auto& effect : additionalEffects.GetDataList(row->SpecialSkillAdditionalEffectGroupId)) {
      // Unlike the main effects, each additional effect carries a target side and type of its own.
      order.AdditionalEffects.push_back({EffectOrderOf(*effect), TargetSide{effect->TargetSide}, TargetType{effect->TargetType}});
    }
  }
}

const SpecialSkillOrder* SpecialSkillRepository::Get(InDeckIndex index) const { return Find(orders_, index, "SpecialSkill"); }

PassiveSkillRepository::PassiveSkillRepository(const IDeck& deck, const Master::UnitSkills& unitSkills,
                                               const Master::PassiveSkills& skills,
                                               const Master::PassiveSkillEffectGroups& effects,
                                               const IEnemySpawnOrderRepository& waves,
                                               const Domain::SceneDTO::ToInGameDTO& handOver) {
  // Shared by both passive skills of a hero. The name is passed in because it comes from constants
  // of the table class, while the image comes from the row.
  const auto orderOf = [&](int skillId, int level, std::string_view name) {
    const auto row = SkillAt(skills, skillId, level);
    return AutoOrderOf<PassiveSkillEffectText>(*row, effects.GetDataList(row->PassiveSkillEffectGroupId), name, row->ImageName);
  };
  for (const auto& hero : deck.DeckUnits()) {
    const auto ids = unitSkills.GetData(MasterIdOf(*hero));
    if (!ids) continue;
    // Assigns the whole list, so a hero has exactly two passive skills, the first one in front.
    // Neither id may be 0 unless the table has such a row, since a skill that is not found fails.
    OrdersOf(*hero) = {
        orderOf(ids->PassiveSkillId1, hero->Status().PassiveSkill1Level(), Master::PassiveSkills::PassiveSkillName1),
        orderOf(ids->PassiveSkillId2, hero->Status().PassiveSkill2Level(), Master::PassiveSkills::PassiveSkillName2)};
  }
  // Enemy orders are keyed by the address of the spawn order, so the wave repository must keep
  // these objects alive and in place for as long as they are looked up.
  for (const auto& enemy : AllEnemySpawnOrders(waves)) {
    for (const int skillId : {enemy->EnemySkillId1, enemy->EnemySkillId2}) {
      // An id of 0 or less means no skill. An enemy with the ids 0 and 5 gets a list with one
      // entry, and one with neither gets no entry in the map.
      if (skillId > 0) enemyOrders_[enemy.get()].push_back(EnemySkillOrderOf(skillId, handOver));
    }
  }
}

// Finds the enemy by identity, not by value: a copy of a spawn order has another address and gets
// an empty list.
AutoSkillOrders PassiveSkillRepository::Get(const EnemySpawnOrder& enemy) const {
  const auto found = enemyOrders_.find(&enemy);
  return found == enemyOrders_.end() ? AutoSkillOrders() : found->second;
}

ClassSkillRepository::ClassSkillRepository(const IDeck& deck, const Master::UnitClassStatuses& statuses,
                                           const Master::ClassSkillGroups& groups, const Master::ClassSkills& skills,
                                           const Master::ClassSkillEffectGroups& effects) {
  for (const auto& hero : deck.DeckUnits()) {
    const auto& heroClass = hero->Status().ClassStatus;
    // The row for the class at its present level names the group of skills that the hero has.
    const auto status = statuses.GetData(heroClass.Id(), heroClass.Level());
    if (!status) Fail("The class {} has no level {}.", heroClass.Id(), heroClass.Level());
    const auto group = groups.GetDataList(status->ClassSkillGroupId);
    // Walks the skill table and keeps what the group lists, so the orders follow the table and not
    // the group. A skill listed twice in the group is still added once.
    for (const auto& row : skills.GetList()) {
      if (std::ranges::count(group, row->ClassSkillId, &Master::ClassSkillGroupRow::ClassSkillId) == 0) continue;
      // No name or image is passed, so both stay empty, as they do for gadget skills.
      OrdersOf(*hero).push_back(AutoOrderOf<ClassSkillEffectText>(*row, effects.GetDataList(row->ClassSkillEffectGroupId)));
    }
  }
}

GadgetSkillRepository::GadgetSkillRepository(const IDeck& deck, const Owned::Gadgets& owned, const Master::Gadgets& gadgets,
                                             const Master::GadgetSkills& skills, const Master::GadgetSkillEffectGroups& effects,
                                             const Master::GadgetSubSkills& subSkills,
                                             const Master::GadgetSubSkillEffectGroups& subEffects,
                                             const Translation::ShowUnit& showUnit) {
  const auto addMainSkill = [&](const DeckUnit& hero, int gadgetId) {
    const auto held = owned.GetData(gadgetId);
    // A gadget that the player does not own counts as level 0, and construction then fails unless
    // the skill has a row for that level.
    const int level = held ? held->Level.Value() : 0;
    const auto gadget = gadgets.GetData(gadgetId);
    // A missing gadget becomes a missing skill row, so the one check below covers both, and the
    // gadget can be dereferenced after it.
    const auto row = gadget ? skills.GetData(gadget->GadgetSkillId, level) : nullptr;
    if (!row) Fail("GadgetSkillが見つかりませんでした。GadgetId: {}, Level: {}", gadgetId, level);
    // The match is tested after the lookup, so a missing row fails even for a hero who could not
    // use the skill. The pointer is taken from a temporary that lives until the call has ended, so
    // it must not be stored.
    if (!IsMatchMainGadget(showUnit.GetData(MasterIdOf(hero)).get(), *gadget)) return;
    OrdersOf(hero).push_back(AutoOrderOf<ClassSkillEffectText>(*row, effects.GetDataList(row->GadgetSkillEffectGroupId)));
  };
  const auto addSubSkill = [&](const DeckUnit& hero, int subSkillId) {
    const auto row = subSkills.GetData(subSkillId);
    if (!row) Fail("GadgetSubSkillが見つかりませんでした。GadgetId: {}", subSkillId);
    OrdersOf(hero).push_back(AutoOrderOf<ClassSkillEffectText>(*row, subEffects.GetDataList(row->GadgetSubSkillEffectGroupId)));
  };
  for (const auto& hero : deck.DeckUnits()) {
    for (const EquippedGadget& gadget : hero->EquippedGadgets()) {
      // A main gadget id of 0 marks an empty place, and its sub-skills are passed over with it.
      if (gadget.MainGadgetId == 0) continue;
      addMainSkill(*hero, gadget.MainGadgetId);
      // Runs whether or not the main skill suited the hero. Entries of 0 are empty places.
      for (const int subSkillId : gadget.SubGadgetSkillIdList) {
        if (subSkillId != 0) addSubSkill(*hero, subSkillId);
      }
    }
  }
}

UnisonSkillRepository::UnisonSkillRepository(const IDeck& deck, const Master::Unisons& unisons) {
  for (const auto& hero : deck.DeckUnits()) {
    for (const auto& unison : hero->Unisons().UnisonList) {
      const auto row = unisons.GetData(unison->UnisonId());
      if (!row) Fail("Unisonが見つかりませんでした。UnisonId: {}", unison->UnisonId());
      // Counts the heroes of the deck who have this unison, the current one included. With a
      // condition value of 3, two such heroes get nothing, while three each get the order.
      if (std::ranges::count_if(deck.DeckUnits(), [&](const auto& other) { return HasUnison(*other, row->UnisonId); }) <
          row->ConditionValue)
        continue;
      // There is no skill row behind a unison, so the order is put together here: it acts when the
      // hero spawns and targets that hero alone. Every hero with the unison therefore gets an
      // order of its own. The effect row sets only the effect and its value; its other fields keep
      // their defaults.
      OrdersOf(*hero).push_back(
          {.TargetSide = TargetSide::Companion,
           .TargetType = TargetType::Self,
           .ConditionType = ConditionType::OnSpawn,
           .Detail = Domain::Skill::Model::UnisonEffectText{row->ConditionValue, EffectType{row->EffectId}, row->Value}.GetText(),
           .Effects = {EffectOrderOf({.EffectId = row->EffectId, .Value = row->Value})}});
    }
  }
}

}  // namespace Vorlan::Data::InGame::Repository
