#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "Core/Log.h"

namespace Vorlan::Data::Repository {

/// A record that the answer must carry. Its absence throws, which fails the request.
template <class Record>
const Record& Required(const std::optional<Record>& record, std::string_view name) {
  if (!record) Fail("The server's answer has no {}.", name);
  return *record;
}

/// A connector's success callback that hands `succeeded` what `translate` makes of the answer's `Result`. An answer without one,
/// or one that `translate` throws on, is logged and goes to `failed`. Either callback may be empty.
template <class Translate, class Succeeded>
auto Translating(Translate translate, Succeeded succeeded, std::function<void()> failed) {
  return [=](const auto& answer) {
    std::optional<std::invoke_result_t<const Translate&, decltype(*answer.Result)>> model;
    Contain([&] { answer.Result ? void(model.emplace(translate(*answer.Result))) : Fail("The server's answer has no Result."); });
    if (model && succeeded) succeeded(*model);
    if (!model && failed) failed();
  };
}

}  // namespace Vorlan::Data::Repository
