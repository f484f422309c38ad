/*
 * Builds, combines, inverts and applies 4x4 transforms. Element access funnels through the mutable
 * operator[], which fixes the column-by-column order; the row and column form converts to that
 * flat index, and the row, column, inverse and product code builds on these two. Rotate, Scale and
 * Translate give the basic transforms, while TRS composes all three directly without full matrix
 * products. The point and vector methods read the fields themselves and differ in how they treat
 * translation and the bottom row.
 */
#include "platform/maths/Matrix4x4.h"

#include <cmath>
#include <stdexcept>

#include "platform/maths/ComponentIndex.h"

namespace engine {

namespace {

void CheckIndex(int index, int count, const char* message) {
    if (index < 0 || index >= count) {
        throw std::out_of_range(message);
    }
}

}  // namespace

Matrix4x4::Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3) {
    SetColumn(0, column0);
    SetColumn(1, column1);
    SetColumn(2, column2);
    SetColumn(3, column3);
}

// Naming every field makes the index order explicit: index 6 is row 2 of column 1, m21.
float& Matrix4x4::operator[](int index) {
    return ComponentAt({&m00, &m10, &m20, &m30, &m01, &m11, &m21, &m31, &m02, &m12, &m22, &m32,
                        &m03, &m13, &m23, &m33},
                       index, "Invalid matrix index!");
}

float Matrix4x4::operator[](int index) const {
    // Casting const away lets both overloads share one table; the entry is only read and is
    // returned by value.
    return const_cast<Matrix4x4&>(*this)[index];
}

float& Matrix4x4::operator()(int row, int column) {
    // Row and column are checked separately because a bad pair can still form a valid flat index:
    // row 5, column 0 would land on m11.
    CheckIndex(row, 4, "Invalid matrix index!");
    CheckIndex(column, 4, "Invalid matrix index!");
    return (*this)[row + column * 4];
}

float Matrix4x4::operator()(int row, int column) const {
    return const_cast<Matrix4x4&>(*this)(row, column);
}

Vector4 Matrix4x4::GetColumn(int index) const {
    // Checking here reports a column error; otherwise the element access would throw its general
    // matrix message.
    CheckIndex(index, 4, "Invalid column index!");
    return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const {
    CheckIndex(index, 4, "Invalid row index!");
    return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
    CheckIndex(index, 4, "Invalid column index!");
    for (int row = 0; row < 4; ++row) {
        (*this)(row, index) = column[row];
    }
}

void Matrix4x4::SetRow(int index, Vector4 row) {
    CheckIndex(index, 4, "Invalid row index!");
    for (int column = 0; column < 4; ++column) {
        (*this)(index, column) = row[column];
    }
}

Matrix4x4 Matrix4x4::inverse() const {
    // Cofactor expansion in double precision, from the 2x2 minors of the top and bottom rows.
    double a[16];
    // Copied in operator[] order, so the lambda below must use the same row + column * 4 formula.
    for (int i = 0; i < 16; ++i) {
        a[i] = (*this)[i];
    }
    auto at = [&a](int row, int column) { return a[row + column * 4]; };
    // The s values are minors of rows 0 and 1, the c values of rows 2 and 3. Equal numbers mean
    // equal column pairs: 0 is (0,1), 1 is (0,2), 2 is (0,3), 3 is (1,2), 4 is (1,3) and 5 is
    // (2,3).
    double s0 = at(0, 0) * at(1, 1) - at(1, 0) * at(0, 1);
    double s1 = at(0, 0) * at(1, 2) - at(1, 0) * at(0, 2);
    double s2 = at(0, 0) * at(1, 3) - at(1, 0) * at(0, 3);
    double s3 = at(0, 1) * at(1, 2) - at(1, 1) * at(0, 2);
    double s4 = at(0, 1) * at(1, 3) - at(1, 1) * at(0, 3);
    double s5 = at(0, 2) * at(1, 3) - at(1, 2) * at(0, 3);
    double c5 = at(2, 2) * at(3, 3) - at(3, 2) * at(2, 3);
    double c4 = at(2, 1) * at(3, 3) - at(3, 1) * at(2, 3);
    double c3 = at(2, 1) * at(3, 2) - at(3, 1) * at(2, 2);
    double c2 = at(2, 0) * at(3, 3) - at(3, 0) * at(2, 3);
    double c1 = at(2, 0) * at(3, 2) - at(3, 0) * at(2, 2);
    double c0 = at(2, 0) * at(3, 1) - at(3, 0) * at(2, 1);
    // Laplace expansion over two rows at a time: each top minor meets the bottom minor of the
    // other two columns, so the numbers in each product add up to 5.
    double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // Only an exactly zero or non-finite determinant counts as singular; a nearly singular matrix
    // still gets an inverse, possibly with very large entries.
    if (det == 0.0 || !std::isfinite(det)) {
        return zero();
    }
    double k = 1.0 / det;
    double r[4][4];
    // r is the transposed cofactor matrix divided by the determinant. Its first two columns use
    // the bottom minors and its last two the top ones. For Scale(2, 4, 5), c5 = 5 and det = 40, so
    // r[0][0] = 4 * 5 / 40 = 0.5.
    r[0][0] = (at(1, 1) * c5 - at(1, 2) * c4 + at(1, 3) * c3) * k;
    r[0][1] = (-at(0, 1) * c5 + at(0, 2) * c4 - at(0, 3) * c3) * k;
    r[0][2] = (at(3, 1) * s5 - at(3, 2) * s4 + at(3, 3) * s3) * k;
    r[0][3] = (-at(2, 1) * s5 + at(2, 2) * s4 - at(2, 3) * s3) * k;
    r[1][0] = (-at(1, 0) * c5 + at(1, 2) * c2 - at(1, 3) * c1) * k;
    r[1][1] = (at(0, 0) * c5 - at(0, 2) * c2 + at(0, 3) * c1) * k;
    r[1][2] = (-at(3, 0) * s5 + at(3, 2) * s2 - at(3, 3) * s1) * k;
    r[1][3] = (at(2, 0) * s5 - at(2, 2) * s2 + at(2, 3) * s1) * k;
    r[2][0] = (at(1, 0) * c4 - at(1, 1) * c2 + at(1, 3) * c0) * k;
    r[2][1] = (-at(0, 0) * c4 + at(0, 1) * c2 - at(0, 3) * c0) * k;
    r[2][2] = (at(3, 0) * s4 - at(3, 1) * s2 + at(3, 3) * s0) * k;
    r[2][3] = (-at(2, 0) * s4 + at(2, 1) * s2 - at(2, 3) * s0) * k;
    r[3][0] = (-at(1, 0) * c3 + at(1, 1) * c1 - at(1, 2) * c0) * k;
    r[3][1] = (at(0, 0) * c3 - at(0, 1) * c1 + at(0, 2) * c0) * k;
    r[3][2] = (-at(3, 0) * s3 + at(3, 1) * s1 - at(3, 2) * s0) * k;
    r[3][3] = (at(2, 0) * s3 - at(2, 1) * s1 + at(2, 2) * s0) * k;
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            result(row, column) = static_cast<float>(r[row][column]);
        }
    }
    return result;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        result.SetColumn(row, GetRow(row));
    }
    return result;
}

// Expands along row 0 in float, while inverse computes its own determinant in double, so near zero
// the two can disagree on whether a matrix is singular.
float Matrix4x4::determinant() const {
    const Matrix4x4& m = *this;
    auto minor3 = [&m](int skipColumn) {
        int c[3];
        // Collects the three remaining columns in ascending order, which the alternating signs of
        // the expansion depend on; skipping column 1 leaves 0, 2 and 3.
        for (int i = 0, j = 0; i < 4; ++i) {
            if (i != skipColumn) {
                c[j++] = i;
            }
        }
        return m(1, c[0]) * (m(2, c[1]) * m(3, c[2]) - m(3, c[1]) * m(2, c[2])) -
               m(1, c[1]) * (m(2, c[0]) * m(3, c[2]) - m(3, c[0]) * m(2, c[2])) +
               m(1, c[2]) * (m(2, c[0]) * m(3, c[1]) - m(3, c[0]) * m(2, c[1]));
    };
    return m(0, 0) * minor3(0) - m(0, 1) * minor3(1) + m(0, 2) * minor3(2) - m(0, 3) * minor3(3);
}

// The comparison is exact, so a product such as M * M.inverse() can fail it through rounding.
bool Matrix4x4::isIdentity() const {
    return *this == identity();
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    Vector3 affine = MultiplyPoint3x4(point);
    // For an affine matrix with bottom row 0, 0, 0, 1 this is 1 and the divide changes nothing;
    // MultiplyPoint3x4 then gives the same point for less work.
    float w = m30 * point.x + m31 * point.y + m32 * point.z + m33;
    return affine / w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const {
    return {m00 * point.x + m01 * point.y + m02 * point.z + m03,
            m10 * point.x + m11 * point.y + m12 * point.z + m13,
            m20 * point.x + m21 * point.y + m22 * point.z + m23};
}

// Rotation and scale still apply, so the length of the vector may change.
Vector3 Matrix4x4::MultiplyVector(Vector3 vector) const {
    return {m00 * vector.x + m01 * vector.y + m02 * vector.z,
            m10 * vector.x + m11 * vector.y + m12 * vector.z,
            m20 * vector.x + m21 * vector.y + m22 * vector.z};
}

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 m;
    m.m00 = m.m11 = m.m22 = m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Translate(Vector3 vector) {
    Matrix4x4 m = identity();
    m.m03 = vector.x;
    m.m13 = vector.y;
    m.m23 = vector.z;
    return m;
}

// Expects a unit quaternion and does not normalise it; any other length gives a matrix that is not
// a pure rotation. A quarter turn about z has z = w = 0.7071, so zz and wz are 1, giving m00 = 0,
// m10 = 1 and m01 = -1: x turns into y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 m;
    m.m00 = 1.0f - (yy + zz);
    m.m10 = xy + wz;
    m.m20 = xz - wy;
    m.m01 = xy - wz;
    m.m11 = 1.0f - (xx + zz);
    m.m21 = yz + wx;
    m.m02 = xz + wy;
    m.m12 = yz - wx;
    m.m22 = 1.0f - (xx + yy);
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Scale(Vector3 vector) {
    Matrix4x4 m;
    m.m00 = vector.x;
    m.m11 = vector.y;
    m.m22 = vector.z;
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 m = Rotate(rotation);
    // Scaling the columns equals multiplying by Scale on the right, so scale acts before rotation.
    // The result matches Translate * Rotate * Scale, and the position goes in unscaled.
    for (int row = 0; row < 3; ++row) {
        m(row, 0) *= scale.x;
        m(row, 1) *= scale.y;
        m(row, 2) *= scale.z;
    }
    m.m03 = position.x;
    m.m13 = position.y;
    m.m23 = position.z;
    return m;
}

// In the product rhs acts first: (lhs * rhs) * v equals lhs * (rhs * v) up to rounding. Sums go
// into a separate result, so m = m * n reads unmodified operands.
Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += lhs(row, k) * rhs(k, column);
            }
            result(row, column) = sum;
        }
    }
    return result;
}

// The vector's w weights the translation column: 1 moves it as a point, 0 leaves it a direction.
// No divide follows, unlike MultiplyPoint.
Vector4 operator*(const Matrix4x4& lhs, Vector4 vector) {
    Vector4 result;
    for (int row = 0; row < 4; ++row) {
        result[row] = Vector4::Dot(lhs.GetRow(row), vector);
    }
    return result;
}

// Follows float comparison: 0 equals -0, and a matrix holding NaN is not equal even to itself.
bool operator==(const Matrix4x4& lhs, const Matrix4x4& rhs) {
    for (int i = 0; i < 16; ++i) {
        if (lhs[i] != rhs[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
