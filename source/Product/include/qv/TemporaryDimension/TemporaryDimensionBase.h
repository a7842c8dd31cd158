#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "drav/Foundation/ElementId.h"
#include "drav/Foundation/IObject.h"
#include "drav/Foundation/OwnerPtr.h"
#include "drav/Math/Coordinate3d.h"
#include "qv/TemporaryDimension/TemporaryDimensionReference.h"
#include "qv/TemporaryDimension/TemporaryDimensionTypes.h"

namespace drav {
class IDocument;
class IElement;
class IModelView;
}  // namespace drav

namespace qv {

// A temporary dimension. It is the external object of a drav::GenericElement of the category
// BICU_TEMPORARY_DIMENSION in its model view's document, which owns it: the element's id is the dimension's
// id, and deleting the element deletes the dimension with its references and everything the element owns.
// The dimension keeps its view by id and resolves its references in that view at every call, so its value
// and frame follow the model; when a reference loses its place (its element was deleted) the dimension turns
// invalid and stays so until it is deleted.
class TemporaryDimensionBase : public drav::IObject {
    DRAV_ROOT_OBJECT_KIND(TemporaryDimensionBase)
public:
    virtual ~TemporaryDimensionBase() = default;
    TemporaryDimensionBase(const TemporaryDimensionBase&) = delete;
    TemporaryDimensionBase& operator=(const TemporaryDimensionBase&) = delete;

    // The dimension's element; null while the stand-in's fault knob says so (TemporaryDimensionKnobs).
    drav::IElement* GetOwnerElement() const;
    drav::ElementId GetDimensionId() const { return m_dimensionId; }
    // Whether the dimension's view is in the document and every reference has its place in that view. The
    // fault knobs leave it alone.
    bool IsValid() const;
    // The frame of the value's text: the origin where the text stands, X along its baseline, Y towards the
    // side it stands on. The default frame while the dimension is invalid.
    virtual void GetCoordinate(drav::Coordinate3d& coordinate) const = 0;
    // 0.0 while the dimension is invalid.
    virtual double GetValue() const = 0;
    // Null while the stand-in's fault knob says so.
    drav::IDocument* GetDocument() const;
    // Null once the view is gone.
    const drav::IModelView* GetModelView() const;

    // The world width of one pixel of the view the dimension is shown in; kept for drawing, the frame does
    // not depend on it. 0.0 until set.
    double GetViewScale() const { return m_viewScale; }
    void SetViewScale(double viewScale) { m_viewScale = viewScale; }
    // The element the dimension belongs to; InvalidID until set.
    drav::ElementId GetTargetElementId() const { return m_targetElementId; }
    void SetTargetElementId(const drav::ElementId& id) { m_targetElementId = id; }
    TemporaryDimensionDrivedType GetDrivedType() const { return m_drivedType; }
    void SetDrivedType(const TemporaryDimensionDrivedType& type) { m_drivedType = type; }

protected:
    // The dimension is made by its kind's Create, which places it in the document with Adopt.
    explicit TemporaryDimensionBase(std::vector<drav::OwnerPtr<TemporaryDimensionReference>> references);

    // The references in the order the kind keeps them.
    template <class... References>
    static std::vector<drav::OwnerPtr<TemporaryDimensionReference>> MakeReferenceList(
        References... references) {
        std::vector<drav::OwnerPtr<TemporaryDimensionReference>> list;
        (list.push_back(std::move(references)), ...);
        return list;
    }
    // Wraps the dimension in its element, adds that to the view's document and stamps the references with
    // the new id. Null, the dimension destroyed, without a view of a document that takes elements or without
    // every reference.
    template <class Kind>
    static Kind* Adopt(const drav::IModelView* modelView, drav::OwnerPtr<Kind> dimension) {
        Kind* adopted = dimension.get();
        return AdoptInto(modelView, drav::OwnerPtr<TemporaryDimensionBase>(std::move(dimension))) ? adopted
                                                                                                  : nullptr;
    }

    // Null for an index beyond the references.
    TemporaryDimensionReference* GetReference(std::size_t index) const;
    void SetReference(std::size_t index, drav::OwnerPtr<TemporaryDimensionReference> reference);
    // The frames of the references, in their order, in the dimension's view; false while the dimension is
    // invalid. Each reference is resolved once.
    bool GetReferenceFrames(std::vector<drav::Coordinate3d>& frames) const;
    // The view normal X × Y; zero without a view.
    drav::Vector3d GetViewNormal() const;
    // `vector` without its part along the view normal, made unit; zero when no more than DOUBLE_EPS is left.
    drav::Vector3d InViewPlane(const drav::Vector3d& vector) const;

private:
    friend class TemporaryDimensionKnobs;

    static bool AdoptInto(const drav::IModelView* modelView,
                          drav::OwnerPtr<TemporaryDimensionBase> dimension);

    std::vector<drav::OwnerPtr<TemporaryDimensionReference>> m_references;
    // Set when the dimension is adopted, before anything can ask for it.
    drav::IDocument* m_pDocument = nullptr;
    drav::ElementId m_dimensionId;
    drav::ElementId m_modelViewId;
    double m_viewScale = 0.0;
    drav::ElementId m_targetElementId;
    TemporaryDimensionDrivedType m_drivedType = TemporaryDimensionDrivedType::None;
    bool m_reportsNoDocument = false;
    bool m_reportsNoOwnerElement = false;
};

}  // namespace qv
