/*
 * Holds what the temporary dimensions share: their references, the document and view they live in,
 * and the geometry of that view. AdoptInto must come first, since it sets the document pointer,
 * the view id and the dimension id that the other methods read. From then on the view is looked up
 * by id at every call, and GetReferenceFrames collects the place of each reference in it; derived
 * dimensions build their values on those frames. The setters of TemporaryDimensionKnobs at the end
 * switch two of the answers to null.
 */
#include "qv/TemporaryDimension/TemporaryDimensionBase.h"

#include "Model/Document.h"
#include "Model/Elements.h"
#include "Model/ModelView.h"
#include "TemporaryDimension/TemporaryDimensionKnobs.h"
#include "TemporaryDimension/ViewPlaneUtils.h"
#include "qv/ModelBase/CategoryUniIdentities.h"

namespace qv {

TemporaryDimensionBase::TemporaryDimensionBase(
    std::vector<drav::OwnerPtr<TemporaryDimensionReference>> references)
    : m_references(std::move(references)) {}

drav::IElement* TemporaryDimensionBase::GetOwnerElement() const {
    return m_reportsNoOwnerElement ? nullptr : m_pDocument->GetElement(m_dimensionId);
}

// A dimension is valid while its view is found and each of its references has a place there;
// nothing is stored, so the answer can change between calls.
bool TemporaryDimensionBase::IsValid() const {
    std::vector<drav::Coordinate3d> frames;
    return GetReferenceFrames(frames);
}

drav::IDocument* TemporaryDimensionBase::GetDocument() const {
    return m_reportsNoDocument ? nullptr : m_pDocument;
}

const drav::IModelView* TemporaryDimensionBase::GetModelView() const {
    // Reads m_pDocument directly instead of calling GetDocument, so the flag that makes
    // GetDocument answer null does not disturb the frames.
    return drav::QueryAs<drav::IModelView>(m_pDocument->GetElement(m_modelViewId));
}

bool TemporaryDimensionBase::AdoptInto(const drav::IModelView* modelView,
                                       drav::OwnerPtr<TemporaryDimensionBase> dimension) {
    drav::Document* document =
        modelView != nullptr ? drav::QueryAs<drav::Document>(modelView->GetDocument()) : nullptr;
    if (document == nullptr) {
        return false;
    }
    // All references are checked before anything is added, so a refusal leaves the document
    // unchanged; the dimension, passed by value, is then destroyed.
    for (const drav::OwnerPtr<TemporaryDimensionReference>& reference : dimension->m_references) {
        if (!reference) {
            return false;
        }
    }
    // The plain pointer is taken before the move below empties `dimension`; the object itself
    // stays where it is and now belongs to the new element.
    TemporaryDimensionBase* adopted = dimension.get();
    adopted->m_pDocument = document;
    modelView->GetElementId(adopted->m_modelViewId);
    document
        ->AddElement(drav::MakeOwner<drav::GenericElement>(
            drav::BuiltInCategoryUniIdentities::BICU_TEMPORARY_DIMENSION,
            drav::OwnerPtr<drav::IObject>(std::move(dimension))))
        ->GetElementId(adopted->m_dimensionId);
    // The references can be told their dimension's id only now, because the id comes from the
    // element just added.
    for (const drav::OwnerPtr<TemporaryDimensionReference>& reference : adopted->m_references) {
        reference->SetTemporaryDimensionId(adopted->m_dimensionId);
    }
    return true;
}

TemporaryDimensionReference* TemporaryDimensionBase::GetReference(std::size_t index) const {
    return index < m_references.size() ? m_references[index].get() : nullptr;
}

void TemporaryDimensionBase::SetReference(std::size_t index,
                                          drav::OwnerPtr<TemporaryDimensionReference> reference) {
    // A replacement gets the same id that AdoptInto gave the first references; an empty one is
    // accepted and makes GetReferenceFrames fail.
    if (reference) {
        reference->SetTemporaryDimensionId(m_dimensionId);
    }
    m_references[index] = std::move(reference);
}

bool TemporaryDimensionBase::GetReferenceFrames(std::vector<drav::Coordinate3d>& frames) const {
    const drav::IModelView* modelView = GetModelView();
    if (modelView == nullptr) {
        return false;
    }
    // There is one frame per reference, in the same order. After a false answer the list may be
    // only partly filled, so callers discard it.
    frames.assign(m_references.size(), drav::Coordinate3d());
    for (std::size_t index = 0; index < m_references.size(); ++index) {
        if (!m_references[index] || !m_references[index]->GetReferenceCoordinate(frames[index], modelView)) {
            return false;
        }
    }
    return true;
}

// The arc dimensions ask for the normal only after GetReferenceFrames has succeeded, which proves
// that the view exists.
drav::Vector3d TemporaryDimensionBase::GetViewNormal() const {
    return ViewPlaneUtils::GetViewNormal(GetModelView());
}

drav::Vector3d TemporaryDimensionBase::InViewPlane(const drav::Vector3d& vector) const {
    return ViewPlaneUtils::GetInPlaneDirection(vector, GetViewNormal());
}

void TemporaryDimensionKnobs::SetReportsNoDocument(TemporaryDimensionBase& dimension, bool noDocument) {
    dimension.m_reportsNoDocument = noDocument;
}

void TemporaryDimensionKnobs::SetReportsNoOwnerElement(TemporaryDimensionBase& dimension,
                                                       bool noOwnerElement) {
    dimension.m_reportsNoOwnerElement = noOwnerElement;
}

}  // namespace qv
