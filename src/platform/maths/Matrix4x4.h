#pragma once

#include "platform/maths/Quaternion.h"
#include "platform/maths/Vector3.h"
#include "platform/maths/Vector4.h"

namespace engine {

// A 4x4 transform acting on column vectors (M * v). mRC is the entry in row R, column C;
// the fields are laid out column by column, and operator[] indexes in that order.
struct Matrix4x4 {
    float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

    constexpr Matrix4x4() = default;
    Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3);

    float& operator()(int row, int column);
    float operator()(int row, int column) const;
    float& operator[](int index);
    float operator[](int index) const;

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, Vector4 column);
    void SetRow(int index, Vector4 row);
    Vector3 GetPosition() const { return {m03, m13, m23}; }

    // The zero matrix when this one cannot be inverted.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;

    // A point, with the projective divide.
    Vector3 MultiplyPoint(Vector3 point) const;
    // A point under an affine transform (the bottom row is ignored).
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // A direction: no translation.
    Vector3 MultiplyVector(Vector3 vector) const;

    static Matrix4x4 identity();
    static constexpr Matrix4x4 zero() { return {}; }
    static Matrix4x4 Translate(Vector3 vector);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 vector);
    // Scale, then rotate, then translate.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
};

Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
Vector4 operator*(const Matrix4x4& lhs, Vector4 vector);
// Exact comparison, entry by entry.
bool operator==(const Matrix4x4& lhs, const Matrix4x4& rhs);
inline bool operator!=(const Matrix4x4& lhs, const Matrix4x4& rhs) {
    return !(lhs == rhs);
}

}  // namespace engine
