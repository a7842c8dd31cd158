#pragma once

#include "Model/Element.h"
#include "drav/Foundation/OwnerPtr.h"
#include "drav/Geometry/ICurve2d.h"
#include "qv/PlatformInterface/IGridNew.h"

namespace drav {
class Document;
}  // namespace drav

namespace qv {

class GridNew final : public drav::Element<IGridNew> {
    DRAV_OBJECT_KIND(GridNew, IGridNew)
public:
    // A new grid line on the curve at `elevation`; null without a document or for a curve that is neither
    // a line nor an arc.
    static GridNew* Create(drav::Document* document, drav::OwnerPtr<drav::ICurve2d> curve, double elevation);

    GridNew();
};

}  // namespace qv
