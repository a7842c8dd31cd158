#pragma once

#include <string>

#include "drav/DevService/DebugMessageMgr.h"

// The qualified name of the enclosing function. Made once per place it is written (checks on every mouse move
// hand it to their helpers, and building it each time cost more than the checks), and never destroyed, so
// that it still serves a warning raised while the process exits.
#define QV_FUNCTION_NAME                                                     \
    ([](const char* prettyFunction) -> const std::string& {                  \
        static const std::string& qualifiedName =                            \
            *new std::string(::drav::QualifiedFunctionName(prettyFunction)); \
        return qualifiedName;                                                \
    }(__PRETTY_FUNCTION__))

// Reports a failed check of the module as a debug warning naming the function it failed in.
#define QV_DEBUG_WARN(message) QV_DEBUG_WARN_IN(QV_FUNCTION_NAME, message)

// The same, naming a function given by the caller: for checks shared by several operations.
#define QV_DEBUG_WARN_IN(function, message)                                       \
    ::drav::DebugMessageMgr::ShowDebugWarn(__FILE__, __LINE__, function, message, \
                                           L"QvTemporaryDimensionInteraction", L"" __DATE__)
