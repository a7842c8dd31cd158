#pragma once

#include <string>

#include "drav/DevService/DebugMessageMgr.h"

// The qualified name of the enclosing function.
#define QV_FUNCTION_NAME ::drav::QualifiedFunctionName(__PRETTY_FUNCTION__)

// Reports a failed check of the module as a debug warning naming the function it failed in.
#define QV_DEBUG_WARN(message) QV_DEBUG_WARN_IN(QV_FUNCTION_NAME, message)

// The same, naming a function given by the caller: for checks shared by several operations.
#define QV_DEBUG_WARN_IN(function, message)                                       \
    ::drav::DebugMessageMgr::ShowDebugWarn(__FILE__, __LINE__, function, message, \
                                           L"QvTemporaryDimensionInteraction", L"" __DATE__)
