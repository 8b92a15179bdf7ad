/*
 * Builds the addresses of a placement point's marks and effects from its attribute, and gives its
 * colour. One table supplies both the name used in the paths and the colour code, and the loading
 * itself is left to the shared resource loader.
 */
#include "Presentation/InGame/Service/StageResourceLoaders.h"

#include <array>

#include "Core/Format.h"

namespace Vorlan::Presentation::InGame::Service {
namespace {

using Battle::UnitAttribute;

struct Look {
  std::string_view name;
  std::string_view colorCode;
};

// The attribute's numeric value is the row index, so the rows must keep the order of the enum. A
// value outside the table falls back to row 0, "All" in black.
const Look& LookOf(UnitAttribute attribute) {
  static constexpr std::array<Look, 6> Looks{
      {{"All", "#000000"}, {"Pow", "#B5312E"}, {"Tec", "#2F7F1F"}, {"Spd", "#244FCC"}, {"Int", "#8228DC"}, {"Vit", "#AE6A00"}}};
  const auto index = static_cast<std::size_t>(attribute);
  return Looks[index < Looks.size() ? index : 0];
}

// For example, "deployable" with the row "Pow" ends in "eff_square_deployable_Pow".
std::string EffectPath(std::string_view effect, UnitAttribute attribute) {
  return fmt::format("Prefabs/Effects/AllyPosition/eff_square_{}_{}", effect, LookOf(attribute).name);
}

}  // namespace

Routine AllyPositionResourceLoader::LoadUnitAttributeOnIcon(UnitAttribute attribute, OnSprite onFinish) const {
  return LoadMark(attribute, "On", std::move(onFinish));
}

Routine AllyPositionResourceLoader::LoadUnitAttributeOffIcon(UnitAttribute attribute, OnSprite onFinish) const {
  return LoadMark(attribute, "Off", std::move(onFinish));
}

Routine AllyPositionResourceLoader::LoadMark(UnitAttribute attribute, const char* state, OnSprite onFinish) const {
  // Without an attribute the callback still runs, with null, and nothing is loaded.
  if (attribute == UnitAttribute::None) co_return CallIfPresent(onFinish, nullptr);
  co_await loader_.LoadIcon("Sprites/02_UI/001_Ingame/", fmt::format("Square_{}_{}_1", LookOf(attribute).name, state), onFinish);
}

Routine AllyPositionResourceLoader::LoadActiveVfx(UnitAttribute attribute, OnTemplate onFinish) const {
  return loader_.LoadPrefabAsync(EffectPath("deployable", attribute), std::move(onFinish));
}

Routine AllyPositionResourceLoader::LoadActiveElementVfx(UnitAttribute attribute, OnTemplate onFinish) const {
  // Here a missing attribute ends the routine without calling `onFinish`, unlike the marks.
  if (attribute != UnitAttribute::None) co_await loader_.LoadPrefabAsync(EffectPath("Element_Match", attribute), onFinish);
}

Color AllyPositionResourceLoader::GetPositionColor(UnitAttribute attribute) const {
  return Color::ParseHtml(LookOf(attribute).colorCode).value_or(Color::Black());
}

}  // namespace Vorlan::Presentation::InGame::Service
