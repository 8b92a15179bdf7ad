#include "Presentation/Splash/View/Splash.h"

#include <algorithm>

#include "Core/FrameLoop.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Template/Assets.h"

namespace Vorlan::Presentation::Splash::View {

VORLAN_COMPONENT(Splash);

void Splash::Start() {
  nextSceneButton_->OnClick().Subscribe(lifetime_, [this] { StartRoutine([this] { return LeadOn(); }); });
  animator_->OnStateEnter("Exit").First().AsEvent().Subscribe(lifetime_, [this] { StartRoutine([this] { return LeadOn(); }); });
  // The title comes next, its backdrop filling the screen as this image would and its logo where the stand-ins lie: they are
  // made while the logo plays, from the frame after the first, when the window has drawn.
  StartRoutine([this]() -> Routine {
    co_await NextFrame();
    for (const auto& [image, address] : {std::pair{titleBackdrop_.Get(), "Sprites/Backdrops/Title"},
                                         {titleEmblem_.Get(), "Sprites/Logo/Emblem"},
                                         {titleName_.Get(), "Sprites/Logo/Title"}}) {
      made_.push_back(Engine::Assets::FindSprite(address));
      image->Prefetch(made_.back());
    }
  });
}

Routine Splash::LeadOn() {
  if (std::exchange(leading_, true)) co_return;
  const double until = FrameLoop::Current().UnscaledTime() + MostWait;
  const auto isMaking = [this] {
    const Engine::TextureCache* cache = Engine::TextureCache::Shown();
    return cache && std::ranges::any_of(
                        made_, [cache](const Engine::SpritePtr& sprite) { return sprite && cache->IsRasterising(*sprite); });
  };
  while ((made_.empty() && Engine::TextureCache::Shown()) || isMaking()) {
    if (FrameLoop::Current().UnscaledTime() >= until) break;
    co_await NextFrame();
  }
  leading_ = false;
  next_.OnNext();
}

}  // namespace Vorlan::Presentation::Splash::View
