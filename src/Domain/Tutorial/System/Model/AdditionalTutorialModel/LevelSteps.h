#pragma once

#include "Domain/Tutorial/System/Model/AdditionalTutorialModel/FeatureStep.h"

namespace Vorlan::Domain::Tutorial::System::Model {

// The lessons on raising a unit's skill level and its class level, which the player knows as its type. The two are twins
// over differently named objects.

VORLAN_FEATURE_STEP(SkillLevelUpTutorial01);
VORLAN_FEATURE_STEP(SkillLevelUpTutorial02);
VORLAN_FEATURE_STEP(SkillLevelUpTutorial03);
VORLAN_FEATURE_STEP(SkillLevelUpTutorial04);
VORLAN_FEATURE_STEP(SkillLevelUpTutorial05);
VORLAN_FEATURE_STEP(SkillLevelUpTutorial06);
VORLAN_FEATURE_STEP(SkillLevelUpTutorial07);
VORLAN_FEATURE_STEP(SkillLevel4Tutorial01);
VORLAN_FEATURE_STEP(ClassLevelUpTutorial01);
VORLAN_FEATURE_STEP(ClassLevelUpTutorial02);
VORLAN_FEATURE_STEP(ClassLevelUpTutorial03);
VORLAN_FEATURE_STEP(ClassLevelUpTutorial04);
VORLAN_FEATURE_STEP(ClassLevelUpTutorial05);
VORLAN_FEATURE_STEP(ClassLevelUpTutorial06);
VORLAN_FEATURE_STEP(ClassLevelUpTutorial07);
VORLAN_FEATURE_STEP(ClassLevel4Tutorial01);

enum class LevelKind { Skill, Class };

/// From the settled home screen through the reinforcement menu to an item's use, with the pictures between the tab and the
/// item: 01 to 04, 07, 05, 06.
std::vector<TutorialPtr> LevelUpTutorials(const StepScreen& screen, LevelKind kind);
/// One picture in the reinforcement menu, once some unit has reached level 4.
TutorialPtr Level4Tutorial(const StepScreen& screen, LevelKind kind);

}  // namespace Vorlan::Domain::Tutorial::System::Model
