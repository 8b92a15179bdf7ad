/*
 * Declares the step types and the functions that build them into lessons. A lesson of one step
 * comes back as a single pointer, the panel missions as a list whose order is the order of the
 * steps. The builders hand over no skip condition, so they do not themselves limit a lesson to its
 * first showing.
 */
#pragma once

#include "Domain/Tutorial/System/Model/AdditionalTutorialModel/FeatureStep.h"

namespace Vorlan::Domain::Tutorial::System::Model {

// The lessons that explain a home menu the first time it is opened, and the one that leads into the panel missions.

VORLAN_FEATURE_STEP(GachaMenuOpenTutorial01);
VORLAN_FEATURE_STEP(TeamMenuOpenTutorial01);
VORLAN_FEATURE_STEP(ShopMenuOpenTutorial01);
VORLAN_FEATURE_STEP(ExchangeMenuOpenTutorial01);
VORLAN_FEATURE_STEP(MissionMenuOpenTutorial01);
VORLAN_FEATURE_STEP(SeasonPassMenuOpenTutorial01);
VORLAN_FEATURE_STEP(ScenarioMenuOpenTutorial01);
VORLAN_FEATURE_STEP(CycleEventMenuOpenTutorial01);
VORLAN_FEATURE_STEP(MainHardTutorial01);
VORLAN_FEATURE_STEP(SubSkillMixedMenuOpenTutorial01);
VORLAN_FEATURE_STEP(PanelMissionTutorial01);
VORLAN_FEATURE_STEP(PanelMissionTutorial02);
VORLAN_FEATURE_STEP(PanelMissionTutorial03);

TutorialPtr GachaMenuOpenTutorial(const StepScreen& screen);
TutorialPtr TeamMenuOpenTutorial(const StepScreen& screen);
TutorialPtr ShopMenuOpenTutorial(const StepScreen& screen);
// Waits in the same menu as the shop lesson and is told apart by the object on screen.
TutorialPtr ExchangeMenuOpenTutorial(const StepScreen& screen);
TutorialPtr MissionMenuOpenTutorial(const StepScreen& screen);
TutorialPtr SeasonPassMenuOpenTutorial(const StepScreen& screen);
TutorialPtr ScenarioMenuOpenTutorial(const StepScreen& screen);
TutorialPtr CycleEventMenuOpenTutorial(const StepScreen& screen);
// Also needs the hard quest to be unlocked, and shows a message where the others show pictures.
TutorialPtr MainHardTutorial(const StepScreen& screen);
TutorialPtr SubSkillMixedMenuOpenTutorial(const StepScreen& screen);
std::vector<TutorialPtr> PanelMissionTutorials(const StepScreen& screen);

}  // namespace Vorlan::Domain::Tutorial::System::Model
