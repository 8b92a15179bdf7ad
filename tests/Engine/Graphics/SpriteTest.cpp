#include <gmock/gmock.h>

#include "Core/Log.h"
#include "Engine/Graphics/Png.h"
#include "Engine/Graphics/Sprite.h"

namespace Vorlan::Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Svg(std::string_view attributes, std::string_view body = {}) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, body);
}

TEST(Sprite, ParametersFillPlaceholdersAndCannotAddMarkup) {
  const auto svg = Svg(R"(viewBox="0 0 4 4")", R"svg(<rect width="4" height="4" fill="var(--a, var(--b, rgb(0,0,255)))"/>)svg");
  const auto colorWith = [&](const SpriteParameters& given) {
    return Sprite::FromSvg("s", svg, given)->Rasterise(1).bitmap.At(1, 1).ToHtml();
  };
  EXPECT_EQ(colorWith({}), "#0000FF");
  EXPECT_EQ(colorWith({{"b", "#0f0"}}), "#00FF00");
  EXPECT_EQ(colorWith({{"a", "#f00"}, {"b", "#0f0"}}), "#FF0000");
  EXPECT_EQ(colorWith({{"a", R"(#f00"/><rect width="4" height="4" fill="#0f0)"}}), "#000000");
}

TEST(Sprite, APartIsCutOutAroundTheDrawingsZero) {
  const auto sprite =
      Sprite::FromSvg("s", Svg(R"(viewBox="-50 -100 100 100")", R"(<rect id="hat" x="10" y="-80" width="20" height="10"/>)"));
  const auto hat = sprite->Part("hat");
  ASSERT_TRUE(hat);
  EXPECT_NEAR(hat->Frame().Center().x, 20, 0.01);
  EXPECT_NEAR(hat->Frame().Center().y, 75, 0.01);
  EXPECT_EQ(hat->AlphaAt({0.5f, 0.5f}), 1);
  EXPECT_EQ(sprite->AlphaAt({0.7f, 0.75f}), 1);
  EXPECT_EQ(sprite->AlphaAt({0.7f, 0.25f}), 0);
  EXPECT_FALSE(sprite->Part("cape"));
}

TEST(Sprite, PngSurvivesARoundTrip) {
  Bitmap bitmap(2, 1);
  bitmap.pixels = {0xff102030, 0x80800000};
  EXPECT_EQ(Sprite::Decode("p", Png::Encode(bitmap))->Rasterise(3).bitmap.pixels, bitmap.pixels);
}

TEST(Sprite, BadDataIsAnErrorThatNamesTheSprite) {
  const std::string png = Png::Encode(Bitmap(8, 8));
  const std::pair<std::string, std::string_view> cases[] = {
      {"<svg>\n<g>\n</svg>", "Gem:3:"},
      {Svg(""), "Gem is not an SVG drawing with a size"},
      {Svg(R"svg(viewBox="0 0 1 1" fill="var(--tint)")svg"), "\"tint\" has no value"},
      {Svg(R"(viewBox="0 0 9 9" data-slice="1 2")"), "data-slice"},
      {png.substr(0, png.size() / 2), "Gem is a damaged PNG"},
      {std::string(png).replace(16, 1, "\x7f"), "Gem is larger than"},
  };
  for (const auto& [bytes, message] : cases) {
    EXPECT_THAT([&] { Sprite::Decode("Gem", bytes); }, ThrowsMessage<Failure>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace Vorlan::Engine
