#pragma once

#include <functional>
#include <vector>

#include "App/Modal/IModalSystem.h"
#include "App/SceneManager/ISceneSystem.h"
#include "Domain/Api/Model/Error.h"
#include "Domain/Modal/Model/ErrorParameters.h"

namespace Vorlan::Domain::Api::UseCase {

using IErrorMessageRenderable = App::Modal::IRenderable<Modal::Model::ErrorParameters>;

/// Shows one modal for each failed request, and does what the error asks for once the player has closed it.
class ErrorDisplayer final : public Subscriber {
 public:
  ErrorDisplayer(std::function<void()> quit, Model::IAPIErrorAction& requests, const Model::IAPIErrorObservable& errors,
                 IErrorMessageRenderable& renderable, App::Modal::IClearable& modals, App::SceneManager::ISceneSystem& scenes);

 private:
  void Show(const Model::Error& error);
  void AskToRetry(const Model::Error& error);
  void Tell(std::shared_ptr<Modal::Model::ErrorParameters> parameters, std::function<void()> followUp);
  void GiveUpAndLoad(App::Scene scene);

  std::function<void()> quit_;
  Model::IAPIErrorAction& requests_;
  IErrorMessageRenderable& renderable_;
  App::Modal::IClearable& modals_;
  App::SceneManager::ISceneSystem& scenes_;
};

/// Tells the player once of each spell in which the device's data cannot be written, as on a full or read-only disk, and again
/// whenever what they asked for waits for the disk. What was stored stays as it was, and what waits to be stored is tried again
/// with the next save.
class StorageErrorDisplayer final : public Model::IStorageErrorNotice, public Subscriber {
 public:
  StorageErrorDisplayer(IErrorMessageRenderable& renderable, const App::Modal::IModalSystem& modals, const FrameLoop& loop);

  void Tell(std::function<void()> closed) override;

 private:
  [[nodiscard]] bool IsShowing() const;
  /// Tells those waiting that the notice has gone, closed or cleared away.
  void HearBack();

  IErrorMessageRenderable& renderable_;
  const App::Modal::IModalSystem& modals_;
  int toldSpells_;
  /// The notice shown last, which may since have been closed, or cleared away with the other modals without closing, as a
  /// return to the title clears them.
  std::shared_ptr<Modal::Model::ErrorMessageParameters> shown_;
  std::vector<std::function<void()>> waiting_;
};

}  // namespace Vorlan::Domain::Api::UseCase
