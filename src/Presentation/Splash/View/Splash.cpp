#include "Presentation/Splash/View/Splash.h"

namespace Vorlan::Presentation::Splash::View {

VORLAN_COMPONENT(Splash);

}  // namespace Vorlan::Presentation::Splash::View
