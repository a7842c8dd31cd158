#pragma once

namespace qv {

// How dimension values are drawn. Both settings are process-wide.
class TemporaryDimensionGraphicsUtils {
public:
    // The size of one text character in pixels; 10.6 until set.
    static double GetTextCharSize();
    static void SetTextCharSize(double pixels);
    // The digits after the point in a drawn value; 0 (whole millimetres, whole degrees) until set.
    static int GetDimensionPrecision();
    static void SetDimensionPrecision(int precision);
};

}  // namespace qv
