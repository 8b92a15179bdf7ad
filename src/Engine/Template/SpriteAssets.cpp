#include <algorithm>
#include <deque>
#include <map>

#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Value.h"
#include "Engine/Template/Assets.h"

namespace Vorlan::Engine {
namespace Assets {
namespace {

constexpr float LargeSide = 512;
constexpr std::size_t KeptLarge = 4;

SpritePtr DecodeSprite(std::string_view address) {
  const auto [path, query] = Text::Cut(address, "?");
  auto bytes = Read(fmt::format("{}.svg", path));
  if (!bytes) bytes = Read(fmt::format("{}.png", path));
  if (!bytes) return nullptr;
  SpriteParameters parameters;
  for (const std::string_view parameter : SplitList(query, "&;")) parameters.emplace(Text::Cut(parameter, "="));
  return Sprite::Decode(std::string(path.substr(path.rfind('/') + 1)), *bytes, parameters);
}

}  // namespace

SpritePtr FindSprite(std::string_view address) {
  static std::map<std::string, std::weak_ptr<const Sprite>> inUse;
  // The last few large drawings stay decoded after their last user lets go, and with them the pixels that the texture cache
  // made of them: screens that follow one another often share a backdrop, which takes tens of milliseconds to rasterise.
  static std::deque<SpritePtr> keptLarge;
  std::weak_ptr<const Sprite>& remembered = inUse[std::string(address)];
  SpritePtr sprite = remembered.lock();
  if (sprite) return sprite;
  remembered = sprite = DecodeSprite(address);
  if (sprite && std::max(sprite->Size().x, sprite->Size().y) >= LargeSide) {
    keptLarge.push_back(sprite);
    if (keptLarge.size() > KeptLarge) keptLarge.pop_front();
  }
  return sprite;
}

}  // namespace Assets

void ParseValue(std::string_view text, SpritePtr& sprite) {
  sprite = text.empty() ? nullptr : Assets::FindSprite(text);
  if (!sprite && !text.empty()) Fail("there is no sprite {}", text);
}

}  // namespace Vorlan::Engine
