#pragma once

#include <string>
#include <vector>

#include "Foundation/OwnerPtr.h"
#include "Math/Vector3d.h"
#include "QvTemporaryDimensionReferenceReporter.h"

// Module-internal: no header a host includes brings this in.

namespace drav {
class IElement;
}  // namespace drav

namespace qv {

class TemporaryDimensionReference;

// What the reporters share of the generic reporter's answers.
struct TemporaryDimensionReferenceReports {
    // Appends the tangent reference at the factor of each of the element's reference points in turn; false,
    // reported as a failure of `function`, at the first point off its position geometry.
    static bool ReportPositionPointFactors(
        const IReferenceReportContext& context, const std::vector<drav::Vector3d>& points,
        std::vector<drav::OwnerPtr<TemporaryDimensionReference>>& references, const std::string& function);
    // Appends the two normal references at the middle of a line element.
    static void ReportLineNormals(const drav::IElement* element,
                                  std::vector<drav::OwnerPtr<TemporaryDimensionReference>>& references);
};

}  // namespace qv
