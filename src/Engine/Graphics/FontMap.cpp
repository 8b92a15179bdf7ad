#include "Engine/Graphics/FontMap.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <array>
#include <memory>
#include <string>

#include "Core/Log.h"
#include "Engine/Graphics/TextLayout.h"

namespace Vorlan::Engine {
namespace {

constexpr std::array<std::string_view, 2> GameFamilies{FontFamily, FallbackFontFamily};

/// How many of the system's font files of `family` went into `config`.
int AddFamily(FcConfig* config, std::string_view family) {
  const Owned<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(std::string(family).c_str()));
  const Owned<FcObjectSet, FcObjectSetDestroy> objects(FcObjectSetBuild(FC_FILE, nullptr));
  const Owned<FcFontSet, FcFontSetDestroy> fonts(FcFontList(nullptr, pattern.get(), objects.get()));
  int added = 0;
  for (int index = 0; fonts && index < fonts->nfont; ++index) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(fonts->fonts[index], FC_FILE, 0, &file) == FcResultMatch)
      added += FcConfigAppFontAddFile(config, file) ? 1 : 0;
  }
  return added;
}

/// The system's font rules, given the fonts of `families` alone; null when it has none of one of them.
std::shared_ptr<FcConfig> ConfigOf(std::span<const std::string_view> families) {
  std::shared_ptr<FcConfig> config(FcInitLoadConfig(), FcConfigDestroy);
  for (const std::string_view family : families) {
    if (config && AddFamily(config.get(), family) > 0) continue;
    Log::Warning(
        "The font family \"{}\" is not installed: text is set in whatever fonts the system has, which may look "
        "otherwise and take longer to choose from; ./play installs the packages that bring it",
        family);
    return nullptr;
  }
  return config;
}

/// A font map of the fonts of `config` alone; without one, the calling thread's map of all the system's fonts.
GObjectPtr<PangoFontMap> MapOn(FcConfig* config) {
  if (config) {
    GObjectPtr<PangoFontMap> map(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
    if (map && PANGO_IS_FC_FONT_MAP(map.get())) {
      pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map.get()), config);
      return map;
    }
  }
  return GObjectPtr<PangoFontMap>(PANGO_FONT_MAP(g_object_ref(pango_cairo_font_map_get_default())));
}

}  // namespace

PangoFontMap* GameFontMap() {
  static const std::shared_ptr<FcConfig> config = ConfigOf(GameFamilies);
  thread_local const GObjectPtr<PangoFontMap> map = MapOn(config.get());
  return map.get();
}

GObjectPtr<PangoFontMap> FontMapOf(std::span<const std::string_view> families) { return MapOn(ConfigOf(families).get()); }

}  // namespace Vorlan::Engine
