/*
 * Finds the files or markup behind an address through `Assets` and builds the asset from them,
 * with the type of the out-parameter choosing the overload. Sounds and videos try a list of
 * extensions in turn. A sound can also be read in two steps: the files in the calling thread, the
 * decoding in a returned function.
 */
#include "Engine/Content/Resources.h"

#include <span>

#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Animation/Clip.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Template/Element.h"
#include "Engine/Template/Template.h"
#include "Engine/Video/VideoClip.h"

namespace Vorlan::Engine {
namespace {

std::string NameOf(std::string_view address) {
  const std::string_view path = Text::Cut(address, "?").first;
  // Without a slash `rfind` gives npos, and adding 1 wraps it to 0, which keeps the whole path:
  // "Sprites/Gem?tint=#39d5ff" and "Gem" both give "Gem". The query is cut first, so a slash in it
  // does not count.
  return std::string(path.substr(path.rfind('/') + 1));
}

// The order is the precedence: where both a wav and an ogg exist, the wav is taken.
constexpr std::string_view SoundExtensions[] = {"wav", "ogg", "flac"};
constexpr std::string_view VideoExtensions[] = {"mp4", "webm"};

template <class Media>
std::shared_ptr<const Media> ReadMedia(std::string_view address, std::span<const std::string_view> extensions) {
  for (const std::string_view extension : extensions) {
    if (auto bytes = Assets::Read(fmt::format("{}.{}", address, extension))) {
      return std::make_shared<const Media>(NameOf(address), std::move(*bytes));
    }
  }
  return nullptr;
}

}  // namespace

void ReadAsset(std::string_view address, std::shared_ptr<const Template>& asset) {
  if (Template::Exists(address)) asset = Template::Load(address);
}

void ReadAsset(std::string_view address, std::shared_ptr<const Element>& asset) { asset = Assets::FindMarkup(address); }

void ReadAsset(std::string_view address, std::shared_ptr<const Sprite>& asset) { asset = Assets::FindSprite(address); }

void ReadAsset(std::string_view address, std::shared_ptr<const SpriteSheet>& asset) {
  SpriteSheet sheet;
  // A picture wins over markup at the same address, and becomes a sheet of one.
  if (auto sprite = Assets::FindSprite(address)) {
    sheet.Set(NameOf(address), std::move(sprite));
  } else if (const auto atlas = Assets::FindMarkup(address); atlas && atlas->tag == "atlas") {
    for (const Element& entry : atlas->children) sheet.TryAdd(entry.Get("name"), entry.Get<std::shared_ptr<const Sprite>>("src"));
  }
  // An atlas without entries thus counts as no asset, like an address where nothing is found.
  if (!sheet.empty()) asset = std::make_shared<const SpriteSheet>(std::move(sheet));
}

void ReadAsset(std::string_view address, std::shared_ptr<const Clip>& asset) {
  if (const auto markup = Assets::FindMarkup(address)) asset = std::make_shared<const Clip>(Clip::Read(*markup));
}

void ReadAsset(std::string_view address, std::shared_ptr<const AudioClip>& asset) {
  asset = ReadMedia<AudioClip>(address, SoundExtensions);
}

AssetDecoder ReadAssetAside(std::string_view address, const std::shared_ptr<std::shared_ptr<const AudioClip>>& asset) {
  for (const std::string_view extension : SoundExtensions) {
    if (auto bytes = Assets::Read(fmt::format("{}.{}", address, extension))) {
      // The work may run after the caller's `address` has gone, so it holds the name and bytes
      // itself. It writes `*asset` on whichever thread runs it, so nobody may read that before it
      // has ended.
      return
          [asset, name = NameOf(address), bytes = std::move(*bytes)] { *asset = std::make_shared<const AudioClip>(name, bytes); };
    }
  }
  return {};
}

void ReadAsset(std::string_view address, std::shared_ptr<const VideoClip>& asset) {
  asset = ReadMedia<VideoClip>(address, VideoExtensions);
}

void ReadAsset(std::string_view address, std::shared_ptr<const std::string>& asset) {
  if (auto text = Assets::Read(fmt::format("{}.txt", address))) asset = std::make_shared<const std::string>(std::move(*text));
}

}  // namespace Vorlan::Engine
