#pragma once

namespace Vorlan::Domain::InGame::Model {

/// A length on the battle map, in pixels.
class Pixel {
 public:
  static constexpr int PixelPerUnit = 100;

  constexpr Pixel() = default;
  constexpr explicit Pixel(float value) : value_(value) {}

  [[nodiscard]] constexpr float Value() const { return value_; }
  /// The same length in world units.
  [[nodiscard]] constexpr float UnitNum() const { return value_ / PixelPerUnit; }

  constexpr bool operator==(const Pixel&) const = default;

 private:
  float value_ = 0;
};

}  // namespace Vorlan::Domain::InGame::Model
