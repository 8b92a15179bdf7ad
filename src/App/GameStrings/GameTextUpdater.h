#pragma once

#include <string>

#include "App/GameStrings/IGameStrings.h"
#include "App/GameStrings/IGameWords.h"
#include "Engine/Scene/Component.h"

namespace Vorlan::App::GameStrings {

/// Writes one text of a table into the label of its object: `<Label component="GameWordsUpdater" key="Coin"/>`. In a scene or
/// menu it does so by itself, when it is injected.
class IGameTextUpdater : public Engine::Component {
 public:
  [[nodiscard]] const std::string& Name() const;
  virtual void Apply(const IGameWords&) {}
  virtual void Apply(const IGameStrings&) {}

 protected:
  void Write(std::string text) const;
};

class GameStringsUpdater final : public IGameTextUpdater {
 public:
  void Construct(const IGameStrings& strings) { Apply(strings); }
  using IGameTextUpdater::Apply;
  void Apply(const IGameStrings& strings) override { Write(strings.GetString(*key_)); }

 private:
  Engine::Field<GameStringKey> key_{this, "key"};
};

class GameWordsUpdater final : public IGameTextUpdater {
 public:
  void Construct(const IGameWords& words) { Apply(words); }
  using IGameTextUpdater::Apply;
  void Apply(const IGameWords& words) override { Write(words.GetWord(*key_)); }

 private:
  Engine::Field<GameWordKey> key_{this, "key"};
};

}  // namespace Vorlan::App::GameStrings
