#include "Presentation/Splash/View/Splash.h"

#include "Engine/Template/Assets.h"

namespace Vorlan::Presentation::Splash::View {

VORLAN_COMPONENT(Splash);

namespace {
constexpr std::string_view TitleBackdrop = "Sprites/Backdrops/Title";
}  // namespace

void Splash::Start() {
  // The title comes next, its backdrop filling the screen as this image would: it is made while the logo plays, from the frame
  // after the first, when the window has drawn.
  StartRoutine([this]() -> Routine {
    co_await NextFrame();
    titleBackdrop_->Prefetch(Engine::Assets::FindSprite(TitleBackdrop));
  });
}

}  // namespace Vorlan::Presentation::Splash::View
