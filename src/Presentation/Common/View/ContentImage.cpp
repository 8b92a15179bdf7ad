#include "Presentation/Common/View/ContentImage.h"

#include "ZqLibrary/ContentDelivery/SpriteManager.h"

namespace Vorlan::Presentation::Common::View {

VORLAN_COMPONENT(ContentImage);

void ContentImage::Load(const SpriteAddress& address, OnLoaded onLoaded) {
  SetVisible(true);
  GetImage().SetSprite(nullptr);
  const auto show = [this, address, onLoaded = std::move(onLoaded)](const Engine::SpritePtr& sprite) {
    GetImage().SetSprite(sprite ? sprite : *placeholder_);
    if (!sprite) return Log::Warning("The content has no picture {}", address.AtlasName);
    if (onLoaded) onLoaded(sprite);
  };
  ZqLibrary::ContentDelivery::SpriteManager::GetAsync(lifetime_.Renew(), address.AtlasName, address.SpriteName, 0, show);
}

void ContentImage::SetVisible(bool isVisible) {
  isVisible_ = isVisible;
  GetImage().SetEnabled(isVisible);
}

}  // namespace Vorlan::Presentation::Common::View
