#pragma once

#include <string_view>

#include "Engine/Content/Bundle.h"

namespace Vorlan::ZqLibrary::ContentDelivery {

/// Turns content files into what a content host publishes, by file name: one enciphered bundle for each folder, and the catalogue
/// of this app version with its hash. The same input gives the same output, and a changed bundle a new name.
Engine::FileSet BuildContent(const Engine::FileSet& files, std::string_view password);

}  // namespace Vorlan::ZqLibrary::ContentDelivery
