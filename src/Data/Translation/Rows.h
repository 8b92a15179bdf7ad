#pragma once

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "Core/Log.h"

namespace Vorlan::Data::Translation {

/// Gives `row` back, with the warning when it is absent.
template <class RowPtr, class... Args>
RowPtr OrWarn(RowPtr row, fmt::format_string<Args...> warning, Args&&... arguments) {
  if (!row) Log::Warning(warning, std::forward<Args>(arguments)...);
  return row;
}

/// Translates each source in order and keeps what could be built. `translate` returns an optional or a shared pointer.
template <class Sources, class Translate>
auto TranslateEach(const Sources& sources, Translate translate) {
  using Result = std::invoke_result_t<Translate, decltype(*std::begin(sources))>;
  constexpr bool IsOptional = requires { typename Result::value_type; };
  const auto unwrap = [](Result result) {
    if constexpr (IsOptional) {
      return *std::move(result);
    } else {
      return result;
    }
  };
  std::vector<decltype(unwrap(Result()))> built;
  for (const auto& source : sources) {
    if (Result result = translate(source)) built.push_back(unwrap(std::move(result)));
  }
  return built;
}

/// What an item store holds of `itemId`.
template <class Store, class Id>
int OwnedAmount(const Store& store, Id itemId) {
  const auto row = store.GetData(itemId);
  return row ? row->Amount : 0;
}

}  // namespace Vorlan::Data::Translation
