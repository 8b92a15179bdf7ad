#pragma once

#include <string>

namespace Vorlan::Engine {

class Stage;

namespace Toast {

/// Shows a short message over everything on `stage` for a few seconds, in place of the last one. It takes no input.
void Show(Stage& stage, std::string text);

}  // namespace Toast
}  // namespace Vorlan::Engine
