#pragma once

#include <functional>
#include <utility>

namespace Vorlan::inline Core {

/// Tells the caller of a request how it ended. It may be empty.
template <class... Results>
using Completion = std::function<void(const Results&...)>;

template <class Function, class... Arguments>
void CallIfPresent(const Function& callback, Arguments&&... arguments) {
  if (callback) callback(std::forward<Arguments>(arguments)...);
}

}  // namespace Vorlan::inline Core
