/*
 * Reaches the updater's own object for its name and its label; the derived classes fetch a text by
 * key and pass it to Write.
 */
#include "App/GameStrings/GameTextUpdater.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Label.h"

namespace Vorlan::App::GameStrings {

VORLAN_COMPONENT(GameStringsUpdater);
VORLAN_COMPONENT(GameWordsUpdater);

const std::string& IGameTextUpdater::Name() const { return Object().Name(); }

void IGameTextUpdater::Write(std::string text) const { Object().Require<Engine::Label>().SetText(std::move(text)); }

}  // namespace Vorlan::App::GameStrings
