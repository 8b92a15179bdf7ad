/*
 * Names the skip flags and ties each to one integer entry of the preference store. Reading and
 * writing both go through KeyOf, so a flag is read from the entry it was written to, and no copy
 * of the value is kept here.
 */
#pragma once

#include <string>

#include "Core/Enum.h"

namespace Vorlan::Engine {
class Preferences;
}

namespace Vorlan::Domain::Tutorial::System::Model {

/// The skip conditions that record their completion on the device.
VORLAN_ENUM(SkipFlag, IntroBattleEndSkipCondition, SummarySkipCondition, SkillQuestStartSkipCondition, SkillLevel4SkipCondition,
            ClassQuestStartSkipCondition, ClassLevel4SkipCondition, AttachmentEquipSkipCondition, SubSkillQuestStartSkipCondition,
            SubSkillEquipSkipCondition, UnitRarityUpSkipCondition, AttachmentRarityUpSkipCondition, AttributeMassSkipCondition,
            GachaWishListSkipCondition, GachaMenuOpenSkipCondition, TeamMenuOpenSkipCondition, ShopMenuOpenSkipCondition,
            ExchangeMenuOpenSkipCondition, MissionMenuOpenSkipCondition, SeasonPassMenuOpenSkipCondition,
            ScenarioMenuOpenSkipCondition, CycleEventMenuOpenSkipCondition, MainHardTutorialSkipCondition,
            SubSkillMixedMenuOpenSkipCondition, PanelMissionSkipCondition, SkillQuestReleaseSkipCondition,
            SkillQuestEndSkipCondition, ClassQuestReleaseSkipCondition, ClassQuestEndSkipCondition,
            AttachmentQuestEndSkipCondition, SubSkillQuestReleaseSkipCondition, SubSkillQuestEndSkipCondition);

/// The flags in the preference store. Any value but 0 counts as set.
class SkipFlags {
 public:
  // The store is held by reference and must outlive this object.
  explicit SkipFlags(Engine::Preferences& store) : store_(store) {}

  [[nodiscard]] bool IsSet(SkipFlag flag) const;
  // Stores 1; this class has no way to clear a flag.
  void Set(SkipFlag flag);

  // The enumerator's name is part of most keys, so renaming one loses its saved value.
  [[nodiscard]] static std::string KeyOf(SkipFlag flag);

 private:
  Engine::Preferences& store_;
};

}  // namespace Vorlan::Domain::Tutorial::System::Model
