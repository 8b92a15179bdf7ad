/*
 * Checks which families a Pango font map offers and which of them set a given text. One helper
 * lists a map's families; the other lays text out through the map and reads the font of each
 * resulting run, so fallback shows as a change of family. The tests apply these to the game's own
 * map and to the one returned when a requested family is absent.
 */
#include <gmock/gmock.h>
#include <pango/pangocairo.h>

#include <string>
#include <vector>

#include "Engine/Graphics/FontMap.h"
#include "Engine/Graphics/TextLayout.h"
#include "Support/Logs/Logs.h"

namespace Vorlan::Engine {
namespace {

using testing::ElementsAre;

std::vector<std::string> Families(PangoFontMap* map) {
  PangoFontFamily** families = nullptr;
  int count = 0;
  pango_font_map_list_families(map, &families, &count);
  std::vector<std::string> names;
  for (int index = 0; index < count; ++index) names.emplace_back(pango_font_family_get_name(families[index]));
  // Only the array is the caller's to free; the families in it belong to the map.
  g_free(families);
  // Pango promises no order, so sorting lets callers compare the whole list, by byte value.
  std::ranges::sort(names);
  return names;
}

/// The family of the font that sets each run of `text`.
std::vector<std::string> FamiliesOfRuns(PangoFontMap* map, const char* text) {
  const GObjectPtr<PangoContext> context(pango_font_map_create_context(map));
  pango_context_set_language(context.get(), pango_language_from_string("ja"));
  const GObjectPtr<PangoLayout> layout(pango_layout_new(context.get()));
  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  pango_font_description_set_family(font.get(), FontFamily);
  pango_font_description_set_absolute_size(font.get(), 23 * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_text(layout.get(), text, -1);
  std::vector<std::string> families;
  // Reads the first line alone, so runs after a line break in `text` would be left out.
  for (GSList* run = pango_layout_get_line_readonly(layout.get(), 0)->runs; run; run = run->next) {
    const Owned<PangoFontDescription, pango_font_description_free> used(
        pango_font_describe(static_cast<PangoGlyphItem*>(run->data)->item->analysis.font));
    // The name belongs to `used`, so it is copied into a string before that description is freed.
    families.emplace_back(pango_font_description_get_family(used.get()));
  }
  return families;
}

TEST(FontMap, HoldsTheGamesFamiliesAloneAndFallsBackForWhatTheMainOneLacks) {
  // Pango adds its generic names to any map.
  EXPECT_THAT(Families(GameFontMap()), ElementsAre(FontFamily, "Monospace", "Sans", "Serif", "System-ui", FallbackFontFamily));
  // Five runs: 報酬, 【, 持続効果, 】 and あ, with only the brackets set by the fallback.
  EXPECT_THAT(FamiliesOfRuns(GameFontMap(), "報酬【持続効果】あ"),
              ElementsAre(FontFamily, FallbackFontFamily, FontFamily, FallbackFontFamily, FontFamily));
  EXPECT_EQ(TextLayout::Create("【持続効果】", {.size = 31})->MissingGlyphs(), 0);
}

TEST(FontMap, AFamilyNotInstalledLeavesTheSystemsFontsWithAWarning) {
  constexpr std::string_view families[] = {FontFamily, "Vorlan No Such Family"};
  const auto map = FontMapOf(families);
  EXPECT_EQ(map.get(), pango_cairo_font_map_get_default());
  EXPECT_THAT(Testing::LoggedLines(Log::Level::Warning), ElementsAre(testing::HasSubstr("\"Vorlan No Such Family\"")));
  // Which font supplies 【 depends on the machine, so the test only rules out the main family.
  EXPECT_THAT(FamiliesOfRuns(map.get(), "報【"), ElementsAre(FontFamily, testing::Not(FontFamily)));
}

}  // namespace
}  // namespace Vorlan::Engine
