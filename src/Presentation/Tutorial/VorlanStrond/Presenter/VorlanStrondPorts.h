#pragma once

#include <vector>

#include "Core/Reactive/Stream.h"
#include "Domain/Tutorial/VorlanStrond/UseCase/VorlanStrondUpdate.h"

namespace Vorlan::Presentation::Tutorial::VorlanStrond::Presenter {

using Domain::Tutorial::VorlanStrond::Model::VorlanStrondData;
using HeroList = std::vector<VorlanStrondData>;

/// The greeting that opens the choice.
class IVorlanStrondCompletedTutorialRender {
 public:
  virtual ~IVorlanStrondCompletedTutorialRender() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};
class IVorlanStrondCompletedTutorialObservable {
 public:
  virtual ~IVorlanStrondCompletedTutorialObservable() = default;
  [[nodiscard]] virtual Stream<> OnSelectButton() const = 0;
};

/// The heroes on offer, side by side.
class IVorlanStrondRender {
 public:
  virtual ~IVorlanStrondRender() = default;
  virtual void Show(const HeroList& list) = 0;
  /// Turns to the hero at `index`, without a glide.
  virtual void Redisplay(int index) = 0;
};
class IVorlanStrondObservable {
 public:
  virtual ~IVorlanStrondObservable() = default;
  /// With the index of the tapped hero in the list.
  [[nodiscard]] virtual Stream<int> OnStrondTap() const = 0;
};

/// One hero at a time, flicked through.
class IVorlanStrondDetailRender {
 public:
  virtual ~IVorlanStrondDetailRender() = default;
  virtual void Show(int index, HeroList list) = 0;
  virtual void Hide() = 0;
  virtual void FlickScreenEnable(bool isEnabled) = 0;
};
class IVorlanStrondDetailObservable {
 public:
  virtual ~IVorlanStrondDetailObservable() = default;
  /// The player decides on the hero shown.
  [[nodiscard]] virtual Stream<VorlanStrondData> OnClick() const = 0;
  /// With the index of the hero shown.
  [[nodiscard]] virtual Stream<int> OnClose() const = 0;
};

/// The question whether to take the hero.
class IModalVorlanStrondSelectConfirmRenderer {
 public:
  virtual ~IModalVorlanStrondSelectConfirmRenderer() = default;
  virtual void Show(const VorlanStrondData& data) = 0;
};
class IModalVorlanStrondSelectConfirmObservable {
 public:
  virtual ~IModalVorlanStrondSelectConfirmObservable() = default;
  [[nodiscard]] virtual Stream<> OnClickClose() const = 0;
  [[nodiscard]] virtual Stream<> OnClickDec() const = 0;
};

}  // namespace Vorlan::Presentation::Tutorial::VorlanStrond::Presenter
