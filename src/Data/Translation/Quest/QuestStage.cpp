/*
 * Turns quest master rows into what is shown of a stage: notes on continues and useful unit
 * classes, and the stage's gimmicks with their effects and texts. The two translators share no
 * state and return a fresh model from each call. For gimmicks, the quest's setting row names a
 * visual effect group and a gimmick group, and the rows found through these are translated one at
 * a time, so that a bad entry need not cost the rest.
 */
#include "Data/Translation/Quest/QuestStage.h"

#include "Core/Log.h"
#include "Domain/Skill/Model/EffectText.h"

namespace Vorlan::Data::Translation {

namespace Model = Domain::Quest::Model;
using Domain::InGame::Model::TimeUnit;
using Domain::InGame::Model::UnitType;
using Domain::Unit::Model::Enemy;

// A null setting and one with both counts at 0 give the same note. One positive count is enough to
// allow continues: movie 0 with diamond 2 gives the second text, while movie 0 with diamond -1
// gives no text.
Model::QuestInformation QuestInformation::TranslateInformations(const DataStore::Master::QuestContinueSettingRow* continueSetting,
                                                                std::span<const Enemy> enemies) const {
  Model::QuestInformation information;
  // Counts below 0 tell neither.
  if (!continueSetting || (continueSetting->MovieContinueCount == 0 && continueSetting->DiamondContinueCount == 0)) {
    information.Texts.emplace_back("ノーコンテニュー専用ステージ");
  } else if (continueSetting->MovieContinueCount > 0 || continueSetting->DiamondContinueCount >= 1) {
    information.Texts.emplace_back("コンティニュー可");
  }

  if (std::ranges::any_of(enemies, &Enemy::IsFort)) information.UnitTypes.push_back(UnitType::Charger);
  if (std::ranges::any_of(enemies, &Enemy::IsAir)) information.UnitTypes.push_back(UnitType::Shooter);
  // UnitClasses follows the order of UnitTypes, so the classes called for by forts come before
  // those called for by air units.
  for (const UnitType type : information.UnitTypes) {
    for (const auto& row : classes_.Where(&DataStore::Master::UnitClassRow::UnitType, ToNumber(type))) {
      information.UnitClasses.push_back({row->Name, type, row->ImageName});
    }
  }
  return information;
}

Model::GimmickGroup QuestGimmick::Translate(const Domain::Master::Model::IQuest& quest) const {
  Model::GimmickGroup group;
  const int settingId = quest.QuestGimmickSettingIdProperty();
  // Id 0 means a quest without gimmicks and is no error, unlike an id whose row is missing.
  if (settingId == 0) return group;
  const auto setting = settings_.GetData(settingId);
  if (!setting) {
    Log::Error("QuestGimmickSettings has no row {}.", settingId);
    return group;
  }

  for (const auto& member : vfxGroups_.GetDataList(setting->QuestGimmickVfxGroupId)) {
    if (const auto vfx = vfxs_.GetData(member->QuestGimmickVfxId)) {
      group.GimmickVfxs.push_back({vfx->QuestGimmickVfxName});
    } else {
      Log::Error("QuestGimmickVfxs has no row {}.", member->QuestGimmickVfxId);
    }
  }

  const auto members = groups_.GetDataList(setting->QuestGimmickGroupId);
  // Walking the gimmick table instead of the members gives table order, and a gimmick that the
  // group lists twice still appears once.
  for (const auto& row : gimmicks_.GetList()) {
    if (std::ranges::count(members, row->QuestGimmickId, &DataStore::Master::QuestGimmickGroupRow::QuestGimmickId) == 0) continue;
    Contain([&] { group.Gimmicks.push_back(TranslateGimmick(*row)); });
  }
  return group;
}

Model::Gimmick QuestGimmick::TranslateGimmick(const DataStore::Master::QuestGimmickRow& row) const {
  using namespace Domain::Skill::Model;
  Model::Gimmick gimmick{
      .TargetSide = static_cast<GimmickTargetSide>(row.TargetSide),
      .ConditionType = static_cast<ConditionType>(row.ConditionType),
      .FirstCoolTime = TimeUnit::CreateMilliseconds(static_cast<float>(row.FirstCoolTime)),
      .CoolTime = TimeUnit::CreateMilliseconds(static_cast<float>(row.CoolTime)),
      .Name = row.Name,
      .ImageName = row.ImageName,
  };
  // The 0 is refused only where the cool time is what triggers the gimmick; under another
  // condition it passes.
  if (gimmick.ConditionType == ConditionType::GimmickCoolTime && row.CoolTime == 0)
    Fail("gimmick の coolTime が 0 になっています");

  for (const auto& effect : effects_.GetDataList(row.QuestGimmickEffectGroupId)) {
    gimmick.Effects.push_back(
        SkillEffect::Create(static_cast<EffectType>(effect->EffectId), effect->Value, EndConditionType::None, 0));
  }
  // The text takes its effects from the gimmick, so it has to be built after the loop that fills
  // them.
  const GimmickEffectText text{
      .FirstCoolTime = gimmick.FirstCoolTime,
      .CoolTime = gimmick.CoolTime,
      .TargetSide = gimmick.TargetSide,
      .TargetType = gimmick.TargetType,
      .ConditionType = gimmick.ConditionType,
      .Effects = gimmick.Effects,
  };
  gimmick.Detail = text.GetText();
  return gimmick;
}

}  // namespace Vorlan::Data::Translation
