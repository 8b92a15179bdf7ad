#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "App/Context/Context.h"
#include "App/SceneManager/ContainerSceneManager.h"
#include "App/Time/GameTime.h"
#include "Config/Global.h"
#include "Data/Api/IAPIConnector.h"
#include "Data/Api/Response/AccountResponses.h"
#include "Domain/User/Model/IUser.h"
#include "Engine/Device/Application.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Scene/Component.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/InputField.h"
#include "Engine/Ui/Label.h"
#include "ZqLibrary/ContentDelivery/AssetDownloader.h"

/// The developer's scene: the account and the addresses the app talks to, on tabs, and a way back to the title.
namespace Vorlan::Debug::DebugScene {

/// Shows the account's user id, the server's time, the app's version and the addresses of the server and of the account's
/// content.
class ApplicationInformation final : public Engine::Component {
 public:
  void Construct(const App::Time::IServerTime& serverTime, const Domain::User::Model::IUser& user, const Config::Global& config);

 private:
  void Start() override;

  Engine::Ref<Engine::Label> userId_{this, "userId"};
  Engine::Ref<Engine::Label> serverTime_{this, "serverTime"};
  Engine::Ref<Engine::Label> appVersion_{this, "appVersion"};
  Engine::Ref<Engine::Label> apiUrl_{this, "apiUrl"};
  Engine::Ref<Engine::Label> contentUrl_{this, "contentUrl"};
  const App::Time::IServerTime* clock_ = nullptr;
  const Domain::User::Model::IUser* user_ = nullptr;
  const Config::Global* config_ = nullptr;
};

/// One of the server's development endpoints, with the names of the form fields it takes.
struct DebugApiData {
  std::string Url;
  std::string Title;
  std::vector<std::string> PostKeyList;
};

/// One endpoint in the list: its title, and a button that hands its data on.
class DebugApiCell final : public Engine::Component {
 public:
  void SetData(DebugApiData data, std::function<void(const DebugApiData&)> onClick);
  [[nodiscard]] const DebugApiData& Data() const { return data_; }

 private:
  void Awake() override;

  Engine::Ref<Engine::Label> title_{this, "title"};
  Engine::Ref<Engine::Button> button_{this, "button"};
  DebugApiData data_;
  std::function<void(const DebugApiData&)> onClick_;
};

/// One form field of an endpoint: its name and the text typed for it.
class DebugApiParameterCell final : public Engine::Component {
 public:
  void SetData(std::string postKey);
  [[nodiscard]] const std::string& PostKey() const { return postKey_; }
  [[nodiscard]] const std::string& Value() const { return input_->Text(); }

 private:
  Engine::Ref<Engine::Label> keyLabel_{this, "keyLabel"};
  Engine::Ref<Engine::InputField> input_{this, "input"};
  std::string postKey_;
};

/// The form of one endpoint: a field for each name it takes.
class DebugApiExecutor final : public Engine::Component {
 public:
  using ExecuteHandler = std::function<void(const Data::Api::ConnectOne&)>;

  void Show(DebugApiData data, ExecuteHandler onExecute);
  /// Sending the form is not offered in this build.
  void Execute() {}
  [[nodiscard]] const DebugApiData& Shown() const { return data_; }
  [[nodiscard]] const std::vector<DebugApiParameterCell*>& Parameters() const { return parameters_; }

 private:
  void Awake() override;

  Engine::Ref<Engine::Label> title_{this, "title"};
  Engine::Ref<Engine::SceneObject> parameterContent_{this, "parameterContent"};
  Engine::TemplateRef parameterCell_{this, "parameterCell"};
  Engine::Ref<Engine::Button> closeButton_{this, "closeButton"};
  DebugApiData data_;
  ExecuteHandler onExecute_;
  std::vector<DebugApiParameterCell*> parameters_;
};

/// The server's development endpoints; a tap on one opens its form.
class DebugApiList final : public Engine::Component {
 public:
  void Construct(Data::Api::IAPIConnector& connector) { connector_ = &connector; }
  /// Adds a cell for each endpoint of the answer, in its order.
  void SetList(const Data::Api::Response::DebugApiListApiResponse& response);
  /// The list is not asked of the server in this build, so it stays as `SetList` leaves it.
  void CreateApiList() {}
  void ExecuteDebugApi(const Data::Api::ConnectOne&) {}

 private:
  Engine::Ref<Engine::SceneObject> content_{this, "content"};
  Engine::TemplateRef cell_{this, "cell"};
  Engine::Ref<DebugApiExecutor> executor_{this, "executor"};
  Engine::Ref<Engine::SceneObject> empty_{this, "empty"};
  Data::Api::IAPIConnector* connector_ = nullptr;
};

/// Loads a content version's catalogue from the developers' content host, shows one sprite of it, and clears what is cached.
class TestDownload final : public Engine::Component {
 public:
  static constexpr int DefaultVersion = 100001;
  static constexpr const char* DefaultPath = "Sprites/01_character/Strond/UnitIcon/Unit_1049003301_2";
  /// After the host's address: the version, then the app's version.
  static constexpr const char* CatalogPath = "/{0}/Android/catalog_{1}.json";

  /// Its own downloader works with `content`, `http` and the data folder of `app`.
  void Construct(const Config::Global& config, Engine::ContentSystem& content, const Engine::Application& app,
                 Engine::HttpClient& http) {
    config_ = &config;
    content_ = &content;
    app_ = &app;
    http_ = &http;
  }
  /// The version field as a number; the default when it is none.
  [[nodiscard]] int Version() const;

 private:
  void Awake() override;
  void Start() override;
  void LoadContentCatalog();
  void ClearCache();

  Engine::Ref<Engine::Button> loadButton_{this, "loadButton"};
  Engine::Ref<Engine::Button> clearButton_{this, "clearButton"};
  Engine::Ref<Engine::InputField> versionField_{this, "versionField"};
  Engine::Ref<Engine::InputField> pathField_{this, "pathField"};
  Engine::Ref<Engine::Image> image_{this, "image"};
  std::unique_ptr<ZqLibrary::ContentDelivery::AssetDownloader> downloader_;
  std::optional<int> loadedVersion_;
  const Config::Global* config_ = nullptr;
  Engine::ContentSystem* content_ = nullptr;
  const Engine::Application* app_ = nullptr;
  Engine::HttpClient* http_ = nullptr;
};

/// Shows one tab's page at a time; the endpoint list first.
class TabList final : public Engine::Component {
 public:
  enum class DebugTabName { ApplicationInformation = 0, DebugApiList = 1, FakeTime = 2 };

  void TouchButton(int tab) { selected_ = tab; }
  [[nodiscard]] int Selected() const { return selected_; }

 private:
  void Start() override;
  void Update() override;
  void Show();

  Engine::RefList<Engine::SceneObject> pages_{this, "pages"};
  Engine::RefList<Engine::Button> buttons_{this, "buttons"};
  int selected_ = static_cast<int>(DebugTabName::DebugApiList);
  int shown_ = -1;
};

/// Goes back to the title, which then looks at the tutorials afresh.
class DebugScene final : public Engine::Component {
 public:
  static constexpr const char* FlagsCheckedKey = "FirstTutorialFlagsChecked";

  void Construct(Engine::Preferences& preferences, App::SceneManager::ContainerSceneManager& scenes);

 private:
  void Start() override;

  Engine::Ref<Engine::Button> backButton_{this, "backButton"};
  Engine::Preferences* preferences_ = nullptr;
  App::SceneManager::ContainerSceneManager* scenes_ = nullptr;
};

/// The scene's services for whoever asks: the account's information, the endpoint list and the address replacement.
class DebugInstaller final : public App::Context::Installer {
 public:
  void InstallBindings(Container& container) override;
};

/// Where the content addresses of a development session would be rewritten; this build rewrites none.
class DebugURLReplace final : public Engine::Component {};

/// Where the tutorials' development controls would open; this build offers none.
class DebugTutorialModal final : public Engine::Component {};

/// A development button that the player's screens carry; it hides itself at once.
class DebugButton final : public Engine::Component {
 private:
  void Start() override { Object().SetActive(false); }
};

/// The tutorials' skip controls of a development session; they hide themselves at once.
class TutorialSkipDebugUI final : public Engine::Component {
 private:
  void Start() override { Object().SetActive(false); }
};

/// The title's way into the development scene. It removes itself and its address replacement when it starts, so that the
/// development scene opens only by name.
class TitleDebugButton final : public Engine::Component {
 private:
  void Start() override;

  Engine::OptionalRef<DebugURLReplace> urlReplace_{this, "urlReplace"};
};

}  // namespace Vorlan::Debug::DebugScene
