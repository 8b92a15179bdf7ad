#pragma once

#include <string>

#include "Core/Enum.h"
#include "Core/Reactive/Stream.h"

namespace Vorlan::App::Ad {

/// The places that offer an advert.
VORLAN_ENUM(AdUseID, None, LoginBonus, QuestDetail, Gacha, Continue);

struct AdLoadError {
  int Code = 0;
  std::string Message;

  bool operator==(const AdLoadError&) const = default;
};

/// Loads and plays rewarded adverts. Its events come on the main thread.
class IAdMovieWrapper : public virtual IDisposable {
 public:
  [[nodiscard]] virtual Stream<> OnLoaded() const = 0;
  [[nodiscard]] virtual Stream<AdLoadError> OnLoadFailed() const = 0;
  [[nodiscard]] virtual Stream<> OnPlayStarted() const = 0;
  /// It has played to its end.
  [[nodiscard]] virtual Stream<> OnPlayEnded() const = 0;
  [[nodiscard]] virtual Stream<> OnPlayFailed() const = 0;
  /// Whether the reward is to be granted.
  [[nodiscard]] virtual Stream<bool> OnClosed() const = 0;

  /// Selects the unit of a use, and drops whatever was loaded for the last.
  virtual void Initialize(AdUseID adUseID) = 0;
  /// With an advert ready, `OnLoaded` fires at once.
  virtual void Load() = 0;
  /// Loads first if need be; a load that fails cancels the play.
  virtual void PlayWithAutoLoad() = 0;
};

}  // namespace Vorlan::App::Ad
