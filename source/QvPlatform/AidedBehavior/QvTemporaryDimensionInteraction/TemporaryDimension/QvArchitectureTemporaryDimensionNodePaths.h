#pragma once

#include <string>

#include "GraphicsNode/GraphicsNodeAndTransform.h"
#include "GraphicsNode/GraphicsNodeId.h"

// Module-internal: no header a host includes brings this in.

namespace drav {
class IGraphicsNodePathCollector;
}  // namespace drav

namespace qv {

// The node and transform at the end of the one path the collector finds to the node. False, reported as
// `message` of `function`, when it finds none, several, or a null one.
bool GetSingleNodeAndTransform(const drav::IGraphicsNodePathCollector& collector,
                               const drav::GraphicsNodeId& nodeId, const wchar_t* message,
                               const std::string& function, drav::GraphicsNodeAndTransform& nodeAndTransform);

}  // namespace qv
