/*
 * Makes menus by formatting the type into a template path and instantiating that template in the
 * stage's active scene. The resource loader does so without waiting; the content loader first
 * awaits a download.
 */
#include "ZqLibrary/MenuSystem/MenuLoader.h"

#include "Core/Format.h"
#include "Engine/Content/ContentSystem.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Template/Template.h"

namespace Vorlan::ZqLibrary::MenuSystem {

Task<IMenu*> MenuResourceLoader::Load(MenuType type) {
  // With the default format, "QuestMenu" reads "Prefabs/Menu/QuestMenu". Prepare must build the
  // same path for its work to be of use here.
  co_return &Engine::Template::Load(Format(pathFormat_, type))->Instantiate<IMenu>({.scene = &stage_.ActiveScene()});
}

Routine MenuResourceLoader::Prepare(const MenuType& type, int objectsAFrame) {
  return Engine::Template::ReadAhead(stage_.Loop(), Format(pathFormat_, type), objectsAFrame);
}

Task<IMenu*> MenuContentLoader::Load(MenuType type) {
  const std::string address = Format(pathFormat_, type);
  const Engine::TemplatePtr source =
      co_await Callback<Engine::TemplatePtr>([this, address](const Emitter<Engine::TemplatePtr>& done) {
        content_.Load<Engine::Template>(address).Then(done.Scope(),
                                                      [done](const Engine::TemplatePtr& loaded) { done.OnNext(loaded); });
      });
  if (!source) Fail("The menu {} could not be loaded.", address);
  // The active scene is read after the wait, so the menu joins the scene active now, not the one
  // at the request.
  co_return &source->Instantiate<IMenu>({.scene = &stage_.ActiveScene()});
}

}  // namespace Vorlan::ZqLibrary::MenuSystem
