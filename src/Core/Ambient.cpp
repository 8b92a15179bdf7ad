/*
 * Raises the failure for an absent ambient service, with its type name made readable.
 */
#include "Core/Ambient.h"

#include <boost/core/demangle.hpp>

#include "Core/Log.h"

namespace Vorlan::inline Core {

void FailWithoutAmbient(const std::type_info& type) { Fail("No {} exists at present.", boost::core::demangle(type.name())); }

}  // namespace Vorlan::inline Core
