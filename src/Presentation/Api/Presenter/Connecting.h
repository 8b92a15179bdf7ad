/*
 * Passes the requests layer's waiting and progress calls on to the sign on screen. Show creates
 * the sign on first use; the other calls check for it first, so they may come in any order, even
 * before a Show.
 */
#pragma once

#include "Domain/Api/UseCase/ConnectingDisplayers.h"
#include "Domain/Api/UseCase/ErrorDisplayer.h"
#include "Presentation/Api/View/Connecting.h"
#include "Presentation/Modal/Presenter/FrontScreen.h"
#include "Presentation/Modal/Presenter/ModalPresenter.h"

namespace Vorlan::Presentation::Api::Presenter {

using ErrorMessage = Modal::Presenter::ModalOpener<Domain::Modal::Model::ErrorParameters>;

/// Makes the waiting sign when it is first needed. Until then, progress goes nowhere.
class Connecting final : public Domain::Api::UseCase::IConnectingRenderable {
 public:
  explicit Connecting(App::Modal::IModalCanvasLayer& canvases) : sign_(canvases, "Prefabs/App/Connecting/Connecting") {}

  void Show(bool isMasterDownload, bool isBgTransparent) override { sign_.Show().SetMode(isMasterDownload, isBgTransparent); }
  void Hide() override {
    if (sign_) sign_->Hide();
  }
  // The first number is dropped. The maximum serves just to decide whether the percentage is
  // visible, and the progress fills the bar of the current file.
  void UpdateDownloadProgress(int, int max, float progress) override {
    if (sign_) sign_->Show(max, progress);
  }
  void UpdateDownloadCount(int count, int max) override {
    if (sign_) sign_->ShowCount(count, max);
  }
  void UpdateDownloadProgress(float progress) override {
    if (sign_) sign_->ShowProgress(progress);
  }

 private:
  Modal::Presenter::FrontScreen<View::Connecting> sign_;
};

}  // namespace Vorlan::Presentation::Api::Presenter
