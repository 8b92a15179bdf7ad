#pragma once

#include <fmt/format.h>

#include <functional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Vorlan::inline Core {

/// The process-wide log; any thread may write to it. The pattern is always a literal, so a text from outside is logged as data:
/// `Log::Error("{}", message)`.
namespace Log {

enum class Level { Info, Warning, Error, Off };

/// Receives every line in place of the console, one thread at a time.
using Sink = std::function<void(Level, std::string_view)>;

/// Installs `sink`, or the console for an empty one, and returns the previous sink.
Sink SetSink(Sink sink);

/// Keeps lines below `level` off the console. A sink still receives them.
void SetConsoleLevel(Level level);

void Write(Level level, std::string_view line);
void Write(Level level, fmt::string_view pattern, fmt::format_args arguments);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... arguments) {
  Write(Level::Info, pattern, fmt::make_format_args(arguments...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... arguments) {
  Write(Level::Warning, pattern, fmt::make_format_args(arguments...));
}

template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... arguments) {
  Write(Level::Error, pattern, fmt::make_format_args(arguments...));
}

/// Logs the exception being handled as an error. Call it only inside a catch block.
void CurrentException() noexcept;

}  // namespace Log

/// A programming or data error that stops the current callback.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws a `Failure` with the formatted message.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> pattern, Args&&... arguments) {
  throw Failure(fmt::vformat(pattern, fmt::make_format_args(arguments...)));
}

/// Runs `action`; an exception is logged and goes no further. Returns whether it ran to its end.
template <class Action>
bool Contain(Action&& action) noexcept {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (...) {
    Log::CurrentException();
    return false;
  }
}

}  // namespace Vorlan::inline Core
