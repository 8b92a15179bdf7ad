/*
 * Turns unit classifications into display names and frame tints, finding names by position in a
 * list and colours by a switch, and answering a number outside the enumeration with an empty name
 * or the default colour.
 */
#include "Domain/InGame/Model/Value/UnitVocabulary.h"

#include <initializer_list>

namespace Vorlan::Domain::InGame::Model {
namespace {

/// Picks from names that are listed in the order of their enumerators, beginning with `first`.
template <typename Enum>
std::string_view NameOf(Enum value, Enum first, std::initializer_list<std::string_view> names) {
  // The unsigned subtraction wraps for a value below `first`, so the one bound check that follows
  // covers both ends: AttackPowerType 2 gives index 1 and "特殊", while 0 becomes a huge index and
  // yields an empty view.
  const auto index = static_cast<std::size_t>(value) - static_cast<std::size_t>(first);
  return index < names.size() ? names.begin()[index] : std::string_view();
}

constexpr Color Opaque(float red, float green, float blue) { return {red / 255, green / 255, blue / 255, 1}; }

}  // namespace

std::string_view GetName(AttackPowerType type) { return NameOf(type, AttackPowerType::Physical, {"物理", "特殊"}); }

std::string_view GetName(UnitAttribute attribute) {
  return NameOf(attribute, UnitAttribute::None, {"無", "力", "技", "速", "知", "体"});
}

std::string_view GetName(ClassType type) {
  return NameOf(type, ClassType::Soldier,
                {"ソルジャー", "ストライカー", "ブレイカー", "ファイター", "センチネル", "スマッシャー", "シューター", "ガンナー",
                 "エンチャンター", "オラクル", "ヒーラー", "バーサーカー"});
}

Color GetColor(UnitAttribute attribute) {
  switch (attribute) {
    case UnitAttribute::Power:
      return Opaque(64, 10, 10);
    case UnitAttribute::Technique:
      return Opaque(3, 48, 2);
    case UnitAttribute::Speed:
      return Opaque(1, 31, 74);
    case UnitAttribute::Intellect:
      return Opaque(52, 15, 71);
    case UnitAttribute::Body:
      return Opaque(56, 42, 0);
    default:
      return {1, 1, 1, 0};
  }
}

}  // namespace Vorlan::Domain::InGame::Model
