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

std::size_t UnusedResident() {
#ifdef __GLIBC__
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  std::size_t resident = 0;
  std::size_t mapped = 0;
  if (!(statm >> pages >> resident >> mapped) || mapped > resident) return 0;
  const std::size_t anonymous = (resident - mapped) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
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
  if (UnusedResident() <= most) return false;
  GiveFreePagesBack();
  return true;
}

}  // namespace Vorlan::inline Core::Heap
