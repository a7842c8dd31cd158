/*
 * Defines concrete element classes on top of the Element template, one for each platform
 * interface. The plain kinds add nothing to the constructors they inherit. The relating kinds hold
 * the ids of two other elements, and the last kind holds an object of its own. What these classes
 * add is set at construction and has no setter here.
 */
#pragma once

#include "Model/Element.h"
#include "drav/Model/ElementKinds.h"

namespace drav {

// In-memory elements of the platform's own kinds. Products derive their elements from these.

class Instance : public Element<IInstance> {
    DRAV_OBJECT_KIND(Instance, IInstance)
public:
    using Element::Element;
};

class Family final : public Element<IFamily> {
    DRAV_OBJECT_KIND(Family, IFamily)
public:
    using Element::Element;
};

class InstanceType final : public Element<IInstanceType> {
    DRAV_OBJECT_KIND(InstanceType, IInstanceType)
public:
    using Element::Element;
};

class ReferencePlane : public Element<IReferencePlane> {
    DRAV_OBJECT_KIND(ReferencePlane, IReferencePlane)
public:
    using Element::Element;
};

class LinkElementProxy final : public Element<ILinkElementProxy> {
    DRAV_OBJECT_KIND(LinkElementProxy, ILinkElementProxy)
public:
    using Element::Element;
};

// Elements that only relate others have no category.
class ElementJoin final : public Element<IElementJoin> {
    DRAV_OBJECT_KIND(ElementJoin, IElementJoin)
public:
    // Keeps ids rather than pointers, so the join neither owns the two elements nor keeps them
    // alive.
    ElementJoin(const ElementId& first, const ElementId& second)
        : Element(UniIdentity::InvalidUid), m_first(first), m_second(second) {}
    void GetFirstElementId(ElementId& id) const override { id = m_first; }
    void GetSecondElementId(ElementId& id) const override { id = m_second; }

private:
    ElementId m_first;
    ElementId m_second;
};

class ElementCut final : public Element<IElementCut> {
    DRAV_OBJECT_KIND(ElementCut, IElementCut)
public:
    // The two roles are not interchangeable, yet both have the same type, so swapped arguments
    // would still compile.
    ElementCut(const ElementId& cutting, const ElementId& cut)
        : Element(UniIdentity::InvalidUid), m_cutting(cutting), m_cut(cut) {}
    void GetCuttingElementId(ElementId& id) const override { id = m_cutting; }
    void GetCutElementId(ElementId& id) const override { id = m_cut; }

private:
    ElementId m_cutting;
    ElementId m_cut;
};

// Carries an object it owns.
class GenericElement final : public Element<IGenericElement> {
    DRAV_OBJECT_KIND(GenericElement, IGenericElement)
public:
    GenericElement(const UniIdentity& categoryUid, OwnerPtr<IObject> externalObject)
        : Element(categoryUid), m_opExternalObject(std::move(externalObject)) {}
    // Lends the object and keeps ownership: the pointer must not outlive this element, and it is
    // null if the element was built with an empty owner.
    IObject* GetExternalObject() const override { return m_opExternalObject.get(); }

private:
    OwnerPtr<IObject> m_opExternalObject;
};

}  // namespace drav
