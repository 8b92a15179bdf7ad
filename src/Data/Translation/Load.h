#pragma once

#include "App/Time/IGameTime.h"
#include "Core/Random.h"
#include "Data/DataStore/Master/TextTables.h"
#include "Data/Translation/Vocabulary.h"
#include "Domain/Load/Model/ConnectionModel.h"

namespace Vorlan::Data::Translation {

/// Builds the banners and tips of the connecting screen.
class Load {
 public:
  using Models = Domain::Load::Model::ConnectionModels;

  Load(const Master::LoadingBanners& banners, const Master::LoadingHints& hints, const App::Time::IGameTime& gameTime,
       IRandom& random)
      : banners_(banners), hints_(hints), gameTime_(gameTime), random_(random) {}

  /// The built-in ones, shuffled.
  [[nodiscard]] Models GetDefaultList() const;
  /// These two give the server's that are switched on and within their period. One whose dates do not parse is left out.
  [[nodiscard]] Models GetBannerList() const;
  [[nodiscard]] Models GetTipsList() const;

 private:
  [[nodiscard]] bool IsShown(const Master::LoadingEntryRow& row) const;

  const Master::LoadingBanners& banners_;
  const Master::LoadingHints& hints_;
  const App::Time::IGameTime& gameTime_;
  IRandom& random_;
};

}  // namespace Vorlan::Data::Translation
