/*
 * Fills in the behaviour of the development scene's components: account details, tabs, an endpoint
 * list with forms, and a trial content download. Services arrive through Construct as plain
 * pointers, so they must be set before Awake or Start uses them and must outlive the component.
 * Clicks are subscribed once, with the component's lifetime, and their handlers read the state
 * current at the click. A tap on an endpoint passes its data from cell to list to form.
 */
#include "Debug/DebugScene/DebugScene.h"

#include <utility>

#include "Config/Global.h"
#include "Core/Format.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "Debug/CheckScenes/CheckScenes.h"
#include "Engine/Device/Application.h"
#include "ZqLibrary/ContentDelivery/AssetManagers.h"
#include "ZqLibrary/ContentDelivery/SpriteManager.h"

namespace Vorlan::Debug::DebugScene {

VORLAN_COMPONENT(ApplicationInformation);
VORLAN_COMPONENT(TabList);
VORLAN_COMPONENT(DebugScene);
VORLAN_COMPONENT(DebugApiCell);
VORLAN_COMPONENT(DebugApiParameterCell);
VORLAN_COMPONENT(DebugApiExecutor);
VORLAN_COMPONENT(DebugApiList);
VORLAN_COMPONENT(TestDownload);
VORLAN_COMPONENT(DebugInstaller);
VORLAN_COMPONENT(DebugURLReplace);
VORLAN_COMPONENT(DebugTutorialModal);
VORLAN_COMPONENT(DebugButton);
VORLAN_COMPONENT(TutorialSkipDebugUI);
VORLAN_COMPONENT(TitleDebugButton);

void ApplicationInformation::Construct(const App::Time::IServerTime& serverTime, const Domain::User::Model::IUser& user,
                                       const Config::Global& config) {
  clock_ = &serverTime;
  user_ = &user;
  config_ = &config;
}

// Everything is read once here, so the time shown is the one at start and does not tick.
void ApplicationInformation::Start() {
  userId_->SetText(user_->UserID());
  serverTime_->SetText(clock_->ServerDateTime().ToString("yyyy-MM-dd HH:mm:ss"));
  appVersion_->SetText(std::string(Engine::Application::Version()));
  apiUrl_->SetText(config_->GetApiBaseUrl());
  contentUrl_->SetText(config_->GetAssetBundleUrl(user_->AssetbundleVersion()));
}

void DebugApiCell::Awake() {
  button_->OnClick().Subscribe(lifetime_, [this] {
    // Cells are filled after they are instantiated, so a click before SetData finds no handler and
    // does nothing.
    if (onClick_) onClick_(data_);
  });
}

void DebugApiCell::SetData(DebugApiData data, std::function<void(const DebugApiData&)> onClick) {
  data_ = std::move(data);
  onClick_ = std::move(onClick);
  // The parameter has been moved from by now, so the title must come from the member.
  title_->SetText(data_.Title);
}

void DebugApiParameterCell::SetData(std::string postKey) {
  postKey_ = std::move(postKey);
  keyLabel_->SetText(postKey_);
}

void DebugApiExecutor::Awake() {
  closeButton_->OnClick().Subscribe(lifetime_, [this] { Object().SetActive(false); });
}

void DebugApiExecutor::Show(DebugApiData data, ExecuteHandler onExecute) {
  Object().SetActive(true);
  data_ = std::move(data);
  onExecute_ = std::move(onExecute);
  title_->SetText(data_.Title);
  parameterContent_->DestroyChildren();
  // The pointers refer to cells under the parent just emptied, so both must be cleared together or
  // the old ones would dangle.
  parameters_.clear();
  for (const auto& key : data_.PostKeyList) {
    auto& cell = parameterCell_->Instantiate<DebugApiParameterCell>(*parameterContent_);
    cell.SetData(key);
    parameters_.push_back(&cell);
  }
}

void DebugApiList::SetList(const Data::Api::Response::DebugApiListApiResponse& response) {
  // An answer without its list adds nothing.
  if (!response.Result) return;
  // Cells are appended to those already there, so a second answer with the same endpoints would
  // list them twice.
  for (const auto& entry : response.Result->ApiList) {
    auto& cell = cell_->Instantiate<DebugApiCell>(*content_);
    cell.SetData({entry.URL, entry.Title, entry.PostKeyList}, [this](const DebugApiData& data) {
      executor_->Show(data, [this](const Data::Api::ConnectOne& request) { ExecuteDebugApi(request); });
    });
  }
  if (!response.Result->ApiList.empty()) empty_->SetActive(false);
}

int TestDownload::Version() const { return Text::ParseNumber<int>(versionField_->Text()).value_or(DefaultVersion); }

void TestDownload::Awake() {
  downloader_ = std::make_unique<ZqLibrary::ContentDelivery::AssetDownloader>(*content_, Loop(), *app_, *http_);
  loadButton_->OnClick().Subscribe(lifetime_, [this] { LoadContentCatalog(); });
  clearButton_->OnClick().Subscribe(lifetime_, [this] { ClearCache(); });
  versionField_->SetText(std::to_string(DefaultVersion));
  pathField_->SetText(DefaultPath);
}

void TestDownload::Start() {
  downloader_->InitializeAsync([this](const auto&) {
    // The update check waits for initialization to finish, hence the nesting.
    downloader_->CheckForCatalogUpdates(
        [](const std::vector<std::string>& updated) { Log::Info("check for catalog updates : {}", Text::Join(updated, ",")); });
  });
}

void TestDownload::LoadContentCatalog() {
  Log::Info("LoadContentCatalog");
  const int version = Version();
  // An empty optional differs from every number, so the first load counts as another version.
  // After 100001 has loaded, asking for 100001 again gives false and keeps the caches, while
  // 100002 gives true and clears them.
  const bool isOtherVersion = version != loadedVersion_;
  if (isOtherVersion) ClearCache();
  const std::string& host = config_->TestContentUrl();
  downloader_->LoadContentCatalog(
      host + Format(CatalogPath, version, Engine::Application::Version()), std::to_string(version),
      [this, version, host](const Engine::CatalogPtr& catalog) {
        // Recorded only on success, so a retry after a failed first load still counts as another
        // version.
        loadedVersion_ = version;
        // Must precede the sprite load, so that its requests use the new address: for version
        // 100001 the host becomes the host followed by /100001/Android.
        downloader_->ReplaceWebRequestURL(host, host + Format("/{0}/Android", version));
        Log::Info("load content catalog : {} : {}", catalog->LocatorId(), catalog->Keys().size());
        CheckScenes::LoadSpriteByPath(*content_, lifetime_, pathField_->Text(), *image_);
      },
      [version] { Log::Error("The content catalogue of version {} could not be loaded.", version); }, isOtherVersion);
}

// Leaves loadedVersion_ alone, so loading the same version after a manual clear is still not
// another version.
void TestDownload::ClearCache() {
  Log::Info("ClearAll");
  ZqLibrary::ContentDelivery::SpriteLoader::ClearAll();
  ZqLibrary::ContentDelivery::ObjectTemplateLoader::ClearAll();
}

void TabList::Start() {
  for (std::size_t tab = 0; tab < buttons_.size(); ++tab) {
    buttons_[tab].OnClick().Subscribe(lifetime_, [this, tab] { TouchButton(static_cast<int>(tab)); });
  }
  Show();
}

void TabList::Update() {
  // TouchButton only records the choice; the page changes here, on the next update.
  if (selected_ != shown_) Show();
}

void TabList::Show() {
  shown_ = selected_;
  // With tab 1 selected, page 1 alone is active and button 1 alone cannot be pressed.
  for (std::size_t tab = 0; tab < pages_.size(); ++tab) pages_[tab].SetActive(static_cast<int>(tab) == selected_);
  for (std::size_t tab = 0; tab < buttons_.size(); ++tab) buttons_[tab].SetInteractable(static_cast<int>(tab) != selected_);
}

void DebugScene::Construct(Engine::Preferences& preferences, App::SceneManager::ContainerSceneManager& scenes) {
  preferences_ = &preferences;
  scenes_ = &scenes;
}

void DebugScene::Start() {
  backButton_->OnClick().Subscribe(lifetime_, [this] {
    // Reset before the load, so the title finds the flag already cleared.
    preferences_->SetInt(FlagsCheckedKey, 0);
    scenes_->Load("Title");
  });
}

void DebugInstaller::InstallBindings(Container& container) {
  BindView<ApplicationInformation>(container);
  BindView<DebugApiList>(container);
  BindView<DebugURLReplace>(container);
}

void TitleDebugButton::Start() {
  if (urlReplace_) urlReplace_->Object().Destroy();
  Object().Destroy();
}

}  // namespace Vorlan::Debug::DebugScene
