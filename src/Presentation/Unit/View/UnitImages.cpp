/*
 * Loads each of a unit's larger pictures into the ContentImage on the view's own object, which is
 * looked up anew at every load.
 */
#include "Presentation/Unit/View/UnitImages.h"

#include "Domain/Unit/Model/AssetPaths.h"

namespace Vorlan::Presentation::Unit::View {

namespace AssetPaths = Domain::Unit::Model::AssetPaths;
using Common::View::ContentImage;

VORLAN_COMPONENT(UnitMainView);
VORLAN_COMPONENT(UnitFullBodyImage);
VORLAN_COMPONENT(UnitGachaResult);
VORLAN_COMPONENT(UnitVisualButton);

void UnitMainView::LoadImage(const std::string& resourceId) {
  Object().Require<ContentImage>().Load(AssetPaths::UnitMainView({resourceId}));
}

void UnitFullBodyImage::LoadImage(const std::string& imageName) {
  // The folder is written out here, while the other two pictures take their address from
  // AssetPaths, so moving these sprites means changing this line.
  Object().Require<ContentImage>().Load(Common::View::SpriteAddress::In("Sprites/01_character/Strond/UnitFullView", imageName));
}

void UnitGachaResult::LoadImage(const std::string& resourceId) {
  Object().Require<ContentImage>().Load(AssetPaths::UnitGachaResult({resourceId}));
}

}  // namespace Vorlan::Presentation::Unit::View
