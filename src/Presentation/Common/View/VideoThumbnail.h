#pragma once

#include <string>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"

namespace Vorlan::Config {
class Global;
}
namespace Vorlan::Engine {
class HttpClient;
}

namespace Vorlan::Presentation::Common::View {

/// A link to a video of the outside video service, with its title and its downloaded picture. The view that makes it hands it
/// the settings that hold the service's addresses and the client that fetches the picture.
class VideoThumbnail final : public Engine::Component {
 public:
  void Construct(const Config::Global& settings, Engine::HttpClient& http) {
    settings_ = &settings;
    http_ = &http;
  }
  /// The address of the video's page, for the owner to open.
  [[nodiscard]] Stream<std::string> OnTapped() const {
    return Object().Require<Engine::Button>().OnClick().Select([this] { return url_; });
  }
  void SetVideoId(std::string title, std::string_view id);

 private:
  Engine::Ref<Engine::Label> titleText_{this, "titleText"};
  Engine::Ref<Engine::Image> thumbnailImage_{this, "thumbnailImage"};
  Engine::Field<std::string> quality_{this, "quality", "hqdefault"};
  const Config::Global* settings_ = nullptr;
  Engine::HttpClient* http_ = nullptr;
  std::string url_;
};

}  // namespace Vorlan::Presentation::Common::View
