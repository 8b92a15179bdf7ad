#pragma once

#include "Core/Enum.h"

namespace Vorlan::Engine {

/// How a change spreads over its time. `Step` holds the old value until the very end.
VORLAN_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack,
            OutBack, InOutBack);

/// The progress, from 0 to 1 and for the `Back` eases a little beyond, at the share `t` of the time.
[[nodiscard]] float Eased(Ease ease, float t);

}  // namespace Vorlan::Engine
