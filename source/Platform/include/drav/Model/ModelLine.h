#pragma once

#include "drav/Foundation/OwnerPtr.h"
#include "drav/Model/ElementKinds.h"

namespace drav {

class ICurve3d;

enum class ElementCreationOptions : int {
    Normal = 0,
    Transient = 1,
};

// A line drawn into the model.
class IModelLine : public IElement {
    DRAV_OBJECT_KIND(IModelLine, IElement)
public:
    static const UniIdentity& CategoryUid();
    // The new element of the document; null without a document or curve.
    static IModelLine* Create(IDocument* document, const ICurve3d* curve, ElementCreationOptions options);
    virtual const ICurve3d* GetCurve() const = 0;
};

}  // namespace drav
