#pragma once

#include "Domain/Tutorial/System/Model/AdditionalTutorialModel/FeatureStep.h"

namespace Vorlan::Domain::Tutorial::System::Model {

// The lessons on gadgets (attachments) and their sub-skills, unit awakening, gadget rarity and attribute tiles.

VORLAN_FEATURE_STEP(AttachmentQuestEndTutorial01);
VORLAN_FEATURE_STEP(AttachmentQuestEndTutorial02);
VORLAN_FEATURE_STEP(AttachmentQuestEndTutorial03);
VORLAN_FEATURE_STEP(AttachmentEquipTutorial01);
VORLAN_FEATURE_STEP(AttachmentEquipTutorial02);
VORLAN_FEATURE_STEP(AttachmentEquipTutorial03);
VORLAN_FEATURE_STEP(AttachmentEquipTutorial04);
VORLAN_FEATURE_STEP(AttachmentEquipTutorial05);
VORLAN_FEATURE_STEP(AttachmentEquipTutorial06);
VORLAN_FEATURE_STEP(AttachmentEquipTutorial07);
VORLAN_FEATURE_STEP(AttachmentEquipTutorial08);
VORLAN_FEATURE_STEP(SubSkillEquipTutorial01);
VORLAN_FEATURE_STEP(SubSkillEquipTutorial02);
VORLAN_FEATURE_STEP(SubSkillEquipTutorial03);
VORLAN_FEATURE_STEP(SubSkillEquipTutorial04);
VORLAN_FEATURE_STEP(SubSkillEquipTutorial05);
VORLAN_FEATURE_STEP(SubSkillEquipTutorial06);
VORLAN_FEATURE_STEP(SubSkillEquipTutorial07);
VORLAN_FEATURE_STEP(SubSkillEquipTutorial08);
VORLAN_FEATURE_STEP(SubSkillEquipTutorial09);
VORLAN_FEATURE_STEP(SubSkillEquipTutorial10);
VORLAN_FEATURE_STEP(UnitRarityUpTutorial01);
VORLAN_FEATURE_STEP(AttachmentRarityUpTutorial01);
VORLAN_FEATURE_STEP(AttributeMassTutorial01);

/// From the result of main quest 1-10 into team editing. `questEndCondition` goes on the first step.
std::vector<TutorialPtr> AttachmentEquipTutorials(const StepScreen& screen, SkipConditionPtr questEndCondition);
/// From the settled home screen through a gadget's reinforcement into the sub-skill modals, 01 to 10.
std::vector<TutorialPtr> SubSkillEquipTutorials(const StepScreen& screen);
TutorialPtr UnitRarityUpTutorial(const StepScreen& screen);
TutorialPtr AttachmentRarityUpTutorial(const StepScreen& screen);
TutorialPtr AttributeMassTutorial(const StepScreen& screen);

}  // namespace Vorlan::Domain::Tutorial::System::Model
