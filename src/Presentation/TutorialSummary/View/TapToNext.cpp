#include "Presentation/TutorialSummary/View/TapToNext.h"

#include "ZqLibrary/Utilities/TouchHelper.h"

namespace Vorlan::Presentation::TutorialSummary::View {

VORLAN_COMPONENT(TapToNext);

void TapToNext::Update() {
  if (ZqLibrary::Utilities::TouchHelper::IsTouch()) tapped_.OnNext();
}

}  // namespace Vorlan::Presentation::TutorialSummary::View
