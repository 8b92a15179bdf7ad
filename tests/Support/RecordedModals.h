#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "App/Modal/Parameters.h"

namespace Vorlan::Testing {

/// Stands in for the presenter of one kind of modal, and keeps what it was asked to open.
template <class Parameters>
struct RecordedModals final : App::Modal::IRenderable<Parameters> {
  void Render(std::shared_ptr<Parameters> parameters) override { opened.push_back(std::move(parameters)); }

  std::vector<std::shared_ptr<Parameters>> opened;
};

}  // namespace Vorlan::Testing
