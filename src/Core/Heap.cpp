#include "Core/Heap.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Vorlan::inline Core::Heap {

void GiveFreePagesBack() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

namespace {

/// The resident memory that the process did not map from a file, in bytes, from the system's own counts: reading them takes none
/// of the heap's locks.
std::size_t AnonymousResident() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  std::size_t resident = 0;
  std::size_t mapped = 0;
  if (!(statm >> pages >> resident >> mapped) || mapped > resident) return 0;
  return (resident - mapped) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

std::size_t UnusedResident() {
#ifdef __GLIBC__
  const std::size_t anonymous = AnonymousResident();
  const struct mallinfo2 heap = mallinfo2();
  const std::size_t used = heap.uordblks + heap.hblkhd;
  return anonymous > used ? anonymous - used : 0;
#else
  return 0;
#endif
}

bool GiveFreePagesBackOver(std::size_t most) {
  using Clock = std::chrono::steady_clock;
  static std::atomic<Clock::rep> nextLook{0};
  const Clock::rep now = Clock::now().time_since_epoch().count();
  Clock::rep next = nextLook.load();
  const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::milliseconds(IntervalMilliseconds)).count();
  if (now < next || !nextLook.compare_exchange_strong(next, now + interval)) return false;
  // The heap's own figures are counted with each of its heaps locked in turn, and a thread that allocates from one meanwhile
  // waits. So they are read only once the resident memory has grown by a part of the bound since they last were: holes that
  // stand resident while it does not grow raise no peak, and the next allocations take them first.
  static std::atomic<std::size_t> looked{0};
  const std::size_t resident = AnonymousResident();
  if (resident < looked.load()) looked = resident;
  if (resident < looked.load() + most / GrowthBeforeALook) return false;
  looked = resident;
  if (UnusedResident() <= most) return false;
  GiveFreePagesBack();
  looked = AnonymousResident();
  return true;
}

}  // namespace Vorlan::inline Core::Heap
