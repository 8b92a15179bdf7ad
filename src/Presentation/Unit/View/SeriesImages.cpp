/*
 * Turns a series' image name into a sprite address for its crest or its logo and loads it into a
 * `ContentImage`; an empty name loads nothing and hides the picture.
 */
#include "Presentation/Unit/View/SeriesImages.h"

namespace Vorlan::Presentation::Unit::View {

using Common::View::SpriteAddress;

VORLAN_COMPONENT(SeriesCrestImage);
VORLAN_COMPONENT(SeriesImage);

void SeriesCrestImage::LoadImage(const std::string& imageName, bool isGrow) {
  auto& image = Object().Require<Common::View::ContentImage>();
  if (imageName.empty()) return image.SetVisible(false);
  image.Load(SpriteAddress::In("Sprites/02_UI/003_Unit/SeriesCrest", isGrow ? imageName + "_Grow" : imageName));
}

void SeriesImage::LoadImage(const std::string& imageName) {
  // The plate follows the name and not the load, so it shows before the logo is asked for.
  SetActive(!imageName.empty());
  if (!imageName.empty()) image_->Load(SpriteAddress::In("Sprites/02_UI/003_Unit/SeriesLogo", imageName));
}

void SeriesImage::SetActive(bool isActive) {
  image_->SetVisible(isActive);
  baseImage_->SetEnabled(isActive);
}

}  // namespace Vorlan::Presentation::Unit::View
