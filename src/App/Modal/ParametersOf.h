#pragma once

#include <string>

#include "App/Modal/Parameters.h"

namespace Vorlan::App::Modal {

/// A template's path below "Prefabs/App/Modal/", as a template argument.
template <std::size_t Size>
struct PrefabPath {
  constexpr PrefabPath(const char (&path)[Size]) { std::copy_n(path, Size, Text); }  // NOLINT(google-explicit-constructor)
  char Text[Size]{};
};

struct NoContent {};

/// The parameters of a modal on the normal canvas that is opened with a plain record. They are made from the record's fields.
template <PrefabPath Path, class Content = NoContent>
struct ParametersOf : ClosableParameters, Content {
  template <class... Fields>
  explicit ParametersOf(Fields&&... fields) : Content{std::forward<Fields>(fields)...} {}

  [[nodiscard]] std::string PrefabName() const override { return std::string("Prefabs/App/Modal/") + Path.Text; }
};

/// The same for a modal that the player cannot close until its view sets `IsClose`.
template <PrefabPath Path, class Content = NoContent>
struct HeldParametersOf : ParametersOf<Path, Content> {
  using ParametersOf<Path, Content>::ParametersOf;
  [[nodiscard]] bool CanClose() const override { return IsClose; }

  bool IsClose = false;
};

}  // namespace Vorlan::App::Modal
