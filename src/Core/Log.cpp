/*
 * Sends each log line either to an installed sink or to a coloured console on standard error. All
 * state sits in one `Output`, created on first use and guarded by one mutex.
 */
#include "Core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace Vorlan::inline Core::Log {
namespace {

struct Output {
  Output() { console.set_pattern("%H:%M:%S.%e %^%l%$ %v"); }

  // Recursive, so that a sink may itself log on the same thread without deadlock.
  std::recursive_mutex mutex;
  // The console sink is the single-threaded kind and relies on the mutex above.
  spdlog::logger console{"vorlan", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  Level consoleLevel = Level::Info;
  Sink sink;
};

Output& TheOutput() {
  static Output& output = *new Output;  // Never destroyed: static objects may log from their destructors.
  return output;
}

spdlog::level::level_enum ToConsole(Level level) {
  if (level == Level::Info) return spdlog::level::info;
  return level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

Sink SetSink(Sink sink) {
  const std::scoped_lock lock(TheOutput().mutex);
  return std::exchange(TheOutput().sink, std::move(sink));
}

// `Off` ranks above `Error`, so it silences all three ordinary levels.
void SetConsoleLevel(Level level) {
  const std::scoped_lock lock(TheOutput().mutex);
  TheOutput().consoleLevel = level;
}

void Write(Level level, std::string_view line) {
  Output& output = TheOutput();
  const std::scoped_lock lock(output.mutex);
  if (output.sink) {
    output.sink(level, line);
  } else if (level >= output.consoleLevel) {
    output.console.log(ToConsole(level), line);
  }
}

void Write(Level level, fmt::string_view pattern, fmt::format_args arguments) { Write(level, fmt::vformat(pattern, arguments)); }

void CurrentException() noexcept {
  try {
    // Rethrowing recovers the type of the exception being handled; with none in flight this would
    // terminate the program.
    throw;
  } catch (const std::exception& error) {
    Write(Level::Error, error.what());
  } catch (...) {
    Write(Level::Error, "An exception of an unknown type was thrown.");
  }
}

}  // namespace Vorlan::inline Core::Log
