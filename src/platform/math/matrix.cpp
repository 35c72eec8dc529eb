/*
 * Builds 4x4 transforms and applies them to points and directions, leaving projections, inverse,
 * transpose and determinant to glm. Both sides store sixteen floats column by column, so a matrix
 * crosses to glm and back as a plain copy of its bits. The matrix-vector product carries the rest:
 * a matrix product applies it to the columns of the right-hand matrix, and the point and direction
 * forms call it with w set to 1 or 0.
 */
#include "platform/math/matrix.h"

#include <bit>
#include <initializer_list>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>

namespace Engine {

namespace {

glm::mat4 ToGlm(const Matrix4x4& m) {
    return std::bit_cast<glm::mat4>(m);
}
Matrix4x4 FromGlm(const glm::mat4& m) {
    return std::bit_cast<Matrix4x4>(m);
}

}  // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
    Matrix4x4 m;
    // The first three columns are where the scaled axes land: with no rotation and a scale of (2,
    // 1, 1), the first is (2, 0, 0, 0). Their w of 0 keeps the last row affine.
    m.SetColumn(0, WithW(rotation * Vector3::right * scale.x, 0));
    m.SetColumn(1, WithW(rotation * Vector3::up * scale.y, 0));
    m.SetColumn(2, WithW(rotation * Vector3::forward * scale.z, 0));
    m.SetColumn(3, WithW(translation, 1));
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float verticalDegrees, float aspect, float near, float far) {
    // Half the height of the near plane: 90 degrees with `near` at 0.5 gives 0.5. A `near` of 0
    // would shrink that plane to a point and make the frustum divide by zero.
    const float top = near * std::tan(verticalDegrees * Math::kDeg2Rad / 2);
    return FromGlm(glm::frustum(-top * aspect, top * aspect, -top, top, near, far));
}

Matrix4x4 Matrix4x4::Orthographic(float left, float right, float bottom, float top, float near, float far) {
    return FromGlm(glm::ortho(left, right, bottom, top, near, far));
}

Vector4 Matrix4x4::Row(int row) const {
    return {elements[row], elements[4 + row], elements[8 + row], elements[12 + row]};
}

Vector4 Matrix4x4::Column(int column) const {
    const float* c = &elements[column * 4];
    return {c[0], c[1], c[2], c[3]};
}

void Matrix4x4::SetRow(int row, Vector4 v) {
    for (int column = 0; const float value : {v.x, v.y, v.z, v.w}) (*this)(row, column++) = value;
}

void Matrix4x4::SetColumn(int column, Vector4 v) {
    for (int row = 0; const float value : {v.x, v.y, v.z, v.w}) (*this)(row++, column) = value;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    return XYZ(*this * WithW(point, 1));
}

Vector3 Matrix4x4::ProjectPoint(Vector3 point) const {
    const Vector4 projected = *this * WithW(point, 1);
    // A w of 0 has no finite projection, so the zero vector stands in for it; a negative w is
    // still divided by.
    return projected.w == 0 ? Vector3::zero : XYZ(projected) / projected.w;
}

Vector3 Matrix4x4::MultiplyVector(Vector3 direction) const {
    return XYZ(*this * WithW(direction, 0));
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 product;
    // Column by column, (a * b) * v equals a * (b * v), so `b` acts first.
    for (int column = 0; column < 4; ++column) product.SetColumn(column, a * b.Column(column));
    return product;
}

Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    const float* e = m.elements;
    const auto row = [&](int r) { return e[r] * v.x + e[4 + r] * v.y + e[8 + r] * v.z + e[12 + r] * v.w; };
    return {row(0), row(1), row(2), row(3)};
}

Matrix4x4 Inverse(const Matrix4x4& m) {
    // Testing the reciprocal also catches determinants too small to invert: 1e-40 is not zero, but
    // 1 / 1e-40 overflows a float to infinity.
    return FromGlm(std::isfinite(1 / Determinant(m)) ? glm::inverse(ToGlm(m)) : glm::mat4(0));
}

Matrix4x4 Transposed(const Matrix4x4& m) {
    return FromGlm(glm::transpose(ToGlm(m)));
}

float Determinant(const Matrix4x4& m) {
    return glm::determinant(ToGlm(m));
}

}  // namespace Engine
