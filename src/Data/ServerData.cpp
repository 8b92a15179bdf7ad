/*
 * Registers the data layer in the container, one helper for each group: local account data, player
 * stores, time and API client, connectors, and master data. Nearly all bindings name a concrete
 * class followed by the interfaces it serves. Objects that need values from the settings are made
 * by factories, which read those settings when they run and not when the binding is made.
 */
#include "Data/ServerData.h"

#include "Config/Global.h"
#include "Data/Api/APIConnector.h"
#include "Data/Api/Connector/AccountApis.h"
#include "Data/Api/Connector/BattleApi.h"
#include "Data/Api/Connector/HomeApis.h"
#include "Data/Api/Connector/ShopApis.h"
#include "Data/Api/Connector/UnitApis.h"
#include "Data/Api/UrlDefine.h"
#include "Data/DataStore/LocalData/User.h"
#include "Data/DataStore/Master/MasterTables.h"
#include "Data/DataStore/User/UserStores.h"
#include "Data/Repository/ErrorReceiver.h"
#include "Data/Repository/MasterRepository.h"
#include "Domain/Analytics/AnalyticsSender.h"
#include "Engine/Device/Application.h"

namespace Vorlan::Data {
namespace {

// Both encrypted stores build their cipher here, each from its own settings. Data must be read
// back with the same key and IV it was written with.
ZqLibrary::Encyption::Encrypt CipherOf(const Config::CipherSettings& settings) { return {settings.Key, settings.Iv}; }

void BindLocalData(Container& container) {
  using namespace DataStore::LocalData;
  // A factory is used because the cipher argument comes from the settings and is no binding of its
  // own.
  container.BindFactory<ZqLibrary::Encyption::EncryptedPreferences>([](Container& from) {
    return from.Make<ZqLibrary::Encyption::EncryptedPreferences>(
        CipherOf(from.Resolve<Config::Global>().Settings().PreferencesCipher));
  });
  container.Bind<DataStore::LocalData::User, Domain::User::Model::IUser>();
  container.Bind<TakeOverUser, Domain::User::Model::ITakeOverUser>();
  container.Bind<Notification, INotificationSetter, Domain::User::Model::INotificationGetter>();
  container.Bind<TutorialSkipSettings>();
}

void BindClient(Container& container) {
  using namespace App::Time;
  using namespace Domain::Api::Model;
  container.Bind<ServerTime, IServerTime, IServerTimeUpdater>();
  container.Bind<FakeTime, IFakeTime, IFakeTimeUpdater>();
  container.Bind<GameTime, IGameTime>();
  container
      .Bind<Domain::Analytics::AnalyticsSender, Domain::Analytics::IAnalyticsSender, App::Analytics::IAnalyticsEventSource>();
  container.Bind<Api::UrlDefine>();
  container.Bind<Api::RequestToken>();
  container.Bind<Api::UserUpdateReflection>();
  // Two similar interface names are in play: `IAPIConnectorObserbable` belongs to the connector,
  // `IAPIConnectorObservable` to the `ErrorReceiver` below.
  container.Bind<Api::APIConnector, Api::IAPIConnector, Api::IAPIConnectorObserbable, App::Api::IAPIStatus>();
  container.Bind<Repository::ErrorReceiver, IAPIConnectorObservable, IAPIErrorObservable, IAPIErrorAction>();
}

void BindConnectors(Container& container) {
  using namespace Api::Connector;
  using Domain::Master::Model::QuestType;
  container.BindEach<TitleApi, UserApi, LoginApi, LoginBonusApi, TakeOverApi, VorlanStrondApi, TutorialClearBattleApi, HomeApi,
                     MissionApi, PresentApi, ProfileApi, SerialCodeApi, ExpBoostApi, ScenarioBookApi, CycleEventApi, GachaApi,
                     ShopApi, ExchangeApi, SeasonPassApi, UnitApi, TeamApi, GadgetApi, SubSkillMixedApi>();
  // `IBattleApi` is bound once for each quest type with the type as its id, so whoever resolves it
  // has to name the type. Walking the enum's values spares a list kept by hand.
  for (const QuestType kind : EnumValues<QuestType>()) {
    // The intro tutorial gets the dummy, which takes no quest type. The server version is also
    // given the type as an argument, besides carrying it as its id.
    if (kind == QuestType::IntroTutorial) {
      container.Bind<Dummy::BattleApi, IBattleApi>().WithId(kind);
    } else {
      container.Bind<ServerBattleApi, IBattleApi>(kind).WithId(kind);
    }
  }
}

void BindMasterData(Container& container) {
  using namespace Domain::Master::Model;
  DataStore::Master::BindMasterTables(container);
  container.BindFactory<ZqLibrary::TableHandling::LocalMasterStorage>([](Container& from) {
    // The folder comes from the engine's `Application`, so that must be resolvable by the time the
    // storage is first made.
    return std::make_unique<ZqLibrary::TableHandling::LocalMasterStorage>(
        from.Resolve<Engine::Application>().DataFolder(), CipherOf(from.Resolve<Config::Global>().Settings().MasterCacheCipher));
  });
  container.Bind<Repository::MasterBridge, Repository::IMasterBridgeErrorObservable>();
  container.Bind<Repository::MasterRepository, IMasterRepository, IMasterRepositoryObservable>();
}

}  // namespace

void BindServerData(Container& container) {
  BindLocalData(container);
  DataStore::User::BindUserStores(container);
  BindClient(container);
  BindConnectors(container);
  BindMasterData(container);
}

}  // namespace Vorlan::Data
