#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Core/Json/Json.h"
#include "Core/OrderedMap.h"
#include "Engine/Template/Assets.h"

namespace Vorlan::Engine {

class AudioClip;
class Template;
class VideoClip;
struct Clip;

/// All sprites at one address, by name: a picture, under the last part of the address, or those that an atlas lists, as in
/// `<atlas><sprite name="Gem" src="Sprites/Gem?tint=#39d5ff"/></atlas>`.
using SpriteSheet = OrderedMap<std::string, std::shared_ptr<const Sprite>>;

/// The kinds of asset. Each reads the files at an address through `Assets`, so it serves built-in and downloaded ones alike. It
/// leaves `asset` null when there is none, and throws on a malformed one. Another overload adds a kind.
void ReadAsset(std::string_view address, std::shared_ptr<const Template>& asset);
void ReadAsset(std::string_view address, std::shared_ptr<const Element>& asset);
void ReadAsset(std::string_view address, std::shared_ptr<const Sprite>& asset);
void ReadAsset(std::string_view address, std::shared_ptr<const SpriteSheet>& asset);
void ReadAsset(std::string_view address, std::shared_ptr<const Clip>& asset);
void ReadAsset(std::string_view address, std::shared_ptr<const AudioClip>& asset);
void ReadAsset(std::string_view address, std::shared_ptr<const VideoClip>& asset);
/// "<address>.txt".
void ReadAsset(std::string_view address, std::shared_ptr<const std::string>& asset);

/// Work that finishes an asset, on any thread; it owns what it reads and where it puts the asset.
using AssetDecoder = std::function<void()>;

/// For a kind that takes long to decode, such as a sound: reads the files at an address in the calling thread, as `ReadAsset`
/// does, and answers the decoding of them into `asset` as work for another thread; none when there are no files.
AssetDecoder ReadAssetAside(std::string_view address, const std::shared_ptr<std::shared_ptr<const AudioClip>>& asset);

/// A data asset: "<address>.json".
template <DescribedRecord T>
void ReadAsset(std::string_view address, std::shared_ptr<const T>& asset) {
  if (const auto json = Assets::Read(std::string(address) + ".json")) asset = std::make_shared<const T>(Json::Parse<T>(*json));
}

namespace Resources {

/// An asset that is built into the app, at once; null when there is none.
template <class T>
std::shared_ptr<const T> Load(std::string_view address) {
  std::shared_ptr<const T> asset;
  ReadAsset(address, asset);
  return asset;
}

}  // namespace Resources
}  // namespace Vorlan::Engine
