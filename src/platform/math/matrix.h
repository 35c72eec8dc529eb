#pragma once

#include "platform/math/quaternion.h"

namespace Engine {

/// Acts on column vectors; the default is the identity. Stored column by column, as OpenGL reads it.
struct Matrix4x4 {
    float elements[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    /// Scales, then rotates, then translates.
    static Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);
    /// Projections of a view that looks along -z, onto depths from -1 to 1.
    static Matrix4x4 Perspective(float verticalDegrees, float aspect, float near, float far);
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float near, float far);

    float& operator()(int row, int column) { return elements[column * 4 + row]; }
    float operator()(int row, int column) const { return elements[column * 4 + row]; }
    Vector4 Row(int row) const;
    Vector4 Column(int column) const;
    void SetRow(int row, Vector4 v);
    void SetColumn(int column, Vector4 v);

    /// For affine matrices; `ProjectPoint` also divides by w.
    Vector3 MultiplyPoint(Vector3 point) const;
    Vector3 ProjectPoint(Vector3 point) const;
    Vector3 MultiplyVector(Vector3 direction) const;

    bool operator==(const Matrix4x4&) const = default;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, Vector4 v);

/// All zeros when there is no inverse.
Matrix4x4 Inverse(const Matrix4x4& m);
Matrix4x4 Transposed(const Matrix4x4& m);
float Determinant(const Matrix4x4& m);

}  // namespace Engine
