#pragma once

#include <string>

#include "Presentation/Common/View/ContentImage.h"

namespace Vorlan::Presentation::Unit::View {

/// The crest of a unit's series.
class ISeriesCrestImageRenderer {
 public:
  virtual ~ISeriesCrestImageRenderer() = default;
  /// An empty name hides it. `isGrow` takes the glowing form.
  virtual void LoadImage(const std::string& imageName, bool isGrow) = 0;
};

/// The logo of a series.
class ISeriesImageRenderer {
 public:
  virtual ~ISeriesImageRenderer() = default;
  /// An empty name hides it.
  virtual void LoadImage(const std::string& imageName) = 0;
  /// Shows or hides it, and keeps its room.
  virtual void SetActive(bool isActive) = 0;
};

/// The crest of a unit's series, in the `ContentImage` of its object.
class SeriesCrestImage final : public Engine::Component, public ISeriesCrestImageRenderer {
 public:
  void LoadImage(const std::string& imageName, bool isGrow = false) override;
};

/// The logo of a series on its plate.
class SeriesImage final : public Engine::Component, public ISeriesImageRenderer {
 public:
  void LoadImage(const std::string& imageName) override;
  /// Shows or hides both the logo and its plate.
  void SetActive(bool isActive) override;

 private:
  Engine::Ref<Common::View::ContentImage> image_{this, "image"};
  Engine::Ref<Engine::Graphic> baseImage_{this, "baseImage"};
};

}  // namespace Vorlan::Presentation::Unit::View
