#pragma once

#include <string>

#include "Presentation/Common/View/ContentImage.h"

namespace Vorlan::Presentation::Unit::View {

/// The crest of a unit's series, in the `ContentImage` of its object.
class SeriesCrestImage final : public Engine::Component {
 public:
  /// An empty name hides it. `isGrow` takes the glowing form.
  void LoadImage(const std::string& imageName, bool isGrow = false);
};
using ISeriesCrestImageRenderer = SeriesCrestImage;

/// The logo of a series on its plate.
class SeriesImage final : public Engine::Component {
 public:
  /// An empty name hides it.
  void LoadImage(const std::string& imageName);
  /// Shows or hides both, and keeps their room.
  void SetActive(bool isActive);

 private:
  Engine::Ref<Common::View::ContentImage> image_{this, "image"};
  Engine::Ref<Engine::Graphic> baseImage_{this, "baseImage"};
};
using ISeriesImageRenderer = SeriesImage;

}  // namespace Vorlan::Presentation::Unit::View
