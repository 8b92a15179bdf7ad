/*
 * Fills a video link in two stages: the title and page address are set at once, and the picture
 * follows when its download answers. `Construct` must come before `SetVideoId`, because the
 * settings and client pointers start null.
 */
#include "Presentation/Common/View/VideoThumbnail.h"

#include "Config/Global.h"
#include "Core/Text.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Net/HttpClient.h"

namespace Vorlan::Presentation::Common::View {

VORLAN_COMPONENT(VideoThumbnail);

void VideoThumbnail::SetVideoId(std::string title, std::string_view id) {
  const std::string encodedId = Text::UrlEncode(id);
  SetActive(true);
  titleText_->SetText(std::move(title));
  url_ = fmt::format("{}/watch?v={}", settings_->VideoUrl(), encodedId);

  // The old picture goes first, so a slow or failed download never leaves it beside the new title.
  thumbnailImage_->SetSprite(nullptr);
  const std::string picture = fmt::format("{}/vi/{}/{}.jpg", settings_->VideoThumbnailUrl(), encodedId, *quality_);
  http_->Send(lifetime_.Renew(), {.url = picture}, [this](const Engine::HttpResponse& response) {
    if (!response.IsSuccess()) return Log::Warning("{}", response.error);
    // The video service answers with whatever it likes; a body that is no picture leaves the thumbnail empty.
    try {
      thumbnailImage_->SetSprite(Engine::Sprite::Decode("thumbnail", response.body));
    } catch (const Failure& failure) {
      Log::Warning("The video thumbnail is no picture: {}", failure.what());
    }
  });
}

}  // namespace Vorlan::Presentation::Common::View
