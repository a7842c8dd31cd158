#pragma once

#include "drav/Foundation/OwnerPtr.h"
#include "drav/GraphicsNode/IGraphicsBRepBody.h"
#include "drav/GraphicsNode/IGraphicsElementShape.h"

namespace drav {
class IDocument;
}  // namespace drav

namespace qv {

class TirnGraphicsNodeUtils {
public:
    // A copy, in world coordinates, of the first boundary-representation body of the shape (depth first):
    // its faces and edges moved by the transforms that place the body, node ids, visibility and face
    // validity kept; a face or an edge without geometry (or whose geometry cannot be moved) is copied
    // without it. The copy's nodes are not the shape's. Empty for a null shape or one without a body.
    // The shape alone decides; `document` is the shape's.
    static drav::OwnerPtr<drav::IGraphicsBRepBody> GetGRepBody(const drav::IDocument* document,
                                                               const drav::IGraphicsElementShape* shape);
};

}  // namespace qv
