#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Core/Routine.h"
#include "Data/Api/IAPIConnector.h"
#include "Data/Api/Response/MasterResponses.h"
#include "Data/DataStore/Master/Table.h"
#include "Domain/Master/Model/Master.h"
#include "ZqLibrary/TableHandling/LocalMasterStorage.h"

namespace Vorlan::Engine {
class Application;
}

namespace Vorlan::Data::Repository {

class IMasterBridgeErrorObservable {
 public:
  virtual ~IMasterBridgeErrorObservable() = default;
  /// Reports a version list in which a table has no download group.
  [[nodiscard]] virtual Stream<Api::ErrorCode> OnError() const = 0;
};

/// Brings the master tables up to date: those whose version is unchanged are read from the cache on worker threads, and the
/// others are downloaded group by group and cached. The version list is saved last, so an interrupted run is simply repeated.
class MasterBridge final : public IMasterBridgeErrorObservable {
 public:
  using IMasterTable = DataStore::Master::IMasterTable;
  using OnProgress = std::function<void(const Domain::Master::Model::DownloadProgress&)>;

  static constexpr std::string_view OldVersionListFileName = "OldVersionList";

  MasterBridge(Api::IAPIConnector& client, Api::IAPIConnectorObserbable& clientEvents,
               ZqLibrary::TableHandling::LocalMasterStorage& storage, std::vector<IMasterTable*> tables, FrameLoop& loop,
               Engine::Application& application);

  /// Gives false if the request queue was cleared before the end. Run only one at a time.
  Task<bool> LoadMaster(OnProgress onProgress);

  /// Empties the cache and every table.
  void DeleteAll();

  [[nodiscard]] Stream<Api::ErrorCode> OnError() const override { return error_; }

 private:
  using MasterVersion = Api::Response::MasterVersionApiResponseVersion;
  using Versions = std::vector<MasterVersion>;

  /// The tables of one download request.
  struct MasterGroup {
    std::string group;
    std::vector<IMasterTable*> tables;
  };

  Task<bool> Send(Api::ConnectOne request);
  void AssertMasterVersionGroup(const Versions& versions);
  [[nodiscard]] Versions GetLocalMasterVersions() const;
  Task<std::vector<MasterGroup>> LoadLocalMasters(Versions versions, OnProgress onProgress);
  Task<bool> Download(MasterGroup group);

  Api::IAPIConnector& client_;
  Api::IAPIConnectorObserbable& clientEvents_;
  ZqLibrary::TableHandling::LocalMasterStorage& storage_;
  std::vector<IMasterTable*> tables_;  ///< In the byte order of their names, which decides the order of the downloads.
  FrameLoop& loop_;
  Engine::Application& application_;
  Subject<Api::ErrorCode> error_;
};
using IMasterBridge = MasterBridge;

}  // namespace Vorlan::Data::Repository
