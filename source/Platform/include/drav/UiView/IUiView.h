#pragma once

#include <vector>

#include "drav/DevService/WeakReferenceable.h"
#include "drav/Foundation/ElementId.h"
#include "drav/Foundation/IObject.h"
#include "drav/Foundation/OwnerPtr.h"
#include "drav/Math/Vector3d.h"

namespace drav {

class IModelView;
class IUiDocument;

// The camera of an orthographic view: it looks along its direction, its up direction running up the screen.
class ICamera {
public:
    virtual ~ICamera() = default;
    // Unit vectors, perpendicular to each other.
    virtual void GetDirection(Vector3d& direction) const = 0;
    virtual void GetUpDirection(Vector3d& upDirection) const = 0;
};

class ICanvas {
public:
    virtual ~ICanvas() = default;
    // Null when the canvas has no camera.
    virtual ICamera* GetCamera() const = 0;
};

// What the viewer offers a pick at the moment it is asked.
class IViewerContext {
public:
    virtual ~IViewerContext() = default;
    // The world distance by which a pick reaches beyond its rectangle: the width of the pick aperture.
    virtual double GetPickTolerance() const = 0;
};

// A window showing a model view. Referred to weakly: a weak reference dies when the view is closed.
class IUiView : public IObject, public WeakReferenceable {
    DRAV_ROOT_OBJECT_KIND(IUiView)
public:
    virtual ~IUiView() = default;

    // Each of these is null when the view lacks it.
    virtual IUiDocument* GetUiDocument() const = 0;
    virtual IModelView* GetModelView() const = 0;
    virtual ICanvas* GetCanvas() const = 0;
    // Unique in the process.
    virtual int GetId() const = 0;
    // In pixels.
    virtual int GetViewportWidth() const = 0;
    virtual int GetViewportHeight() const = 0;
    // Empty when the viewer offers none.
    virtual OwnerPtr<IViewerContext> GetCurrentViewerContext() const = 0;
    // The elements the view hides, ascending: a pick in the view passes over them.
    virtual const std::vector<ElementId>& GetHiddenElementIds() const = 0;
};

}  // namespace drav
