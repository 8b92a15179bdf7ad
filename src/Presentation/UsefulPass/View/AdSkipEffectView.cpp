/*
 * Registers AdSkipEffectView as a component through the VORLAN_COMPONENT macro.
 */
#include "Presentation/UsefulPass/View/AdSkipEffectView.h"

namespace Vorlan::Presentation::UsefulPass::View {

VORLAN_COMPONENT(AdSkipEffectView);

}  // namespace Vorlan::Presentation::UsefulPass::View
