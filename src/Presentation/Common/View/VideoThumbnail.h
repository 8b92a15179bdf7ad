#pragma once

#include <string>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"

namespace Vorlan::Presentation::Common::View {

/// A link to a video of the outside video service, with its title and its downloaded picture.
class VideoThumbnail final : public Engine::Component {
 public:
  /// The address of the video's page, for the owner to open.
  [[nodiscard]] Stream<std::string> OnTapped() const {
    return Object().Require<Engine::Button>().OnClick().Select([this] { return url_; });
  }
  void SetVideoId(std::string title, std::string_view id);

 private:
  Engine::Ref<Engine::Label> titleText_{this, "titleText"};
  Engine::Ref<Engine::Image> thumbnailImage_{this, "thumbnailImage"};
  Engine::Field<std::string> quality_{this, "quality", "hqdefault"};
  std::string url_;
};

}  // namespace Vorlan::Presentation::Common::View
