#pragma once

#include <cstdint>
#include <string>

namespace Vorlan::Engine {

/// Facts about the machine, for a tester's report. What cannot be found out is empty or 0, as the graphics facts are until
/// something has been drawn.
struct SystemInfo {
  std::string OperatingSystem;
  std::string DeviceModel;
  std::string DeviceName;
  std::string DeviceType = "Desktop";
  /// Particular to this app, and says nothing about the machine.
  std::string DeviceUniqueIdentifier;
  int GraphicsDeviceId = 0;
  std::string GraphicsDeviceName;
  std::string GraphicsDeviceType;
  std::string GraphicsDeviceVendor;
  int GraphicsDeviceVendorId = 0;
  std::string GraphicsDeviceVersion;
  int GraphicsMemoryMegabytes = 0;
  bool GraphicsMultiThreaded = false;
  /// The shading language's version times ten.
  int GraphicsShaderLevel = 0;
  int MaxTextureSize = 0;
  int SupportedRenderTargetCount = 0;
  int ProcessorCount = 0;
  std::string ProcessorType;
  int SystemMemoryMegabytes = 0;

  static SystemInfo Read();
};

/// The app's memory, in bytes.
struct MemoryUse {
  /// Handed out by the allocator and not yet freed.
  std::int64_t Allocated = 0;
  /// Held by the allocator, in use or not.
  std::int64_t Reserved = 0;

  static MemoryUse Read();
};

}  // namespace Vorlan::Engine
