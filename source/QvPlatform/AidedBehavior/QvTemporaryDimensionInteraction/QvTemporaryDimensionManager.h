#pragma once

#include "DevService/DebugMode.h"

namespace qv {

// The module's debug modes, constructed when the library loads ("CloseTemporaryDimensionIncrementSnap"
// first) and destroyed when it unloads. Their flags are read afresh at each use; the module never switches
// them, a developer does (drav::DebugMode::Find).
//
// When on, the increment snap never moves a placed point.
extern const drav::DebugMode g_closeTemporaryDimensionIncrementSnapDebugMode;
// When on, a click draws the text boxes of the dimensions it tests as model lines.
extern const drav::DebugMode g_modelLineForDimensionDebugMode;

}  // namespace qv
