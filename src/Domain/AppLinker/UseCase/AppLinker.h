#pragma once

#include <span>
#include <string>

#include "App/Menu.h"
#include "Domain/AppLinker/Model/AppLinker.h"

namespace Vorlan::Engine {
class Browser;
}

namespace Vorlan::Domain::Profile::UseCase {
class IModalProfileRenderable;
}
namespace Vorlan::Domain::Unit::UseCase {
class IUnitService;
}

namespace Vorlan::Domain::AppLinker::UseCase {

/// Follows the links of banners, missions, news and web pages. The home scene binds it.
class IAppLinker {
 public:
  virtual ~IAppLinker() = default;
  virtual void Do(const Model::AppLinker& link) = 0;
};

/// Opens the menu that a link names, with the segments after that name.
class IAppLinkerMenuTransition {
 public:
  virtual ~IAppLinkerMenuTransition() = default;
  virtual void Do(App::Menu menu, std::span<const std::string> args) = 0;
};

/// Opens the modal that a link names; an unknown name opens nothing.
class AppLinkerModalDisplayer {
 public:
  explicit AppLinkerModalDisplayer(Profile::UseCase::IModalProfileRenderable& profile) : profile_(profile) {}
  void Do(const std::string& name);

 private:
  Profile::UseCase::IModalProfileRenderable& profile_;
};
using IAppLinkerModalDisplayer = AppLinkerModalDisplayer;

class AppLinker final : public IAppLinker {
 public:
  /// Addresses go to `browser`.
  AppLinker(IAppLinkerMenuTransition& menus, IAppLinkerModalDisplayer& modals, Engine::Browser& browser)
      : menus_(menus), modals_(modals), browser_(browser) {}
  void Do(const Model::AppLinker& link) override;

 private:
  void FollowInApp(const std::string& link);

  IAppLinkerMenuTransition& menus_;
  IAppLinkerModalDisplayer& modals_;
  Engine::Browser& browser_;
};

struct LinkCheck {
  bool CanTransition = false;
  /// What to tell the player when the link cannot be followed; it may be empty.
  std::string Message;

  bool operator==(const LinkCheck&) const = default;
};

/// Tells a screen beforehand whether to offer a link.
class CheckAppLinkerTransition {
 public:
  explicit CheckAppLinkerTransition(const Unit::UseCase::IUnitService& units) : units_(units) {}
  [[nodiscard]] LinkCheck Do(const Model::AppLinker& link) const;

 private:
  [[nodiscard]] LinkCheck CheckInApp(const std::string& link) const;

  const Unit::UseCase::IUnitService& units_;
};
using ICheckAppLinkerTransition = CheckAppLinkerTransition;

}  // namespace Vorlan::Domain::AppLinker::UseCase
