/*
 * Checks the 4x4 matrix against the vector and quaternion operations it should agree with. A
 * matrix built by TRS is applied to a point and compared with the same steps done by hand, and
 * inverses and products are checked by their effect on points. The remaining tests pin the storage
 * layout, the singular case and the division by w.
 */
#include "platform/maths/Matrix4x4.h"

#include <gtest/gtest.h>

#include "MathsPrinters.h"

namespace engine {
namespace {

using maths_test::Near;

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
    Vector3 position(1, 2, 3);
    Quaternion rotation = Quaternion::Euler(10, 70, -20);
    Vector3 scale(2, 0.5f, 3);
    Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
    Vector3 point(-1, 4, 0.5f);
    // A point takes scale, rotation and position, whereas MultiplyVector below leaves the position
    // out.
    EXPECT_TRUE(Near(m.MultiplyPoint(point), position + rotation * Vector3::Scale(scale, point)));
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(point), m.MultiplyPoint(point)));
    EXPECT_TRUE(Near(m.MultiplyVector(point), rotation * Vector3::Scale(scale, point)));
    // Column-major layout: the translation is the fourth column.
    EXPECT_EQ(m[12], 1.0f);
    // The call operator takes row, then column, so (1, 3) is the y of the translation.
    EXPECT_EQ(m(1, 3), 2.0f);
    EXPECT_EQ(m.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(m.GetPosition(), position);
}

TEST(Matrix4x4, InverseUndoesAndProductsCompose) {
    Matrix4x4 a = Matrix4x4::TRS(Vector3(5, -2, 1), Quaternion::Euler(30, 0, 45), Vector3(1, 2, 4));
    Matrix4x4 b = Matrix4x4::TRS(Vector3(0, 3, 0), Quaternion::Euler(0, 90, 0), Vector3::one());
    Vector3 point(1, 1, 1);
    EXPECT_TRUE(Near(a.inverse().MultiplyPoint(a.MultiplyPoint(point)), point));
    Matrix4x4 identity = a * a.inverse();
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(identity[i], Matrix4x4::identity()[i], 1e-5f) << "entry " << i;
    }
    // In a product the right-hand matrix acts on the point first.
    EXPECT_TRUE(Near((a * b).MultiplyPoint(point), a.MultiplyPoint(b.MultiplyPoint(point))));
    // A rotation has determinant 1, so the scale alone gives 1 * 2 * 4 = 8.
    EXPECT_NEAR(a.determinant(), 8.0f, 1e-4f);
    EXPECT_TRUE(Matrix4x4::identity().isIdentity());
}

TEST(Matrix4x4, SingularMatrixInvertsToZero) {
    // Zero scale on y flattens space, so no inverse exists; the zero matrix is returned in its
    // place.
    Matrix4x4 flat = Matrix4x4::Scale(Vector3(1, 0, 1));
    EXPECT_EQ(flat.inverse(), Matrix4x4::zero());
    EXPECT_EQ(flat.determinant(), 0.0f);
}

TEST(Matrix4x4, MultiplyPointDividesByW) {
    Matrix4x4 m = Matrix4x4::identity();
    m.m33 = 2.0f;
    // With m33 at 2 the point gets w = 2 and (2, 4, 6) is halved. MultiplyPoint3x4 ignores the
    // last row and returns it undivided.
    EXPECT_EQ(m.MultiplyPoint(Vector3(2, 4, 6)), Vector3(1, 2, 3));
    EXPECT_EQ(m.MultiplyPoint3x4(Vector3(2, 4, 6)), Vector3(2, 4, 6));
    EXPECT_EQ(m * Vector4(2, 4, 6, 1), Vector4(2, 4, 6, 2));
    EXPECT_EQ(m.transpose().transpose(), m);
}

}  // namespace
}  // namespace engine
