#include "Presentation/Common/View/ContentImage.h"

#include "ZqLibrary/ContentDelivery/SpriteManager.h"

namespace Vorlan::Presentation::Common::View {

VORLAN_COMPONENT(ContentImage);

void ContentImage::Load(const SpriteAddress& address, OnLoaded onLoaded, std::function<void()> onSettled) {
  SetVisible(true);
  GetImage().SetSprite(nullptr);
  const auto show = [this, address, onLoaded = std::move(onLoaded),
                     onSettled = std::move(onSettled)](const Engine::SpritePtr& sprite) {
    GetImage().SetSprite(sprite ? sprite : *placeholder_);
    if (!sprite) {
      Log::Warning("The content has no picture {}", address.AtlasName);
    } else if (onLoaded) {
      onLoaded(sprite);
    }
    if (onSettled) onSettled();
  };
  ZqLibrary::ContentDelivery::SpriteManager::GetAsync(lifetime_.Renew(), address.AtlasName, address.SpriteName, 0, show);
}

void ContentImage::SetVisible(bool isVisible) {
  isVisible_ = isVisible;
  GetImage().SetEnabled(isVisible);
}

}  // namespace Vorlan::Presentation::Common::View
