#pragma once

#include <string>

namespace Vorlan::Engine::Toast {

/// Shows a short message over everything for a few seconds, in place of the last one. It takes no input.
void Show(std::string text);

}  // namespace Vorlan::Engine::Toast
