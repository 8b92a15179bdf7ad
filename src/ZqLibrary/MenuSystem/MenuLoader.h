#pragma once

#include <string>
#include <utility>

#include "ZqLibrary/MenuSystem/IMenu.h"

namespace Vorlan::Engine {
class ContentSystem;
class Stage;
}  // namespace Vorlan::Engine

namespace Vorlan::ZqLibrary::MenuSystem {

/// A kind of menu: the name of its template, such as "QuestMenu".
using MenuType = std::string;

inline constexpr const char* MenuPathFormat = "Prefabs/Menu/{0}";

class IMenuLoader {
 public:
  virtual ~IMenuLoader() = default;
  /// Makes a new menu, or throws.
  virtual Task<IMenu*> Load(MenuType type) = 0;
  /// Reads what making a menu of this type would read and keeps it, so that making it later takes less of its frame. It may
  /// take a few frames, each making up to `objectsAFrame` of its objects.
  virtual Routine Prepare(const MenuType& type, int objectsAFrame) = 0;
};

/// How many objects of a menu's template are made in each frame while it is read ahead: a large menu has hundreds, and all at
/// once they would take a frame of tens of milliseconds.
inline constexpr int MenuObjectsReadAFrame = 16;

/// Makes menus from built-in templates, within the frame, in the active scene of `stage`.
class MenuResourceLoader final : public IMenuLoader {
 public:
  explicit MenuResourceLoader(Engine::Stage& stage, std::string pathFormat = MenuPathFormat)
      : stage_(stage), pathFormat_(std::move(pathFormat)) {}
  Task<IMenu*> Load(MenuType type) override;
  /// Parses its template, which is kept.
  Routine Prepare(const MenuType& type, int objectsAFrame) override;

 private:
  Engine::Stage& stage_;
  std::string pathFormat_;
};

/// Makes menus from templates of the downloadable content, in the active scene of `stage`.
class MenuContentLoader final : public IMenuLoader {
 public:
  MenuContentLoader(Engine::Stage& stage, Engine::ContentSystem& content, std::string pathFormat)
      : stage_(stage), content_(content), pathFormat_(std::move(pathFormat)) {}
  Task<IMenu*> Load(MenuType type) override;
  /// A downloaded template is loaded anew for each menu, so there is nothing to keep.
  Routine Prepare(const MenuType& /*type*/, int /*objectsAFrame*/) override { co_return; }

 private:
  Engine::Stage& stage_;
  Engine::ContentSystem& content_;
  std::string pathFormat_;
};

}  // namespace Vorlan::ZqLibrary::MenuSystem
