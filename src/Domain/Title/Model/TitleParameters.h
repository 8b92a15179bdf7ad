#pragma once

#include <functional>

#include "App/Modal/ParametersOf.h"

namespace Vorlan::Domain::Title::Model {

using ModalTitleMenuParameters = App::Modal::ParametersOf<"Title/ModalTitleMenu">;

/// The question whether to quit the game.
struct ApplicationQuit {
  std::function<void()> OnApply;
};
using ApplicationQuitParameters = App::Modal::ParametersOf<"Title/ModalApplicationQuit", ApplicationQuit>;

}  // namespace Vorlan::Domain::Title::Model
