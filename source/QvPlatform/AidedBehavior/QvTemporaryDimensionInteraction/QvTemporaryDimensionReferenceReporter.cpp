/*
 * Turns an element's reference points into dimension references and appends them to the caller's
 * list. Report reads the points once, then the asked type decides between one tangent reference
 * per point and a choice made by the number of points. The static helpers only append as well, so
 * a failure midway leaves the earlier references in the list.
 */
#include "QvTemporaryDimensionReferenceReporter.h"

#include <string>

#include "DBInteraction/TemporaryDimensionUtils.h"
#include "QvTemporaryDimensionDebugWarn.h"
#include "QvTemporaryDimensionReferenceReports.h"
#include "TemporaryDimension/OxaTemporaryDimensionCommonUtils.h"
#include "TemporaryDimension/TemporaryDimensionPositioningReference.h"

namespace qv {

using Direction = PositioningReferenceDirectionType;

bool TemporaryDimensionReferenceReporter::Report(
    const IReferenceReportContext& context,
    std::vector<drav::OwnerPtr<TemporaryDimensionReference>>& references) const {
    const drav::IElement* element = context.pElement;
    if (element == nullptr) {
        QV_DEBUG_WARN(L"pElement为空");
        return false;
    }
    std::vector<drav::Vector3d> points;
    OxaTemporaryDimensionCommonUtils::GetElementReferencePoints(element, points, context.pModelView);
    // Having no points is not a failure: the list stays as it was and the answer is true, unlike
    // for a null element.
    if (points.empty()) {
        return true;
    }
    // Tested before the point count, so an element with three or more points is still answered
    // here; further down it would add nothing and succeed.
    if (context.referenceType == TemporaryDimensionReferenceType::PositionPointFactor) {
        return TemporaryDimensionReferenceReports::ReportPositionPointFactors(context, points, references,
                                                                              QV_FUNCTION_NAME);
    }
    if (points.size() == 1) {
        references.push_back(TemporaryDimensionPositioningReference::Create(element, Direction::LocalX,
                                                                            drav::Vector3d::Zero()));
        references.push_back(TemporaryDimensionPositioningReference::Create(element, Direction::LocalY,
                                                                            drav::Vector3d::Zero()));
    } else if (points.size() == 2) {
        TemporaryDimensionReferenceReports::ReportLineNormals(element, references);
    }
    return true;
}

bool TemporaryDimensionReferenceReports::ReportPositionPointFactors(
    const IReferenceReportContext& context, const std::vector<drav::Vector3d>& points,
    std::vector<drav::OwnerPtr<TemporaryDimensionReference>>& references, const std::string& function) {
    // If the second of three points has no factor, the first one's reference stays, the third is
    // never tried and the result is false.
    for (const drav::Vector3d& point : points) {
        double factor = 0.0;
        if (!TemporaryDimensionUtils::GetPositionPointFactorOnGeometry(context.pElement, context.pModelView,
                                                                       point, factor)) {
            QV_DEBUG_WARN_IN(function, L"点不在线上");
            return false;
        }
        references.push_back(
            TemporaryDimensionPositioningReference::Create(context.pElement, Direction::Tangent, factor));
    }
    return true;
}

void TemporaryDimensionReferenceReports::ReportLineNormals(
    const drav::IElement* element, std::vector<drav::OwnerPtr<TemporaryDimensionReference>>& references) {
    // The order counts: the selector's search keeps the earlier of two references that tie on both
    // its distances, so left wins over right.
    references.push_back(TemporaryDimensionPositioningReference::Create(element, Direction::LeftNormal, 0.5));
    references.push_back(
        TemporaryDimensionPositioningReference::Create(element, Direction::RightNormal, 0.5));
}

drav::OwnerPtr<ITemporaryDimensionReferenceReporter>
TemporaryDimensionReferenceReporterFactory::CreateReporter(const drav::UniIdentity&) const {
    // The reporter has no fields, so the category changes nothing and instances are
    // interchangeable.
    return drav::MakeOwner<TemporaryDimensionReferenceReporter>();
}

}  // namespace qv
