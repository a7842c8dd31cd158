#pragma once

#include <string>

#include "drav/Foundation/OwnerPtr.h"
#include "drav/Geometry/IPlane.h"
#include "drav/Model/IElement.h"

namespace drav {

enum class ModelViewType : int {
    Plan = 0,       // looks down the world Z axis
    Elevation = 1,  // looks along a horizontal direction
};

// A view of the model, itself an element of its document. Its frame: the X axis runs to the right of the
// screen, the Y axis up the screen, the view normal X × Y towards the viewer and the view direction, away
// from the viewer, against it. Depths are measured along the view direction from the origin.
class IModelView : public IElement {
    DRAV_OBJECT_KIND(IModelView, IElement)
public:
    virtual ModelViewType GetViewType() const = 0;
    virtual void GetViewXAxis(Vector3d& xAxis) const = 0;
    virtual void GetViewYAxis(Vector3d& yAxis) const = 0;
    virtual void GetViewDirection(Vector3d& direction) const = 0;
    // A plan view's origin lies on its level: its Z is the level's elevation.
    virtual void GetOrigin(Vector3d& origin) const = 0;
    // The plane through the origin spanned by the view's X and Y axes; empty when the view has none.
    virtual void GetWorkPlane(OwnerPtr<IPlane>& workPlane) const = 0;
    // Whether the view shows the element; when not, `text` says why. The view shows the elements of its
    // document that it does not hide and whose graphics reach into its depth range (their world box has a
    // depth within it, ends included). An element without graphics has no extent to lie outside the range:
    // it is shown unless hidden.
    virtual bool CheckElement(const IElement* element, std::wstring& text) const = 0;
};

}  // namespace drav
