#pragma once

#include <vector>

#include "Foundation/OwnerPtr.h"
#include "Foundation/UniIdentity.h"
#include "Math/Vector3d.h"
#include "QvTemporaryDimensionInteractionExport.h"
#include "QvTemporaryDimensionReferenceStrategyDispatcher.h"

namespace drav {
class IElement;
class IModelView;
}  // namespace drav

namespace qv {

class TemporaryDimensionReference;

// What a reporter is asked: the references of one kind of one element, for a dimension in a view.
// Borrows its pointers for one Report call.
struct QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT IReferenceReportContext {
    const drav::IElement* pElement = nullptr;
    TemporaryDimensionReferenceType referenceType = TemporaryDimensionReferenceType::GridOrReferencePlane;
    const drav::IModelView* pModelView = nullptr;
    // The point the dimension starts from and its direction.
    drav::Vector3d point;
    drav::Vector3d direction;
};

class QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT ITemporaryDimensionReferenceReporter {
public:
    ITemporaryDimensionReferenceReporter() = default;
    ITemporaryDimensionReferenceReporter(const ITemporaryDimensionReferenceReporter&) = default;
    ITemporaryDimensionReferenceReporter& operator=(const ITemporaryDimensionReferenceReporter&) = default;
    virtual ~ITemporaryDimensionReferenceReporter() = default;

    // Appends the element's references of the asked kind, never touching what `references` held before.
    // False when a check or step failed; what was appended until then stays.
    virtual bool Report(const IReferenceReportContext& context,
                        std::vector<drav::OwnerPtr<TemporaryDimensionReference>>& references) const = 0;
};

class QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT ITemporaryDimensionReferenceReporterFactory {
public:
    ITemporaryDimensionReferenceReporterFactory() = default;
    ITemporaryDimensionReferenceReporterFactory(const ITemporaryDimensionReferenceReporterFactory&) = default;
    ITemporaryDimensionReferenceReporterFactory& operator=(
        const ITemporaryDimensionReferenceReporterFactory&) = default;
    virtual ~ITemporaryDimensionReferenceReporterFactory() = default;

    // The reporter for elements of the category; owned by the caller.
    virtual drav::OwnerPtr<ITemporaryDimensionReferenceReporter> CreateReporter(
        const drav::UniIdentity& category) const = 0;
};

// Reports any element from its reference points: a point gives its local X and Y references, a line its
// two normals at its middle, anything else nothing; points on the position geometry by their factors.
class QV_TEMPORARY_DIMENSION_INTERACTION_EXPORT TemporaryDimensionReferenceReporter
    : public ITemporaryDimensionReferenceReporter {
public:
    bool Report(const IReferenceReportContext& context,
                std::vector<drav::OwnerPtr<TemporaryDimensionReference>>& references) const override;
};

// Gives the generic reporter for every category. Made only by the strategy manager.
class TemporaryDimensionReferenceReporterFactory : public ITemporaryDimensionReferenceReporterFactory {
public:
    drav::OwnerPtr<ITemporaryDimensionReferenceReporter> CreateReporter(
        const drav::UniIdentity& category) const override;
};

}  // namespace qv
