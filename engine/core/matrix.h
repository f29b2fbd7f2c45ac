#pragma once

#include "engine/core/rotation.h"

namespace vq {

/// Column-major, as OpenGL reads it; identity by default. A product applies its right factor first.
struct Mat4 {
    Vec4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    /// Scales, then rotates, then moves.
    static Mat4 compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3::one);

    float& at(int row, int column) { return columns[column & 3][row]; }
    float at(int row, int column) const { return columns[column & 3][row]; }
    const float* data() const { return &columns[0].x; }

    Vec4 operator*(Vec4 v) const { return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w; }
    Mat4 operator*(const Mat4& other) const;
    /// Without the perspective division.
    Vec3 transformPoint(Vec3 point) const { return (*this * Vec4(point, 1)).xyz(); }
    Vec3 transformVector(Vec3 vector) const { return (*this * Vec4(vector, 0)).xyz(); }
    Vec3 projectPoint(Vec3 point) const;

    /// All zeros when there is no inverse.
    Mat4 inverse() const;
    Mat4 transposed() const;
    float determinant() const;

    Vec3 position() const { return columns[3].xyz(); }
    Quat rotation() const;
    /// The lengths of the axes; x is negative for a mirroring matrix.
    Vec3 scale() const;
};

}  // namespace vq
