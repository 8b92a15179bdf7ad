#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Content/Bundle.h"

namespace Vorlan::ZqLibrary::ContentDelivery {

/// Turns content files into what a content host publishes, by file name: one enciphered bundle for each folder, and the catalogue
/// of this app version with its hash. The same input gives the same output, and a changed bundle a new name.
Engine::FileSet BuildContent(const Engine::FileSet& files, std::string_view password);

/// What a bundle's name carries of its deciphered bytes and the pass phrase, so that a stored copy can be checked.
[[nodiscard]] std::string ContentHash(std::string_view plain, std::string_view password);
/// The hash in a bundle's file name; none for a name that carries none.
[[nodiscard]] std::optional<std::string_view> NamedContentHash(std::string_view fileName);

}  // namespace Vorlan::ZqLibrary::ContentDelivery
