/*
 * Ties the domain's reporting of waits and errors to the presenters that draw it. The first group
 * covers requests and downloads, the second scene changes; in both, presenters are bound to
 * renderable ports while displayers and observers are bound as themselves.
 */
#include "App/AssetDownloader/IAssetDownloader.h"
#include "Engine/Device/Application.h"
#include "Installation/ProjectContext.h"
#include "Presentation/Api/Presenter/Connecting.h"
#include "Presentation/Load/Presenter/ConnectingScene.h"

namespace Vorlan::Installation::Installer {
namespace {

/// What the player sees of requests, downloads and scene changes: their waits and their errors.
void InstallConnecting(Container& container) {
  using namespace Domain::Api::UseCase;
  container.Bind<Presentation::Api::Presenter::ErrorMessage, IErrorMessageRenderable>();
  // The quit action is passed in, so the displayer needs no engine call of its own. The
  // application is looked up when the action runs, not while bindings are made.
  container.Bind<ErrorDisplayer>(std::function<void()>([] { Engine::Application::Current().Quit(); }));
  container.Bind<StorageErrorDisplayer, Domain::Api::Model::IStorageErrorNotice>();
  container.Bind<Presentation::Api::Presenter::Connecting, IConnectingRenderable>();
  container.BindEach<ConnectingDisplayer, AssetDownloadDisplayer>();
  // Bound under no port and marked eager, so it does not wait for another class to ask for it.
  container.Bind<AssetDownloadInitializer>().Eager();

  using namespace Domain::Load::UseCase;
  container.Bind<Presentation::Load::Presenter::ConnectingScene, IConnectingSceneRenderable>();
  container.BindEach<ConnectingSceneObserver, SceneConnectingDisplayer, Presentation::Load::Presenter::SceneLoading>();
}

}  // namespace

VORLAN_PROJECT_INSTALLER(InstallConnecting);

}  // namespace Vorlan::Installation::Installer
