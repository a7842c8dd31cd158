#pragma once

#include <cmath>
#include <limits>

#include "drav/Math/Coordinate3d.h"
#include "drav/Math/Vector3d.h"

namespace drav {

// An affine transform of the world: a linear part and a translation (the implicit last row of the 4×4
// matrix is 0 0 0 1). The factories make rigid motions (but for the frame of a degenerate Coordinate3d),
// and so does every product and inverse of them: lengths and angles survive the transforms built from them.
class Matrix4d {
public:
    // The identity.
    Matrix4d() = default;

    static Matrix4d Translation(const Vector3d& offset) {
        Matrix4d matrix;
        matrix.SetColumn(3, offset);
        return matrix;
    }

    // A turn by `radians` about `axis` through the origin, right-handed. A zero axis gives the identity.
    static Matrix4d Rotation(const Vector3d& axis, double radians) {
        const Vector3d k = axis.GetNormalized();
        Matrix4d matrix;
        if (k == Vector3d::Zero()) {
            return matrix;
        }
        const double c = std::cos(radians);
        const double s = std::sin(radians);
        const double t = 1.0 - c;
        // Rodrigues' formula as a matrix.
        matrix.SetColumn(
            0, {t * k.X() * k.X() + c, t * k.X() * k.Y() + s * k.Z(), t * k.X() * k.Z() - s * k.Y()});
        matrix.SetColumn(
            1, {t * k.X() * k.Y() - s * k.Z(), t * k.Y() * k.Y() + c, t * k.Y() * k.Z() + s * k.X()});
        matrix.SetColumn(
            2, {t * k.X() * k.Z() + s * k.Y(), t * k.Y() * k.Z() - s * k.X(), t * k.Z() * k.Z() + c});
        return matrix;
    }

    // Maps the frame's local coordinates to the world: the local axes to the frame's axes, the local
    // origin to the frame's origin.
    static Matrix4d FromFrame(const Coordinate3d& frame) {
        Matrix4d matrix;
        matrix.SetColumn(0, frame.GetX());
        matrix.SetColumn(1, frame.GetY());
        matrix.SetColumn(2, frame.GetZ());
        matrix.SetColumn(3, frame.GetOrigin());
        return matrix;
    }

    // Applies `b`, then `a`.
    friend Matrix4d operator*(const Matrix4d& a, const Matrix4d& b) {
        Matrix4d product;
        for (int column = 0; column < 4; ++column) {
            const Vector3d bColumn = b.GetColumn(column);
            product.SetColumn(column, column < 3 ? a.TransformVector(bColumn) : a.TransformPoint(bColumn));
        }
        return product;
    }

    Vector3d TransformPoint(const Vector3d& point) const { return TransformVector(point) + GetColumn(3); }
    // The linear part only: directions and offsets do not move with the translation.
    Vector3d TransformVector(const Vector3d& vector) const {
        return {Row(0, vector), Row(1, vector), Row(2, vector)};
    }

    // The transform that undoes this one. A singular matrix (the frame of a degenerate Coordinate3d, whose
    // axes are zero) has none: its result maps every point to NaN, so the failure shows wherever it is used.
    Matrix4d Inverse() const {
        const Vector3d x = GetColumn(0);
        const Vector3d y = GetColumn(1);
        const Vector3d z = GetColumn(2);
        const double determinant = x.Dot(y.Cross(z));
        Matrix4d inverse;
        if (determinant == 0.0) {
            const double nan = std::numeric_limits<double>::quiet_NaN();
            for (int column = 0; column < 4; ++column) {
                inverse.SetColumn(column, {nan, nan, nan});
            }
            return inverse;
        }
        // The rows of the inverse of [x y z] are the cross products of the other two columns.
        const Vector3d rows[3] = {y.Cross(z) / determinant, z.Cross(x) / determinant,
                                  x.Cross(y) / determinant};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                inverse.m_m[row][column] = Component(rows[row], column);
            }
        }
        inverse.SetColumn(3, -inverse.TransformVector(GetColumn(3)));
        return inverse;
    }

    // Exact comparison of every entry.
    friend bool operator==(const Matrix4d& a, const Matrix4d& b) {
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column) {
                if (a.m_m[row][column] != b.m_m[row][column]) {
                    return false;
                }
            }
        }
        return true;
    }
    friend bool operator!=(const Matrix4d& a, const Matrix4d& b) { return !(a == b); }

private:
    static double Component(const Vector3d& vector, int index) {
        return index == 0 ? vector.X() : index == 1 ? vector.Y() : vector.Z();
    }
    double Row(int row, const Vector3d& vector) const {
        return m_m[row][0] * vector.X() + m_m[row][1] * vector.Y() + m_m[row][2] * vector.Z();
    }
    Vector3d GetColumn(int column) const { return {m_m[0][column], m_m[1][column], m_m[2][column]}; }
    void SetColumn(int column, const Vector3d& value) {
        m_m[0][column] = value.X();
        m_m[1][column] = value.Y();
        m_m[2][column] = value.Z();
    }

    // Rows of the upper 3×4 part; column 3 is the translation.
    double m_m[3][4] = {{1.0, 0.0, 0.0, 0.0}, {0.0, 1.0, 0.0, 0.0}, {0.0, 0.0, 1.0, 0.0}};
};

}  // namespace drav
