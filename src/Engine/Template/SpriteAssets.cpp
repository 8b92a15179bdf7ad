/*
 * Finds sprites by address and shares each decoded one among its users for as long as one of them
 * holds it.
 */
#include <map>

#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Value.h"
#include "Engine/Template/Assets.h"

namespace Vorlan::Engine {
namespace Assets {
namespace {

SpritePtr DecodeSprite(std::string_view address) {
  const auto [path, query] = Text::Cut(address, "?");
  // The vector file wins when both exist.
  auto bytes = Read(fmt::format("{}.svg", path));
  if (!bytes) bytes = Read(fmt::format("{}.png", path));
  if (!bytes) return nullptr;
  SpriteParameters parameters;
  for (const std::string_view parameter : SplitList(query, "&;")) parameters.emplace(Text::Cut(parameter, "="));
  // The sprite is named after the last part of the path; without a slash, `npos + 1` is 0 and the
  // whole path is taken.
  return Sprite::Decode(std::string(path.substr(path.rfind('/') + 1)), *bytes, parameters);
}

}  // namespace

SpritePtr FindSprite(std::string_view address) {
  // The key includes the query, so one file with different parameters gives separate sprites. A
  // failed search is not remembered and is tried again.
  static std::map<std::string, std::weak_ptr<const Sprite>> inUse;
  std::weak_ptr<const Sprite>& remembered = inUse[std::string(address)];
  SpritePtr sprite = remembered.lock();
  if (!sprite) remembered = sprite = DecodeSprite(address);
  return sprite;
}

}  // namespace Assets

void ParseValue(std::string_view text, SpritePtr& sprite) {
  sprite = text.empty() ? nullptr : Assets::FindSprite(text);
  if (!sprite && !text.empty()) Fail("there is no sprite {}", text);
}

}  // namespace Vorlan::Engine
