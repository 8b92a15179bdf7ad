#include "Presentation/Splash/View/Splash.h"

#include "Engine/Graphics/PicturesAhead.h"
#include "Engine/Template/Assets.h"

namespace Vorlan::Presentation::Splash::View {

VORLAN_COMPONENT(Splash);

void Splash::Start() {
  nextSceneButton_->OnClick().Subscribe(lifetime_, [this] { next_.OnNext(); });
  animator_->OnStateEnter("Exit").First().AsEvent().Subscribe(lifetime_, [this] { next_.OnNext(); });
  // The title comes next, its backdrop filling the screen as this image would and its logo where the stand-ins lie: they are
  // made while the logo plays, from the frame after the first, when the window has drawn. They are the title's: the change
  // that brings this screen in does not wait for them, and the one to the title does, before the title starts.
  later_.emplace(GetStage(), Engine::PicturesAhead::Terms{.urgency = Engine::Urgency::Later});
  StartRoutine([this]() -> Routine {
    co_await Next(Loop().After());
    for (const auto& [image, address] : {std::pair{titleBackdrop_.Get(), "Sprites/Backdrops/Title"},
                                         {titleEmblem_.Get(), "Sprites/Logo/Emblem"},
                                         {titleName_.Get(), "Sprites/Logo/Title"}}) {
      made_.push_back(Engine::Assets::FindSprite(address));
      later_->Ready([&] { image->Prefetch(made_.back()); });
    }
  });
}

}  // namespace Vorlan::Presentation::Splash::View
