#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "App/Modal/IModalSystem.h"
#include "App/Modal/Parameters.h"
#include "App/PopupTextSystem/IPopupTextSystem.h"

namespace Vorlan::Testing {

/// Stands in for the presenter of one kind of modal, and keeps what it was asked to open.
template <class Parameters>
struct RecordedModals final : App::Modal::IRenderable<Parameters> {
  void Render(std::shared_ptr<Parameters> parameters) override { opened.push_back(std::move(parameters)); }

  std::vector<std::shared_ptr<Parameters>> opened;
};

/// Stands in for the modal system: opens nothing, and keeps the parameters that it was asked to open, in order.
struct KeptModals : App::Modal::IModalSystem {
  App::Modal::AbstractModal* Open(std::shared_ptr<App::Modal::Parameters> parameters) override {
    opened.push_back(std::move(parameters));
    return nullptr;
  }
  void ClosePrevious() override {}
  bool Any() override { return false; }
  bool Exists(const App::Modal::Parameters& /*parameters*/) const override { return false; }
  bool Exists(std::string_view /*name*/) const override { return false; }
  App::Modal::AbstractModal* FindModal(const std::type_info& /*type*/) const override { return nullptr; }

  std::vector<std::shared_ptr<App::Modal::Parameters>> opened;
};

/// Keeps the short messages that were shown, and over what.
struct RecordedPopups final : App::PopupTextSystem::IPopupTextSystem {
  void Show(Engine::SceneObject& parent, std::string message, App::PopupTextSystem::PopupPlace /*place*/) override {
    shown.emplace_back(&parent, std::move(message));
  }

  std::vector<std::pair<const Engine::SceneObject*, std::string>> shown;
};

}  // namespace Vorlan::Testing
