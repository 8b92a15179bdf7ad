#pragma once

#include <map>

#include "App/GameStrings/IGameStrings.h"
#include "App/GameStrings/IGameWords.h"
#include "Core/Container.h"

namespace Vorlan::App::GameStrings {

enum class LocalizeLocale { Japanese };

/// The language of a table. There is one so far, and look-ups do not depend on it.
class Localized {
 public:
  [[nodiscard]] LocalizeLocale GetLocale() const { return locale_; }
  void SetLocale(LocalizeLocale locale) { locale_ = locale; }

 private:
  LocalizeLocale locale_ = LocalizeLocale::Japanese;
};

/// The table of the game's recurring words.
class GameWords final : public IGameWords, public IGameWordsLoader, public Localized {
 public:
  [[nodiscard]] std::string GetWord(GameWordKey key) const override;
  void Deserialize(std::string_view text) override;
  /// Logs every word.
  void CheckWords() const;

 private:
  std::map<GameWordKey, std::string> words_;
};

/// The built-in texts, and the server's that replace them key by key.
class GameStrings final : public IGameStrings, public IGameStringsLoader, public Localized {
 public:
  explicit GameStrings(IGameWords& words) : words_(words) {}

  using IGameStrings::GetString;
  [[nodiscard]] std::string GetString(std::string_view key) const override;
  void Deserialize(std::string_view text) override;
  void SetServerGameStrings(TextTable texts) override { server_ = std::move(texts); }
  /// Logs every built-in text.
  void CheckStrings() const;

 private:
  [[nodiscard]] std::string Expand(std::string_view text) const;

  IGameWords& words_;
  TextTable builtIn_;
  TextTable server_;
};

/// Reads both built-in tables when the project container starts.
class GameStringsInitializer final : public IInitializable {
 public:
  GameStringsInitializer(IGameWordsLoader& words, IGameStringsLoader& strings) : words_(words), strings_(strings) {}
  void Initialize() override;

 private:
  IGameWordsLoader& words_;
  IGameStringsLoader& strings_;
};

}  // namespace Vorlan::App::GameStrings
