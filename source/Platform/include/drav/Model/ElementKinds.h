#pragma once

#include "drav/Model/IElement.h"

namespace drav {

// Typed views of an element, each found through the class-kind query.

class IInstance : public IElement {
    DRAV_OBJECT_KIND(IInstance, IElement)
};

class IFamily : public IElement {
    DRAV_OBJECT_KIND(IFamily, IElement)
};

class IInstanceType : public IElement {
    DRAV_OBJECT_KIND(IInstanceType, IElement)
};

class IReferencePlane : public IElement {
    DRAV_OBJECT_KIND(IReferencePlane, IElement)
};

// An element that stands for an element of a linked document.
class ILinkElementProxy : public IElement {
    DRAV_OBJECT_KIND(ILinkElementProxy, IElement)
};

// Joins two elements (walls) at an end or along one of them.
class IElementJoin : public IElement {
    DRAV_OBJECT_KIND(IElementJoin, IElement)
public:
    virtual void GetFirstElementId(ElementId& id) const = 0;
    virtual void GetSecondElementId(ElementId& id) const = 0;
};

// One element cutting another.
class IElementCut : public IElement {
    DRAV_OBJECT_KIND(IElementCut, IElement)
public:
    virtual void GetCuttingElementId(ElementId& id) const = 0;
    virtual void GetCutElementId(ElementId& id) const = 0;
};

// An element that carries an object of another library (a temporary dimension, say).
class IGenericElement : public IElement {
    DRAV_OBJECT_KIND(IGenericElement, IElement)
public:
    virtual IObject* GetExternalObject() const = 0;
};

}  // namespace drav
