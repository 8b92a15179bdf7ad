/*
 * Declares the two pass modals that can lead to the shop. A presenter opens one with its
 * parameters and subscribes to its streams, while OnInitialize builds the list from those
 * parameters. The details modal has no streams to offer and stays private to the source file.
 */
#pragma once

#include "Domain/UsefulPass/Model/UsefulPass.h"
#include "Engine/Template/Template.h"
#include "Presentation/Modal/View/ModalBase.h"

namespace Vorlan::Presentation::UsefulPass::View {

/// Lists the passes that the player owns.
class ModalPurchasedPassList final : public Modal::View::ModalView<Domain::UsefulPass::Model::ModalPurchasedPassListParameters> {
 public:
  [[nodiscard]] Stream<> OnShowShop() const { return shopButton_->OnClick(); }
  // Sends the whole model of the pass whose detail button was tapped, so the subscriber needs no
  // lookup.
  [[nodiscard]] Stream<Domain::UsefulPass::Model::UsefulPassCellModel> OnDetail() const { return detail_; }

 private:
  void OnInitialize(Domain::UsefulPass::Model::ModalPurchasedPassListParameters& parameters) override;

  Engine::Ref<Engine::Button> shopButton_{this, "shopButton"};
  Engine::TemplateRef cell_{this, "cell"};
  Engine::Ref<Engine::SceneObject> content_{this, "content"};
  Engine::Ref<Engine::SceneObject> emptyText_{this, "emptyText"};
  Engine::Ref<Engine::SceneObject> scrollView_{this, "scrollView"};
  // One subject gathers the taps of all the cells; OnInitialize connects each cell to it.
  Subject<Domain::UsefulPass::Model::UsefulPassCellModel> detail_;
};

/// Tells of the passes that have ended or soon will.
class ModalExpirationPass final : public Modal::View::ModalView<Domain::UsefulPass::Model::ModalExpirationPassParameters> {
 public:
  [[nodiscard]] Stream<> OnShowShop() const { return shopButton_->OnClick(); }

 private:
  void OnInitialize(Domain::UsefulPass::Model::ModalExpirationPassParameters& parameters) override;

  Engine::Ref<Engine::Button> shopButton_{this, "shopButton"};
  Engine::TemplateRef cell_{this, "cell"};
  // The separator between two passes; a single pass shows none.
  Engine::TemplateRef line_{this, "line"};
  Engine::Ref<Engine::SceneObject> content_{this, "content"};
};

}  // namespace Vorlan::Presentation::UsefulPass::View
