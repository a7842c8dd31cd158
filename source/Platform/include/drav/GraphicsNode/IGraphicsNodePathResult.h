#pragma once

#include <vector>

#include "drav/Foundation/IObject.h"
#include "drav/GraphicsNode/IGraphicsNodePath.h"

namespace drav {

class IGraphicsNodePathResult : public IObject {
    DRAV_ROOT_OBJECT_KIND(IGraphicsNodePathResult)
public:
    virtual ~IGraphicsNodePathResult() = default;
    // One path per node found, in the order of a depth-first walk; owned by the result, never null.
    virtual const std::vector<const IGraphicsNodePath*>& GetPaths() const = 0;
};

}  // namespace drav
