/*
 * Keeps the text size, in pixels, and the precision of temporary dimensions as two values shared
 * by the whole program; a setter stores its argument unchecked, and later reads return it.
 */
#include "qv/TemporaryDimension/TemporaryDimensionGraphicsUtils.h"

namespace qv {

namespace {

double g_textCharSize = 10.6;
int g_dimensionPrecision = 0;

}  // namespace

double TemporaryDimensionGraphicsUtils::GetTextCharSize() {
    return g_textCharSize;
}

void TemporaryDimensionGraphicsUtils::SetTextCharSize(double pixels) {
    g_textCharSize = pixels;
}

int TemporaryDimensionGraphicsUtils::GetDimensionPrecision() {
    return g_dimensionPrecision;
}

void TemporaryDimensionGraphicsUtils::SetDimensionPrecision(int precision) {
    g_dimensionPrecision = precision;
}

}  // namespace qv
