#include "Presentation/Common/View/ContentImage.h"

#include "Engine/Ui/Canvas.h"
#include "ZqLibrary/ContentDelivery/SpriteManager.h"

namespace Vorlan::Presentation::Common::View {

VORLAN_COMPONENT(ContentImage);

void ContentImage::Load(const SpriteAddress& address, OnLoaded onLoaded, std::function<void()> onSettled) {
  SetVisible(true);
  GetImage().SetSprite(nullptr);
  const auto show = [this, address, onLoaded = std::move(onLoaded),
                     onSettled = std::move(onSettled)](const Engine::SpritePtr& sprite) {
    if (!sprite) Log::Warning("The content has no picture {}", address.AtlasName);
    // Still blank while its pixels are made aside, so that the frame that first shows it need not wait for them.
    GetImage().SetSpriteOnceRasterised(sprite ? sprite : *placeholder_, [sprite, onLoaded, onSettled] {
      if (sprite && onLoaded) onLoaded(sprite);
      if (onSettled) onSettled();
    });
    // A picture that arrives while its row or screen is hidden is set at once; its pixels are begun all the same, so that the
    // frame that shows it does not wait for them.
    if (!Object().ActiveInHierarchy()) Engine::PrefetchSubtree(Object());
  };
  ZqLibrary::ContentDelivery::SpriteManager::GetAsync(ZqLibrary::ContentDelivery::ContentOf(*this), lifetime_.Renew(),
                                                      address.AtlasName, address.SpriteName, 0, show);
}

void ContentImage::SetVisible(bool isVisible) {
  isVisible_ = isVisible;
  GetImage().SetEnabled(isVisible);
}

}  // namespace Vorlan::Presentation::Common::View
