#pragma once

#include <string>
#include <string_view>

#include "Engine/Graphics/Picture.h"

namespace Vorlan::Engine::Png {

[[nodiscard]] bool HasSignature(std::string_view bytes);
/// Throws when the bytes are damaged or the image is larger than a texture can be.
[[nodiscard]] Bitmap Decode(std::string_view name, std::string_view bytes);
[[nodiscard]] std::string Encode(Bitmap bitmap);

}  // namespace Vorlan::Engine::Png
