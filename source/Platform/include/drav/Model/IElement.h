#pragma once

#include <vector>

#include "drav/Foundation/ElementId.h"
#include "drav/Foundation/IObject.h"
#include "drav/Foundation/OwnerPtr.h"
#include "drav/Foundation/UniIdentity.h"
#include "drav/GraphicsNode/GraphicsNodeId.h"
#include "drav/Math/Vector3d.h"

namespace drav {

class ICurve2d;
class IDocument;
class IElement;
class IGraphicsElementShape;

class IElementBasicInformation : public IObject {
    DRAV_ROOT_OBJECT_KIND(IElementBasicInformation)
public:
    virtual ~IElementBasicInformation() = default;
    virtual void GetCategoryUid(UniIdentity& categoryUid) const = 0;
    // Excluded elements take part in no picking or dimensioning.
    virtual bool IsExcluded() const = 0;
    // The element this information belongs to.
    virtual const IElement* GetOwnerElement() const = 0;
};

// Where an element stands: a point, a point on a host's curve, or a curve (all in plan, at an elevation).
class IPositionGeometry : public IObject {
    DRAV_ROOT_OBJECT_KIND(IPositionGeometry)
public:
    virtual ~IPositionGeometry() = default;
    virtual double GetElevation() const = 0;
};

class IPositionPoint2d : public IPositionGeometry {
    DRAV_OBJECT_KIND(IPositionPoint2d, IPositionGeometry)
public:
    // The point in world coordinates.
    virtual void GetPoint(Vector3d& point) const = 0;
};

class IPositionPointOnCurve2d : public IPositionGeometry {
    DRAV_OBJECT_KIND(IPositionPointOnCurve2d, IPositionGeometry)
public:
    virtual void GetPoint(Vector3d& point) const = 0;
    // The curve the point lies on, and the point's parameter on it.
    virtual const ICurve2d* GetBaseCurve() const = 0;
    virtual double GetParameter() const = 0;
};

class IPositionCurve2d : public IPositionGeometry {
    DRAV_OBJECT_KIND(IPositionCurve2d, IPositionGeometry)
public:
    virtual const ICurve2d* GetBaseCurve() const = 0;
};

class IElementPosition : public IObject {
    DRAV_ROOT_OBJECT_KIND(IElementPosition)
public:
    virtual ~IElementPosition() = default;
    virtual const IPositionGeometry* GetPositionGeometry() const = 0;
};

class IPositionPointComponent : public IObject {
    DRAV_ROOT_OBJECT_KIND(IPositionPointComponent)
public:
    virtual ~IPositionPointComponent() = default;
    // The element's `index`-th position point in world coordinates; false when it has none.
    virtual bool GetPositionPoint(Vector3d& point, int index) const = 0;
};

// The elements joined to an element at its start, at its end and along it.
class IElementJoinComponent : public IObject {
    DRAV_ROOT_OBJECT_KIND(IElementJoinComponent)
public:
    virtual ~IElementJoinComponent() = default;
    // Ids of the join elements (IElementJoin), not of the joined elements.
    virtual const std::vector<ElementId>& GetStartJoinIds() const = 0;
    virtual const std::vector<ElementId>& GetEndJoinIds() const = 0;
    virtual const std::vector<ElementId>& GetMiddleJoinIds() const = 0;
};

class IElementCutComponent : public IObject {
    DRAV_ROOT_OBJECT_KIND(IElementCutComponent)
public:
    virtual ~IElementCutComponent() = default;
    // Ids of the cut elements (IElementCut) that involve this element.
    virtual const std::vector<ElementId>& GetCuttingElementIds() const = 0;
};

// A change of the element's geometry: the node that was, and the nodes that came of it.
struct GeometryHistoryRecord {
    GraphicsNodeId oldNodeId;
    std::vector<GraphicsNodeId> newNodeIds;
};

class IGeometryHistoryComponent : public IObject {
    DRAV_ROOT_OBJECT_KIND(IGeometryHistoryComponent)
public:
    virtual ~IGeometryHistoryComponent() = default;
    // In the order the changes happened.
    virtual const std::vector<GeometryHistoryRecord>& GetHistoryRecords() const = 0;
};

class IGeometryRepresentationComponent : public IObject {
    DRAV_ROOT_OBJECT_KIND(IGeometryRepresentationComponent)
public:
    virtual ~IGeometryRepresentationComponent() = default;
    // Each is null when the element has none.
    virtual const IElementJoinComponent* GetJoinComponent() const = 0;
    virtual const IElementCutComponent* GetCutComponent() const = 0;
    virtual const IGeometryHistoryComponent* GetHistoryComponent() const = 0;
};

class IParameter : public IObject {
    DRAV_ROOT_OBJECT_KIND(IParameter)
public:
    virtual ~IParameter() = default;
    virtual bool IsValidParameter() const = 0;
    virtual int GetValueAsInt() const = 0;
};

class IElementParameters : public IObject {
    DRAV_ROOT_OBJECT_KIND(IElementParameters)
public:
    virtual ~IElementParameters() = default;
    // The element's parameter of that definition id; an invalid parameter when the element has none.
    virtual void GetParameterById(OwnerPtr<IParameter>& parameter, int definitionId) const = 0;
};

// An element of a document.
class IElement : public IObject {
    DRAV_ROOT_OBJECT_KIND(IElement)
public:
    virtual ~IElement() = default;

    // Each of these is null when the element lacks it.
    virtual const IElementBasicInformation* GetBasicInformation() const = 0;
    virtual IDocument* GetDocument() const = 0;
    virtual const IElementPosition* GetElementPosition() const = 0;
    virtual const IPositionPointComponent* GetPositionPointComponent() const = 0;
    virtual const IGeometryRepresentationComponent* GetGeometryRepresentationComponent() const = 0;
    virtual const IElementParameters* GetElementParameters() const = 0;
    // The element's graphics: a tree of nodes in the element's own coordinates.
    virtual const IGraphicsElementShape* GetElementShape() const = 0;

    virtual void GetElementId(ElementId& id) const = 0;
    // The element this one is hosted by; invalid (negative) when it stands alone.
    virtual void GetHostElementId(ElementId& hostId) const = 0;
};

}  // namespace drav
