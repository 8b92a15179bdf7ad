#pragma once

#include <optional>
#include <span>

#include "Data/DataStore/Master/QuestSettingTables.h"
#include "Data/DataStore/Master/UnitTables.h"
#include "Domain/Quest/Model/Quest.h"

namespace Vorlan::Data::Translation {

/// Builds the notes that are shown before a start.
class QuestInformation {
 public:
  explicit QuestInformation(const DataStore::Master::UnitClasses& classes) : classes_(classes) {}

  /// `continueSetting` is null for a quest without one.
  [[nodiscard]] Domain::Quest::Model::QuestInformation TranslateInformations(
      const DataStore::Master::QuestContinueSettingRow* continueSetting,
      std::span<const Domain::Unit::Model::Enemy> enemies) const;

 private:
  const DataStore::Master::UnitClasses& classes_;
};

/// Builds a quest's stage gimmicks. What the tables lack or have wrong is logged and left out.
class QuestGimmick {
 public:
  QuestGimmick(const DataStore::Master::QuestGimmickSettings& settings, const DataStore::Master::QuestGimmickGroups& groups,
               const DataStore::Master::QuestGimmicks& gimmicks, const DataStore::Master::QuestGimmickEffectGroups& effects,
               const DataStore::Master::QuestGimmickVfxGroups& vfxGroups, const DataStore::Master::QuestGimmickVfxs& vfxs)
      : settings_(settings), groups_(groups), gimmicks_(gimmicks), effects_(effects), vfxGroups_(vfxGroups), vfxs_(vfxs) {}

  [[nodiscard]] Domain::Quest::Model::GimmickGroup Translate(const Domain::Master::Model::IQuest& quest) const;

 private:
  [[nodiscard]] Domain::Quest::Model::Gimmick TranslateGimmick(const DataStore::Master::QuestGimmickRow& row) const;

  const DataStore::Master::QuestGimmickSettings& settings_;
  const DataStore::Master::QuestGimmickGroups& groups_;
  const DataStore::Master::QuestGimmicks& gimmicks_;
  const DataStore::Master::QuestGimmickEffectGroups& effects_;
  const DataStore::Master::QuestGimmickVfxGroups& vfxGroups_;
  const DataStore::Master::QuestGimmickVfxs& vfxs_;
};

}  // namespace Vorlan::Data::Translation
