/*
 * Constructing the presenter does all its work: it gives the canvas layer one prefab path for each
 * modal layer and keeps no reference to it.
 */
#include "Presentation/Modal/Presenter/ModalPresenter.h"

#include "App/Modal/ModalSystem.h"

namespace Vorlan::Presentation::Modal::Presenter {

ModalPresenter::ModalPresenter(App::Modal::ModalCanvasLayer& canvases) {
  using App::Modal::Layer;
  // `FrontScreen` also takes its parent panel from the `OverTransition` layer.
  canvases.Initialize({{Layer::Normal, "Prefabs/App/ModalCanvas/ModalCanvas"},
                       {Layer::OverTransition, "Prefabs/App/ModalCanvas/ModalOverTransitionCanvas"},
                       {Layer::Error, "Prefabs/App/ModalCanvas/ModalErrorCanvas"},
                       {Layer::WebView, "Prefabs/App/ModalCanvas/ModalWebviewCanvas"}});
}

}  // namespace Vorlan::Presentation::Modal::Presenter
