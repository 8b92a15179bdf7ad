#pragma once

#include "App/Modal/Parameters.h"

namespace Vorlan::Domain::BackKey::Model {

/// Opens the question whether to go back to the title screen.
struct TitleBackParameters final : App::Modal::Parameters {
  explicit TitleBackParameters(std::function<void()> onApply) : OnApply(std::move(onApply)) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/BackKey/ModalTitleBack"; }

  const std::function<void()> OnApply;
};

}  // namespace Vorlan::Domain::BackKey::Model
