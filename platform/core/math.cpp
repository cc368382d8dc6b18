/*
 * Builds, combines and inverts affine transforms stored column by column, with row r of column c
 * at m[c * 4 + r]. Each result is written to a fresh matrix, so a matrix can be assigned its own
 * product. Inverse takes the bottom row to be 0, 0, 0, 1, as TRS writes it.
 */
#include "platform/core/math.h"

namespace meadow {

Mat4 Mat4::TRS(Vec3 t, Vec3 e, Vec3 s) {
    constexpr float kDegToRad = 3.14159265358979f / 180.0f;
    const float cx = std::cos(e.x * kDegToRad), sx = std::sin(e.x * kDegToRad);
    const float cy = std::cos(e.y * kDegToRad), sy = std::sin(e.y * kDegToRad);
    const float cz = std::cos(e.z * kDegToRad), sz = std::sin(e.z * kDegToRad);
    // R = Ry * Rx * Rz
    const float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz, r02 = sy * cx;
    const float r10 = cx * sz, r11 = cx * cz, r12 = -sx;
    const float r20 = -sy * cz + cy * sx * sz, r21 = sy * sz + cy * sx * cz, r22 = cy * cx;
    Mat4 out;
    // Scaling the columns of R makes scale act first, then rotation, then translation. With t =
    // (5, 0, 0), e.z = 90 and s = (2, 2, 2), the point (1, 0, 0) goes to (2, 0, 0), (0, 2, 0) and
    // finally (5, 2, 0).
    out.m[0] = r00 * s.x; out.m[1] = r10 * s.x; out.m[2] = r20 * s.x; out.m[3] = 0;
    out.m[4] = r01 * s.y; out.m[5] = r11 * s.y; out.m[6] = r21 * s.y; out.m[7] = 0;
    out.m[8] = r02 * s.z; out.m[9] = r12 * s.z; out.m[10] = r22 * s.z; out.m[11] = 0;
    out.m[12] = t.x; out.m[13] = t.y; out.m[14] = t.z; out.m[15] = 1;
    return out;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 out;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float sum = 0;
            // Row r of this matrix times column c of o, so a point passes through o first.
            for (int k = 0; k < 4; ++k) sum += m[k * 4 + r] * o.m[c * 4 + k];
            out.m[c * 4 + r] = sum;
        }
    return out;
}

float Mat4::Determinant() const {
    const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
}

Mat4 Mat4::Inverse() const {
    // Affine inverse: invert the 3x3 part, then the translation.
    const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const float det = Determinant();
    Mat4 out;
    // Still the identity at this point.
    if (det == 0) return out;
    const float inv = 1.0f / det;
    out.m[0] = A * inv; out.m[4] = -(b * i - c * h) * inv; out.m[8] = (b * f - c * e) * inv;
    out.m[1] = B * inv; out.m[5] = (a * i - c * g) * inv; out.m[9] = -(a * f - c * d) * inv;
    out.m[2] = C * inv; out.m[6] = -(a * h - b * g) * inv; out.m[10] = (a * e - b * d) * inv;
    const Vec3 t{m[12], m[13], m[14]};
    // Undoing p * 2 + 6 gives q * 0.5 - 3: the old translation goes through the inverted 3x3 part
    // and is negated.
    const Vec3 it = out.TransformVector(t);
    out.m[12] = -it.x; out.m[13] = -it.y; out.m[14] = -it.z;
    return out;
}

}  // namespace meadow
