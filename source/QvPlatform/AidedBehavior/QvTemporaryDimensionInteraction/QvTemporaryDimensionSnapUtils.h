#pragma once

#include "Snap/ISnap.h"

// Module-internal: no header a host includes brings this in.

namespace qv {

// Whether the snap put the cursor onto an element's line.
inline bool IsSnapOntoElementLine(const drav::ISnap& snap) {
    const int snapType = snap.GetSnapType();
    return snapType == drav::SnapType::Perpendicular || snapType == drav::SnapType::Nearest;
}

}  // namespace qv
