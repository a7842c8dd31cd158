#pragma once

#include "qv/TemporaryDimension/TemporaryDimensionBase.h"

namespace qv {

// Fault knobs of a temporary dimension, for tests.
class TemporaryDimensionKnobs {
public:
    // While set, the dimension's GetDocument answers null.
    static void SetReportsNoDocument(TemporaryDimensionBase& dimension, bool noDocument);
    // While set, the dimension's GetOwnerElement answers null.
    static void SetReportsNoOwnerElement(TemporaryDimensionBase& dimension, bool noOwnerElement);
};

}  // namespace qv
