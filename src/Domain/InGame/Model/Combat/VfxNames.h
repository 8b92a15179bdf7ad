#pragma once

#include <string>

namespace Vorlan::Domain::InGame::Model {

/// The visual effect and the sound that go with a hit, a heal or a projectile. Either name may be empty.
struct VfxNames {
  std::string EffectName;
  std::string SeName;

  static VfxNames Empty() { return {}; }
  [[nodiscard]] bool IsEmpty() const { return EffectName.empty() && SeName.empty(); }
  bool operator==(const VfxNames&) const = default;
};

}  // namespace Vorlan::Domain::InGame::Model
