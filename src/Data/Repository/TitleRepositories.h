#pragma once

#include <string>

#include "Core/Callback.h"
#include "Core/DateTime.h"
#include "Core/Lifetime.h"
#include "Data/Api/UrlDefine.h"
#include "Data/DataStore/Master/TextTables.h"
#include "Data/Translation/Load.h"
#include "Domain/Title/Model/Title.h"

namespace Vorlan::Engine {
class Preferences;
}

namespace Vorlan::Data::Api::Connector {
class TitleApi;
}

namespace Vorlan::Data::Repository {

/// The title screen's web pages, and the request that asks which versions the server expects.
class TitleRepository {
 public:
  TitleRepository(Api::Connector::TitleApi& api, const Api::UrlDefine& urls) : api_(api), urls_(urls) {}

  /// Throws for an entry that has no page.
  [[nodiscard]] std::string GetUrl(Domain::Title::Model::TitleMenuType type) const;
  /// A version of the terms that is no number is a failure.
  void RequestStartUp(Lifetime& lifetime, Completion<Domain::Title::Model::VersionCheck> succeeded, Completion<> failed);

 private:
  Api::Connector::TitleApi& api_;
  const Api::UrlDefine& urls_;
};

/// Keeps the season's title picture and music in the preferences, where the title screen finds them before it has master data.
class TitleSettingsRepository {
 public:
  TitleSettingsRepository(const Master::TitleSettings& seasons, Engine::Preferences& store, const IClock& clock)
      : seasons_(seasons), store_(store), clock_(clock) {}

  /// The end of a season clears the two preferences but is no update.
  bool IsUpdateTitle();

 private:
  [[nodiscard]] Master::TitleSettings::RowPtr FindSeason() const;

  const Master::TitleSettings& seasons_;
  Engine::Preferences& store_;
  const IClock& clock_;
};

/// The lists of the connecting screen are all there is to ask, under the translation's own names.
using LoadRepository = Translation::Load;

}  // namespace Vorlan::Data::Repository
