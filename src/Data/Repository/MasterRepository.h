#pragma once

#include "Data/DataStore/Master/TextTables.h"
#include "Data/Repository/MasterBridge.h"
#include "Domain/Master/Model/Master.h"

namespace Vorlan::Data::Repository {

/// Runs the master synchronisation for the title sequence. A new run takes the place of one that is still waiting.
class MasterRepository final : public Domain::Master::Model::IMasterRepository,
                               public Domain::Master::Model::IMasterRepositoryObservable,
                               public Subscriber {
 public:
  MasterRepository(IMasterBridge& bridge, const DataStore::Master::GameStrings& gameStrings)
      : bridge_(bridge), gameStrings_(gameStrings) {}

  void LoadMaster(Lifetime& lifetime, std::function<void(const Domain::Master::Model::Master&)> onSucceeded) override;
  void DeleteAllMaster() override { bridge_.DeleteAll(); }
  [[nodiscard]] Stream<Domain::Master::Model::DownloadProgress> OnUpdateDonloadProgress() const override { return progress_; }

 private:
  IMasterBridge& bridge_;
  const DataStore::Master::GameStrings& gameStrings_;
  Subject<Domain::Master::Model::DownloadProgress> progress_;
};

}  // namespace Vorlan::Data::Repository
