/*
 * Implements the model line element, which owns its curve, and the factory that puts one into a
 * document.
 */
#include "drav/Model/ModelLine.h"

#include "Model/Document.h"
#include "drav/Geometry/ICurve3d.h"

namespace drav {

namespace {

class ModelLine final : public Element<IModelLine> {
    DRAV_OBJECT_KIND(ModelLine, IModelLine)
public:
    explicit ModelLine(OwnerPtr<ICurve3d> curve) : Element(CategoryUid()), m_opCurve(std::move(curve)) {}
    const ICurve3d* GetCurve() const override { return m_opCurve.get(); }

private:
    OwnerPtr<ICurve3d> m_opCurve;
};

}  // namespace

const UniIdentity& IModelLine::CategoryUid() {
    static const UniIdentity uid = UniIdentity::Create("8d0a6c3e-1b2f-4c5d-8e7f-90a1b2c3d4e5");
    return uid;
}

IModelLine* IModelLine::Create(IDocument* document, const ICurve3d* curve, ElementCreationOptions) {
    Document* concrete = QueryAs<Document>(document);
    if (concrete == nullptr || curve == nullptr) {
        return nullptr;
    }
    // The line gets a clone, so the caller keeps its own curve. The document takes the new
    // element, and the caller receives a plain pointer that it must not delete.
    return concrete->AddElement(MakeOwner<ModelLine>(curve->Clone()));
}

}  // namespace drav
