#include "Domain/Api/UseCase/ErrorDisplayer.h"

#include "Core/FrameLoop.h"
#include "Engine/Storage/Files.h"

namespace Vorlan::Domain::Api::UseCase {

using App::Scene;
using namespace Modal::Model;

ErrorDisplayer::ErrorDisplayer(std::function<void()> quit, Model::IAPIErrorAction& requests,
                               const Model::IAPIErrorObservable& errors, IErrorMessageRenderable& renderable,
                               App::Modal::IClearable& modals, App::SceneManager::ISceneSystem& scenes)
    : quit_(std::move(quit)), requests_(requests), renderable_(renderable), modals_(modals), scenes_(scenes) {
  errors.OnFailed().Subscribe(lifetime_, [this](const Model::Error& error) { Show(error); });
}

void ErrorDisplayer::Show(const Model::Error& error) {
  const auto toTitle = [this] { GiveUpAndLoad(Scene::Title); };
  if (error.IsServerMaintenance)
    return Tell(std::make_shared<MaintenanceParameters>(MaintenancePlace::All, error.Message), toTitle);

  const auto message = std::make_shared<ErrorMessageParameters>(error.Title, error.Message);
  if (error.IsShutDown) return Tell(message, quit_);
  if (error.IsRetry) return AskToRetry(error);
  if (error.IsBackToTitle) return Tell(message, toTitle);
  if (error.IsBackToHome) return Tell(message, [this] { GiveUpAndLoad(Scene::Home); });
  Tell(message, [this] { requests_.ClearConnectAll(); });
}

void ErrorDisplayer::AskToRetry(const Model::Error& error) {
  const auto question = std::make_shared<ErrorRetryConfirmParameters>(error.Title, error.Message);
  // Closing without an answer, as the back key does, must not leave the requests held for good.
  const Stream<> declined = Merge(question->OnCanceled(), question->OnClosed());
  Merge(question->OnConfirmed().Select([] { return true; }), declined.Select([] { return false; }))
      .First()
      .Subscribe(lifetime_, [this](bool retries) { retries ? requests_.ReConnect() : GiveUpAndLoad(Scene::Title); });
  renderable_.Render(question);
}

void ErrorDisplayer::Tell(std::shared_ptr<ErrorParameters> parameters, std::function<void()> followUp) {
  parameters->OnClosed().First().Subscribe(lifetime_, std::move(followUp));
  renderable_.Render(std::move(parameters));
}

void ErrorDisplayer::GiveUpAndLoad(Scene scene) {
  requests_.ClearConnectAll();
  modals_.Clear();
  scenes_.LoadScene(scene);
}

// Writes fail on worker threads too, so the count is looked at once a frame rather than announced.
StorageErrorDisplayer::StorageErrorDisplayer(IErrorMessageRenderable& renderable, const App::Modal::IModalSystem& modals,
                                             const FrameLoop& loop)
    : renderable_(renderable), modals_(modals), toldSpells_(Engine::Files::WriteFailureSpells()) {
  loop.OnUpdate().Subscribe(lifetime_, [this] {
    // A notice cleared away with the other modals, as a return to the title clears them, never closes: what waited for it is
    // told that it has gone, and asks again if the disk still fails it.
    if (!waiting_.empty() && !IsShowing()) HearBack();
    if (Engine::Files::WriteFailureSpells() != toldSpells_) Tell({});
  });
}

void StorageErrorDisplayer::Tell(std::function<void()> closed) {
  toldSpells_ = Engine::Files::WriteFailureSpells();
  // Asked of the modals rather than noted on closing: one cleared away never closes, and would otherwise be waited on for good.
  if (!IsShowing()) {
    shown_ = std::make_shared<ErrorMessageParameters>(
        "保存できません",
        "端末の空き容量が不足しているか、書き込みができないため、\nデータを保存できませんでした。\n"
        "空き容量を確保してから、もう一度お試しください。");
    shown_->OnClosed().First().Subscribe(lifetime_, [this] { HearBack(); });
    renderable_.Render(shown_);
  }
  if (closed) waiting_.push_back(std::move(closed));
}

bool StorageErrorDisplayer::IsShowing() const { return shown_ && modals_.Exists(*shown_); }

void StorageErrorDisplayer::HearBack() {
  // Each may ask again, and so wait for the next notice.
  for (const auto& closed : std::exchange(waiting_, {})) closed();
}

}  // namespace Vorlan::Domain::Api::UseCase
