/*
 * Registers the two button components, whose methods are inline in the header.
 */
#include "Presentation/Menu/View/MenuButtons.h"

namespace Vorlan::Presentation::Menu::View {

VORLAN_COMPONENT(BackButton);
VORLAN_COMPONENT(HomeButton);

}  // namespace Vorlan::Presentation::Menu::View
