/*
 * Turns polled touch input into the tap stream; nothing here debounces, so a touch reported for
 * three updates emits three taps.
 */
#include "Presentation/TutorialSummary/View/TapToNext.h"

#include "Engine/Input/EventSystem.h"
#include "Engine/Scene/Stage.h"
#include "ZqLibrary/Utilities/TouchHelper.h"

namespace Vorlan::Presentation::TutorialSummary::View {

VORLAN_COMPONENT(TapToNext);

void TapToNext::Update() {
  if (ZqLibrary::Utilities::TouchHelper::IsTouch(GetStage().Events().GetInput())) tapped_.OnNext();
}

}  // namespace Vorlan::Presentation::TutorialSummary::View
