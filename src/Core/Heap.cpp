#include "Core/Heap.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Vorlan::inline Core::Heap {

void GiveFreePagesBack() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace Vorlan::inline Core::Heap
