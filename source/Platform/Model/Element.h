#pragma once

#include <utility>
#include <vector>

#include "Model/ElementParts.h"

namespace drav {

class Document;

// What the document keeps of every element it owns, whatever the element's interface.
class ElementCore {
public:
    ElementCore() = default;
    ElementCore(const ElementCore&) = delete;
    ElementCore& operator=(const ElementCore&) = delete;

    Document* GetOwningDocument() const { return m_pDocument; }
    IDocument* GetDocumentInterface() const;
    ElementId GetId() const { return m_id; }
    // Elements deleted together with this one.
    const std::vector<ElementId>& GetOwnedElementIds() const { return m_ownedElementIds; }
    void AddOwnedElementId(const ElementId& id) { m_ownedElementIds.push_back(id); }

protected:
    ~ElementCore() = default;
    // Tells the document's observers that the element's geometry or graphics changed.
    void NotifyChanged(const IElement* element) const;

private:
    friend class Document;
    Document* m_pDocument = nullptr;
    ElementId m_id;
    std::vector<ElementId> m_ownedElementIds;
};

// An in-memory element behind any element interface. Every part may be replaced or removed, so that a
// test can build an element that lacks it.
template <class Interface>
class Element : public Interface, public ElementCore {
public:
    explicit Element(const UniIdentity& categoryUid)
        : m_opBasicInformation(MakeOwner<ElementBasicInformation>(this, categoryUid)) {}

    const IElementBasicInformation* GetBasicInformation() const override {
        return m_opBasicInformation.get();
    }
    IDocument* GetDocument() const override { return GetDocumentInterface(); }
    const IElementPosition* GetElementPosition() const override { return m_opPosition.get(); }
    const IPositionPointComponent* GetPositionPointComponent() const override {
        return m_opPositionPoints.get();
    }
    const IGeometryRepresentationComponent* GetGeometryRepresentationComponent() const override {
        return m_opGeometryRepresentation.get();
    }
    const IElementParameters* GetElementParameters() const override { return m_opParameters.get(); }
    const IGraphicsElementShape* GetElementShape() const override { return m_opShape.get(); }
    void GetElementId(ElementId& id) const override { id = GetId(); }
    void GetHostElementId(ElementId& hostId) const override { hostId = m_hostId; }

    ElementBasicInformation* BasicInformation() { return m_opBasicInformation.get(); }
    void RemoveBasicInformation() { m_opBasicInformation.reset(); }
    void SetElementPosition(OwnerPtr<IElementPosition> position) {
        m_opPosition = std::move(position);
        NotifyChanged(this);
    }
    void SetPositionPointComponent(OwnerPtr<IPositionPointComponent> component) {
        m_opPositionPoints = std::move(component);
    }
    // The component, made on first use.
    GeometryRepresentationComponent& GeometryRepresentation() {
        if (!m_opGeometryRepresentation) {
            m_opGeometryRepresentation = MakeOwner<GeometryRepresentationComponent>();
        }
        return *m_opGeometryRepresentation;
    }
    void RemoveGeometryRepresentation() { m_opGeometryRepresentation.reset(); }
    ElementParameters& Parameters() {
        if (!m_opParameters) {
            m_opParameters = MakeOwner<ElementParameters>();
        }
        return *m_opParameters;
    }
    void SetElementShape(OwnerPtr<IGraphicsElementShape> shape) {
        m_opShape = std::move(shape);
        NotifyChanged(this);
    }
    void SetHostElementId(const ElementId& hostId) { m_hostId = hostId; }

private:
    OwnerPtr<ElementBasicInformation> m_opBasicInformation;
    OwnerPtr<IElementPosition> m_opPosition;
    OwnerPtr<IPositionPointComponent> m_opPositionPoints;
    OwnerPtr<GeometryRepresentationComponent> m_opGeometryRepresentation;
    OwnerPtr<ElementParameters> m_opParameters;
    OwnerPtr<IGraphicsElementShape> m_opShape;
    ElementId m_hostId;
};

}  // namespace drav
