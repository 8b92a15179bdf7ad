/*
 * Keeps each flag as an integer entry in the preference store, under the key that KeyOf gives.
 */
#include "Domain/Tutorial/System/Model/Conditions/SkipFlags.h"

#include "Engine/Storage/Preferences.h"

namespace Vorlan::Domain::Tutorial::System::Model {

bool SkipFlags::IsSet(SkipFlag flag) const { return store_.GetInt(KeyOf(flag)) != 0; }

void SkipFlags::Set(SkipFlag flag) { store_.SetInt(KeyOf(flag), 1); }

std::string SkipFlags::KeyOf(SkipFlag flag) {
  switch (flag) {
    case SkipFlag::MainHardTutorialSkipCondition:
      // A changed key no longer finds the value saved under the old one.
      return "TutorialMainHardMenuOpenSkipCondition";
    case SkipFlag::PanelMissionSkipCondition:
      return "TutorialPanelMissionCondition";
    case SkipFlag::SubSkillMixedMenuOpenSkipCondition:
      return EnumName(flag);
    default:
      // SummarySkipCondition becomes "TutorialSummarySkipCondition".
      return "Tutorial" + EnumName(flag);
  }
}

}  // namespace Vorlan::Domain::Tutorial::System::Model
