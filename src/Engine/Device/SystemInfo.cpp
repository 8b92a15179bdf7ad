/*
 * Gathers facts for a report from system files, SDL, the C library and OpenGL, and sums up the
 * heap's use. Sources that give nothing leave an empty string or 0 instead of stopping the read.
 */
#include "Engine/Device/SystemInfo.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <malloc.h>
#include <sys/utsname.h>

#include <fstream>

#include "Core/Crypto/Crypto.h"
#include "Core/Log.h"
#include "Core/Math.h"
#include "Core/Text.h"

namespace Vorlan::Engine {
namespace {

/// What follows `key` in the first line of a system file that begins with it.
std::string Lookup(const std::string& file, std::string_view key = {}) {
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    // An empty key matches the first line, which is then taken whole. With a key, "model name : X"
    // gives "X". A file that cannot be opened yields no lines, and so an empty answer.
    if (line.starts_with(key)) return std::string(Text::Trim(key.empty() ? line : Text::Cut(line, ":").second));
  }
  return {};
}

std::int64_t GraphicsCardNumber(std::string_view name) {
  // Base 0 lets the prefix decide, so "0x10" reads as 16 and "10" as 10; an empty text gives 0.
  return std::strtoll(Lookup(fmt::format("/sys/class/drm/card0/device/{}", name)).c_str(), nullptr, 0);
}

void ReadGraphics(SystemInfo& info) {
  info.GraphicsDeviceId = static_cast<int>(GraphicsCardNumber("device"));
  info.GraphicsDeviceVendorId = static_cast<int>(GraphicsCardNumber("vendor"));
  info.GraphicsMemoryMegabytes = static_cast<int>(GraphicsCardNumber("mem_info_vram_total") >> 20);
  // The numbers above come from system files and need no context. The rest can be asked only of a
  // current one, and otherwise keeps its defaults.
  if (!SDL_GL_GetCurrentContext()) return;

  const auto text = [](GLenum name) -> std::string {
    const GLubyte* value = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"))(name);
    return value ? reinterpret_cast<const char*>(value) : "";
  };
  const auto getNumber = reinterpret_cast<decltype(&glGetIntegerv)>(SDL_GL_GetProcAddress("glGetIntegerv"));
  info.GraphicsDeviceType = "OpenGL";
  info.GraphicsDeviceName = text(GL_RENDERER);
  info.GraphicsDeviceVendor = text(GL_VENDOR);
  info.GraphicsDeviceVersion = text(GL_VERSION);
  // The first three characters hold the version: "4.60" is cut to "4.6" and becomes 46. Text that
  // is no number gives 0.
  info.GraphicsShaderLevel =
      RoundToInt(Text::ParseNumber<double>(text(GL_SHADING_LANGUAGE_VERSION).substr(0, 3)).value_or(0) * 10);
  getNumber(GL_MAX_TEXTURE_SIZE, &info.MaxTextureSize);
  getNumber(GL_MAX_DRAW_BUFFERS, &info.SupportedRenderTargetCount);
}

}  // namespace

SystemInfo SystemInfo::Read() {
  utsname system{};
  uname(&system);
  SystemInfo info{.OperatingSystem = fmt::format("{} {}", system.sysname, system.release),
                  .DeviceModel = Lookup("/sys/class/dmi/id/product_name"),
                  .DeviceName = system.nodename,
                  .DeviceUniqueIdentifier = Crypto::ToHex(Crypto::Sha1("Vorlan" + Lookup("/etc/machine-id"))),
                  .ProcessorCount = SDL_GetCPUCount(),
                  .ProcessorType = Lookup("/proc/cpuinfo", "model name"),
                  .SystemMemoryMegabytes = SDL_GetSystemRAM()};
  ReadGraphics(info);
  return info;
}

MemoryUse MemoryUse::Read() {
  const auto heap = mallinfo2();
  // `arena` leaves out blocks mapped on their own, so `hblkhd` is added to both sums. With 10 MB
  // of arena, 6 of them used, and 4 MB mapped, 10 are allocated and 14 reserved.
  return {.Allocated = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd),
          .Reserved = static_cast<std::int64_t>(heap.arena + heap.hblkhd)};
}

}  // namespace Vorlan::Engine
