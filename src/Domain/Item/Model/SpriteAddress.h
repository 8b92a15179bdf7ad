#pragma once

#include <string>

namespace Vorlan::Domain::Item::Model {

/// Where a picture lies in the downloadable content: its atlas, and its name inside the atlas.
struct SpriteAddress {
  std::string AtlasName;
  std::string SpriteName;

  /// A picture that has an atlas of its own name in `folder`.
  static SpriteAddress In(const std::string& folder, const std::string& name) { return {folder + "/" + name, name}; }
  /// The icon of an item or a gadget.
  static SpriteAddress ItemIcon(const std::string& imageName) { return In("Sprites/06_item/02_Item", imageName); }

  bool operator==(const SpriteAddress&) const = default;
};

}  // namespace Vorlan::Domain::Item::Model
