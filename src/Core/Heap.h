#pragma once

namespace Vorlan::inline Core::Heap {

/// Returns to the system the free pages inside the heap. The C library gives back only the top of its heap by itself, so the
/// holes that a screen leaves once it is gone would otherwise stay resident. It takes from a fraction of a millisecond to tens
/// of them on a loaded machine, in which other threads wait to allocate, so it belongs where a slow frame does not show. It
/// does nothing where the C library has no such call.
void GiveFreePagesBack();

}  // namespace Vorlan::inline Core::Heap
