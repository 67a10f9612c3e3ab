/*
 * Tests the geometry of triangle OAB: distances, centroid, area, and the in-, circum-, ortho- and
 * excentres. Evaluate chains the computations, each fed by the results before it, and forms the
 * centres only if TriangleTest accepts the points. Results that may fail to exist are optionals,
 * so the tests check presence before reading a value. The cases go from exact integers through
 * general properties to degenerate, very flat and very large triangles, where rounding and
 * overflow decide the outcome.
 */
#include "core/centres.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/failure.h"
#include "core/numeric.h"
#include "core/text.h"

namespace core {
namespace {

// Every result of one evaluation, in the order the paint pass forms them.
struct Evaluation {
  Complex O, A, B;
  Distances d{};
  Centroid G{};
  AreaPerimeter ap;
  bool triangle = false;
  Incircle in;
  Circumcircle circum;
  std::optional<Orthocentre> H;
  std::array<Excircle, 3> ex;
};

// The order matters: the triangle test needs distances and area, and the orthocentre needs the
// centroid and circumcentre. When the test fails, the centres keep their default values.
Evaluation Evaluate(core::Point o, core::Point a, core::Point b) {
  Evaluation e;
  e.O = ToComplex(o);
  e.A = ToComplex(a);
  e.B = ToComplex(b);
  e.d = ComputeDistances(e.O, e.A, e.B);
  e.G = ComputeCentroid(o, a, b);
  e.ap = ComputeAreaPerimeter(e.d);
  e.triangle = TriangleTest(e.d, e.ap);
  if (e.triangle) {
    e.in = ComputeIncircle(e.O, e.A, e.B, e.d, e.ap);
    e.circum = ComputeCircumcircle(e.O, e.A, e.B, e.d, e.ap);
    // H, G and C lie on one line with H = 3G - 2C. For the 3-4-5 triangle below, y is 3 * 110 - 2
    // * 115 = 100.
    e.H = ComputeOrthocentre(e.G, e.circum.C);
    e.ex = ComputeExcircles(e.O, e.A, e.B, e.d, e.ap);
  }
  return e;
}

// The assertion leaves only this helper, which keeps an empty optional from being read; the
// calling test goes on. Coordinates are compared exactly, so this suits only cases whose results
// come out exact.
void ExpectPoint(const std::optional<Complex>& z, double x, double y) {
  ASSERT_TRUE(z.has_value());
  EXPECT_EQ(z->Real(), x);
  EXPECT_EQ(z->Imaginary(), y);
}

double Distance(const Complex& p, const Complex& q) {
  return std::hypot(p.Real() - q.Real(), p.Imaginary() - q.Imaginary());
}

// Distance from p to the line through q and r.
double DistanceToLine(const Complex& p, const Complex& q, const Complex& r) {
  // The cross product of r - q and p - q is the area of their parallelogram; divided by the base's
  // length it gives the height. q and r must differ, or this is 0 / 0.
  const double dx = r.Real() - q.Real(), dy = r.Imaginary() - q.Imaginary();
  return std::fabs(dx * (p.Imaginary() - q.Imaginary()) - dy * (p.Real() - q.Real())) /
         std::hypot(dx, dy);
}

// S is four times the area and p the full perimeter: the root of 120 * 60 * 40 * 20 is 2400, while
// K is 600. Then r = 2 * 600 / 120 = 10, and R is half the hypotenuse, 25.
TEST(Centres, RightTriangleThreeFourFive) {
  const Evaluation e = Evaluate({100, 100}, {100, 130}, {140, 100});
  EXPECT_EQ(e.d.AB, 50);
  EXPECT_EQ(e.d.OB, 40);
  EXPECT_EQ(e.d.OA, 30);
  // 340 / 3 has no exact double, so the rounded text is compared.
  EXPECT_EQ(RealToText(e.G.x), "113.333333333333");
  EXPECT_EQ(e.G.y, 110);
  ASSERT_TRUE(e.ap.S.has_value());
  EXPECT_EQ(*e.ap.S, 2400);
  EXPECT_EQ(e.ap.p, 120);
  ASSERT_TRUE(e.triangle);

  ExpectPoint(e.in.I, 110, 110);
  EXPECT_EQ(e.in.K, 600);
  EXPECT_EQ(e.in.r, 10);
  EXPECT_EQ(e.circum.R, 25);
  ExpectPoint(e.circum.C, 120, 115);
  ASSERT_TRUE(e.H.has_value());
  // H should fall on the right angle at O, (100, 100). The rounding in G.x leaves x just below
  // 100, and the exact comparison makes the test sensitive to the order of the arithmetic.
  EXPECT_EQ(e.H->x, 99.99999999999999);
  EXPECT_EQ(e.H->y, 100);

  // In the order opposite O, A, B. Each radius is 1200 divided by the other two sides less the
  // opposite one: 1200 / 20, 1200 / 40 and 1200 / 60.
  const struct { double x, y, rho; } excentres[] = {{160, 160, 60}, {130, 70, 30}, {80, 120, 20}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    ExpectPoint(e.ex[i].E, excentres[i].x, excentres[i].y);
    EXPECT_EQ(e.ex[i].rho, excentres[i].rho);
  }
}

TEST(Centres, ScaleneTriangleMeetsTheDefiningProperties) {
  const Evaluation e = Evaluate({10, 20}, {200, 50}, {90, 170});
  ASSERT_TRUE(e.triangle);
  ASSERT_TRUE(e.in.I && e.in.r && e.circum.C && e.circum.R && e.H);
  constexpr double kTolerance = 1E-9;
  // In the order opposite O, A, B, like the excircles.
  const Complex sides[3][2] = {{e.A, e.B}, {e.B, e.O}, {e.O, e.A}};

  for (const auto& side : sides) {
    EXPECT_NEAR(DistanceToLine(*e.in.I, side[0], side[1]), *e.in.r, kTolerance);
  }
  for (const Complex& vertex : {e.O, e.A, e.B}) {
    EXPECT_NEAR(Distance(*e.circum.C, vertex), *e.circum.R, kTolerance);
  }
  // The orthocentre lies on each altitude: H - O is perpendicular to B - A, H - A to B - O.
  const double hx = e.H->x, hy = e.H->y;
  // The tolerance is wider here because an error in H is multiplied by side components of over
  // 100.
  EXPECT_NEAR((hx - e.O.Real()) * (e.B.Real() - e.A.Real()) +
                  (hy - e.O.Imaginary()) * (e.B.Imaginary() - e.A.Imaginary()),
              0, 1E-6);
  EXPECT_NEAR((hx - e.A.Real()) * (e.B.Real() - e.O.Real()) +
                  (hy - e.A.Imaginary()) * (e.B.Imaginary() - e.O.Imaginary()),
              0, 1E-6);
  // Each excircle touches all three side lines.
  for (const Excircle& excircle : e.ex) {
    ASSERT_TRUE(excircle.E && excircle.rho);
    for (const auto& side : sides) {
      EXPECT_NEAR(DistanceToLine(*excircle.E, side[0], side[1]), *excircle.rho, kTolerance);
    }
  }
  // E1 lies opposite O: across side AB from O.
  EXPECT_GT(Distance(*e.ex[0].E, e.O), Distance(*e.ex[0].E, e.A));
}

// In every row the three distances are whole numbers, so S comes out as exactly 0. For the last, 5
// + 10 - 15 = 0.
TEST(Centres, DegenerateTrianglesLeaveOnlyTheCentroid) {
  const struct {
    const char* name;
    core::Point o, a, b;
  } cases[] = {
      {"all on one spot", {50, 60}, {50, 60}, {50, 60}},
      {"O on A", {100, 100}, {100, 100}, {140, 100}},
      {"A on B", {100, 100}, {140, 130}, {140, 130}},
      {"horizontal line", {100, 100}, {150, 100}, {300, 100}},
      {"vertical line", {7, 0}, {7, 900}, {7, -30}},
      {"3-4-5 multiples on a line", {0, 0}, {3, 4}, {-6, -8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Evaluation e = Evaluate(c.o, c.a, c.b);
    ASSERT_TRUE(e.ap.S.has_value());
    EXPECT_EQ(*e.ap.S, 0);
    EXPECT_FALSE(e.triangle);
    EXPECT_EQ(e.G.x, (c.o.x + c.a.x + c.b.x) / 3.0);
  }
}

// The points lie on one line, but the lengths √13, 4√13 and 3√13 are rounded, so the sum that
// should vanish may not. The test therefore allows either verdict, and only demands that an
// accepted triangle has no circumcentre or orthocentre.
TEST(Centres, NearlyCollinearPointsNeverFailOutOfTheComputation) {
  const Evaluation e = Evaluate({100, 100}, {102, 103}, {108, 112});
  if (!e.ap.S) {
    EXPECT_FALSE(e.triangle);
  }
  if (e.triangle) {
    EXPECT_FALSE(e.circum.C.has_value());
    EXPECT_FALSE(e.H.has_value());
  }
}

// Twice the area is 501 * 2 - 1 * 1001 = 1, on sides of up to 1001. ex[1] lies opposite A, and OA
// + AB - OB is only about 2E-9, so that excentre is given up while the others remain.
TEST(Centres, VeryFlatTriangleLosesOnlyTheExcentreWithTheTinyDenominator) {
  const Evaluation e = Evaluate({0, 0}, {501, 1}, {1001, 2});
  ASSERT_TRUE(e.triangle);
  EXPECT_TRUE(e.in.I.has_value());
  EXPECT_TRUE(e.in.r.has_value());
  ASSERT_TRUE(e.circum.R.has_value());
  EXPECT_NEAR(*e.circum.R, 1.25E8, 0.01E8);
  ASSERT_TRUE(e.circum.C.has_value());
  EXPECT_NEAR(e.circum.C->Real(), -250008, 1);
  EXPECT_NEAR(e.circum.C->Imaginary(), 125379578, 1);
  EXPECT_TRUE(e.H.has_value());
  EXPECT_TRUE(e.ex[0].E.has_value());
  EXPECT_FALSE(e.ex[1].E.has_value());
  EXPECT_TRUE(e.ex[2].E.has_value());
}

TEST(Centres, FlatTriangleGivesValidResultsBeyondThePixelRange) {
  const Evaluation e = Evaluate({0, 0}, {1501, 1}, {3001, 2});
  ASSERT_TRUE(e.triangle);
  ASSERT_TRUE(e.circum.R.has_value());
  EXPECT_NEAR(*e.circum.R, 3.4E9, 0.05E9);
  ASSERT_TRUE(e.H.has_value());
  EXPECT_NEAR(e.H->y, -6.75E9, 0.01E9);
  // A result can be valid as a double and still have no pixel: -6.75E9 is below the 32-bit range,
  // so the conversion throws.
  EXPECT_THROW((void)RealToPixel(e.H->y), Failure);
}

TEST(Centres, SwappingAAndBSwapsTheSecondAndThirdExcentres) {
  const core::Point o{10, 20}, a{200, 50}, b{90, 170};
  const Evaluation e = Evaluate(o, a, b);
  const Evaluation swapped = Evaluate(o, b, a);
  ASSERT_TRUE(e.triangle && swapped.triangle);
  // The distances must match exactly; the centres below get a tolerance, since the swap changes
  // the order in which terms are added.
  EXPECT_EQ(swapped.d.OB, e.d.OA);
  EXPECT_EQ(swapped.d.OA, e.d.OB);
  EXPECT_EQ(swapped.d.AB, e.d.AB);

  constexpr double kTolerance = 1E-9;
  const auto expect_same = [&](const std::optional<Complex>& p, const std::optional<Complex>& q) {
    ASSERT_TRUE(p && q);
    EXPECT_NEAR(p->Real(), q->Real(), kTolerance);
    EXPECT_NEAR(p->Imaginary(), q->Imaginary(), kTolerance);
  };
  expect_same(swapped.ex[1].E, e.ex[2].E);
  expect_same(swapped.ex[2].E, e.ex[1].E);
  expect_same(swapped.ex[0].E, e.ex[0].E);
  expect_same(swapped.in.I, e.in.I);
  expect_same(swapped.circum.C, e.circum.C);
  ASSERT_TRUE(swapped.H && e.H);
  EXPECT_NEAR(swapped.H->x, e.H->x, kTolerance);
  EXPECT_NEAR(swapped.H->y, e.H->y, kTolerance);
}

// Twice the area of a triangle with integer corners is a whole number, so it cannot be arbitrarily
// small. The third row is thin, 1700 on sides of over 4000, and must still have a circumcentre.
TEST(Centres, LatticeTrianglesAlwaysHaveACircumcentre) {
  const struct {
    core::Point o, a, b;
  } cases[] = {
      {{0, 0}, {1, 0}, {0, 1}},
      {{0, 0}, {3000, 1}, {1, 2000}},
      {{10, 10}, {3800, 2100}, {3801, 2101}},
      {{-5000, 0}, {5000, 1}, {0, 2}},
  };
  for (const auto& c : cases) {
    const Evaluation e = Evaluate(c.o, c.a, c.b);
    ASSERT_TRUE(e.triangle);
    EXPECT_TRUE(e.circum.C.has_value());
  }
}

// Three times INT32_MAX is 6442450941, so the sum has to be formed in something wider than 32
// bits.
TEST(Centres, CentroidSumsDoNotOverflowAtTheEndsOfTheIntegerRange) {
  const core::Point top{INT32_MAX, INT32_MAX};
  const Centroid g = ComputeCentroid(top, top, top);
  EXPECT_EQ(g.x, INT32_MAX);
  EXPECT_EQ(g.y, INT32_MAX);
  const core::Point bottom{INT32_MIN, INT32_MIN};
  EXPECT_EQ(ComputeCentroid(bottom, bottom, bottom).x, INT32_MIN);
}

// Each leg is 4294967295 long, more than a 32-bit difference can hold. The midpoint of AB is
// (INT32_MAX + INT32_MIN) / 2 = -0.5 on both axes.
TEST(Centres, FarApartMarkersEvaluateWithoutFailing) {
  const Evaluation e =
      Evaluate({INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MIN}, {INT32_MIN, INT32_MAX});
  ASSERT_TRUE(e.triangle);
  // The right angle is at O, so C is the midpoint of AB, up to rounding of the large weights.
  ASSERT_TRUE(e.circum.C.has_value());
  EXPECT_NEAR(e.circum.C->Real(), -0.5, 1E-3);
  EXPECT_NEAR(e.circum.C->Imaginary(), -0.5, 1E-3);
}

}  // namespace
}  // namespace core
