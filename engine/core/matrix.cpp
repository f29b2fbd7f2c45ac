/*
 * Builds a matrix from position, rotation and scale, multiplies and inverts it, and takes it apart
 * again. The determinant and the inverse both rest on ColumnProducts. Rotation and scale are read
 * from the columns as compose lays them out: three scaled axes, then the position.
 */
#include "engine/core/matrix.h"

namespace vq {
namespace {

/// The products that the determinant and the inverse share: of the first two columns, and of the last two.
struct ColumnProducts {
    Vec3 firstCross, lastCross, firstMix, lastMix;

    explicit ColumnProducts(const Vec4 (&c)[4])
        : firstCross(cross(c[0].xyz(), c[1].xyz())),
          lastCross(cross(c[2].xyz(), c[3].xyz())),
          firstMix(c[0].xyz() * c[1].w - c[1].xyz() * c[0].w),
          lastMix(c[2].xyz() * c[3].w - c[3].xyz() * c[2].w) {}

    // For an affine matrix firstMix is zero and lastMix is the third axis, which leaves the triple
    // product of the axes.
    float determinant() const { return dot(firstCross, lastMix) + dot(lastCross, firstMix); }
};

}  // namespace

Mat4 Mat4::compose(Vec3 position, Quat rotation, Vec3 scale) {
    const auto [x, y, z, w] = rotation;
    return {{Vec4(1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y), 0) * scale.x,
             Vec4(2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x), 0) * scale.y,
             Vec4(2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y), 0) * scale.z, Vec4(position, 1)}};
}

Mat4 Mat4::operator*(const Mat4& other) const {
    Mat4 product;
    for (int column = 0; column < 4; ++column) product.columns[column] = *this * other.columns[column];
    return product;
}

Vec3 Mat4::projectPoint(Vec3 point) const {
    const Vec4 projected = *this * Vec4(point, 1);
    return projected.xyz() / projected.w;
}

Mat4 Mat4::inverse() const {
    const ColumnProducts p(columns);
    const float factor = 1 / p.determinant();
    // Testing the reciprocal catches a zero determinant and also one so small that the division
    // overflows. The zeros are spelled out because a default Mat4 is the identity.
    if (!std::isfinite(factor)) return {{Vec4(), Vec4(), Vec4(), Vec4()}};

    const auto& [a, b, c, d] = columns;
    // These are the rows of the inverse: the first, dotted with column a, gives determinant *
    // factor = 1. They are stored as columns here, hence the transposition below.
    const Mat4 rows{{Vec4(cross(b.xyz(), p.lastMix) + p.lastCross * b.w, -dot(b.xyz(), p.lastCross)) * factor,
                     Vec4(cross(p.lastMix, a.xyz()) - p.lastCross * a.w, dot(a.xyz(), p.lastCross)) * factor,
                     Vec4(cross(d.xyz(), p.firstMix) + p.firstCross * d.w, -dot(d.xyz(), p.firstCross)) * factor,
                     Vec4(cross(p.firstMix, c.xyz()) - p.firstCross * c.w, dot(c.xyz(), p.firstCross)) * factor}};
    return rows.transposed();
}

Mat4 Mat4::transposed() const {
    Mat4 result;
    for (int row = 0; row < 4; ++row) result.columns[row] = {at(row, 0), at(row, 1), at(row, 2), at(row, 3)};
    return result;
}

float Mat4::determinant() const { return ColumnProducts(columns).determinant(); }

Quat Mat4::rotation() const {
    const Vec3 up = columns[1].xyz();
    const Vec3 forward = columns[2].xyz();
    // An axis scaled to zero has no direction, and dividing by its length would give NaN.
    if (up.length() == 0 || forward.length() == 0) return Quat::lookRotation(forward);
    return Quat::lookRotation(forward / forward.length(), up / up.length());
}

Vec3 Mat4::scale() const {
    // A mirror on any axis is reported on x: a scale of (2, -1, 1) reads back as (-2, 1, 1), and
    // rotation() takes up the difference.
    return {columns[0].xyz().length() * sign(determinant()), columns[1].xyz().length(), columns[2].xyz().length()};
}

}  // namespace vq
