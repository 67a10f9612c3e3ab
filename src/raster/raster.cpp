#include "raster/raster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace raster {
namespace {

__extension__ using Int128 = __int128;
__extension__ using UInt128 = unsigned __int128;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

bool Empty(const Clip& clip) {
  return clip.left >= clip.right || clip.top >= clip.bottom;
}

// Steps i of a line whose major coordinate is m0 + sm * i, inside [lo, hi).
void StepsInside(std::int64_t m0, std::int64_t sm, std::int64_t lo, std::int64_t hi,
                 std::int64_t& first, std::int64_t& last) {
  if (sm > 0) {
    first = lo - m0;
    last = hi - m0;
  } else {
    first = m0 - hi + 1;
    last = m0 - lo + 1;
  }
}

// The minor offset of a line after i major steps: i * an / am rounded to nearest, a half down.
class MinorOffset {
 public:
  MinorOffset(std::int64_t am, std::int64_t an) : am_(am), an_(an) {}

  [[nodiscard]] std::int64_t At(std::int64_t i) const {
    return static_cast<std::int64_t>(Numerator(i) / Denominator());
  }
  // The first step in [lo, hi] whose offset is at least q (hi when none).
  [[nodiscard]] std::int64_t FirstReaching(std::int64_t q, std::int64_t lo, std::int64_t hi) const {
    while (lo < hi) {
      const std::int64_t mid = lo + (hi - lo) / 2;
      if (At(mid) >= q) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    return lo;
  }
  [[nodiscard]] Int128 Numerator(std::int64_t i) const { return Int128{2} * i * an_ + am_ - 1; }
  [[nodiscard]] Int128 Denominator() const { return Int128{2} * am_; }
  [[nodiscard]] std::int64_t Increment() const { return 2 * an_; }

 private:
  std::int64_t am_;
  std::int64_t an_;
};

}  // namespace

// Long: one pass of the Bresenham walk with its clipping, kept whole for speed.
void Line(Point from, Point to, const Clip& clip, SpanSink& pen) {
  const std::int64_t dx = to.x - from.x;
  const std::int64_t dy = to.y - from.y;
  if ((dx == 0 && dy == 0) || Empty(clip)) return;
  const bool x_major = std::abs(dx) >= std::abs(dy);
  const std::int64_t m0 = x_major ? from.x : from.y;
  const std::int64_t n0 = x_major ? from.y : from.x;
  const std::int64_t dm = x_major ? dx : dy;
  const std::int64_t dn = x_major ? dy : dx;
  const std::int64_t sm = dm < 0 ? -1 : 1;
  const std::int64_t sn = dn < 0 ? -1 : 1;
  const std::int64_t am = std::abs(dm);
  const std::int64_t an = std::abs(dn);

  std::int64_t first = 0;
  std::int64_t last = 0;
  StepsInside(m0, sm, x_major ? clip.left : clip.top, x_major ? clip.right : clip.bottom, first,
              last);
  first = std::max<std::int64_t>(first, 0);
  last = std::min(last, am);
  if (first >= last) return;

  const MinorOffset offset(am, an);
  std::int64_t q_lo = 0;
  std::int64_t q_hi = 0;
  StepsInside(n0, sn, x_major ? clip.top : clip.left, x_major ? clip.bottom : clip.right, q_lo,
              q_hi);
  const std::int64_t begin = offset.FirstReaching(q_lo, first, last);
  const std::int64_t end = offset.FirstReaching(q_hi, begin, last);
  if (begin >= end) return;

  const Int128 numerator = offset.Numerator(begin);
  const std::int64_t denominator = static_cast<std::int64_t>(offset.Denominator());
  std::int64_t q = static_cast<std::int64_t>(numerator / denominator);
  std::int64_t remainder = static_cast<std::int64_t>(numerator % denominator);

  if (!x_major) {
    for (std::int64_t i = begin; i < end; ++i) {
      const std::int64_t x = n0 + sn * q;
      pen.Span(m0 + sm * i, x, x + 1);
      remainder += offset.Increment();
      if (remainder >= denominator) {
        remainder -= denominator;
        ++q;
      }
    }
    return;
  }
  // x-major: consecutive steps on one row form one run.
  std::int64_t run_start = begin;
  for (std::int64_t i = begin; i < end; ++i) {
    remainder += offset.Increment();
    const bool row_ends = remainder >= denominator || i + 1 == end;
    if (row_ends) {
      const std::int64_t xa = m0 + sm * run_start;
      const std::int64_t xb = m0 + sm * i;
      pen.Span(n0 + sn * q, std::min(xa, xb), std::max(xa, xb) + 1);
      run_start = i + 1;
    }
    if (remainder >= denominator) {
      remainder -= denominator;
      ++q;
    }
  }
}

namespace {

// The rows of an ellipse: for each row of its box, the leftmost pixel whose centre lies inside the
// ellipse through the box's outer edges. Coordinates relative to the centre are doubled so that
// they stay whole: a pixel x has the doubled offset 2x + 1 - (left + right).
class EllipseRows {
 public:
  explicit EllipseRows(const Box& box)
      : left_(std::min(box.x1, box.x2)),
        right_(std::max(box.x1, box.x2)),
        top_(std::min(box.y1, box.y2)),
        bottom_(std::max(box.y1, box.y2)),
        w_(right_ - left_),
        h_(bottom_ - top_),
        exact_(w_ < (std::int64_t{1} << 31) && h_ < (std::int64_t{1} << 31)),
        centre_left_(FloorDiv(left_ + right_ - 1, 2)) {}

  [[nodiscard]] bool IsEmpty() const { return w_ == 0 || h_ == 0; }
  [[nodiscard]] std::int64_t Top() const { return top_; }
  [[nodiscard]] std::int64_t Bottom() const { return bottom_; }
  [[nodiscard]] std::int64_t CentreX2() const { return left_ + right_; }
  [[nodiscard]] std::int64_t CentreY2() const { return top_ + bottom_; }
  [[nodiscard]] std::int64_t Mirror(std::int64_t x) const { return left_ + right_ - 1 - x; }

  // Leftmost pixel of row y (top <= y < bottom). A row too thin to hold a pixel centre keeps the
  // centre column(s), so that every row of the box is drawn.
  [[nodiscard]] std::int64_t LeftOf(std::int64_t y) const {
    const std::int64_t dy = 2 * y + 1 - (top_ + bottom_);
    // A box small enough for the exact test fits the row's product in 64 bits, and double
    // arithmetic is far faster than long double.
    std::int64_t x = exact_ ? Estimate(static_cast<double>(static_cast<std::uint64_t>(h_ - dy) *
                                                           static_cast<std::uint64_t>(h_ + dy)))
                            : Estimate(static_cast<long double>(Int128{h_ - dy} * (h_ + dy)));
    x = std::clamp(x, left_, centre_left_);
    while (x > left_ && Inside(x - 1, dy)) --x;
    while (x < centre_left_ && !Inside(x, dy)) ++x;
    return x;
  }

 private:
  // The leftmost pixel of a row whose (h - dy) (h + dy) is `row_product`, to within a pixel or
  // two: the exact test corrects it.
  template <typename Real>
  [[nodiscard]] std::int64_t Estimate(Real row_product) const {
    const Real extent = static_cast<Real>(w_) * std::sqrt(row_product) / static_cast<Real>(h_);
    return static_cast<std::int64_t>(
        std::ceil((static_cast<Real>(left_ + right_ - 1) - extent) / 2));
  }

  [[nodiscard]] bool Inside(std::int64_t x, std::int64_t dy) const {
    const std::int64_t dx = 2 * x + 1 - (left_ + right_);
    if (exact_) {
      const UInt128 lhs = static_cast<UInt128>(Int128{dx} * dx) * static_cast<UInt128>(h_ * h_);
      const UInt128 rhs =
          static_cast<UInt128>(w_ * w_) * static_cast<UInt128>(Int128{h_ - dy} * (h_ + dy));
      return lhs <= rhs;
    }
    const long double ldx = dx;
    const long double lw = w_;
    const long double lh = h_;
    return ldx * ldx * lh * lh <=
           lw * lw * static_cast<long double>(h_ - dy) * static_cast<long double>(h_ + dy);
  }

  std::int64_t left_;
  std::int64_t right_;
  std::int64_t top_;
  std::int64_t bottom_;
  std::int64_t w_;
  std::int64_t h_;
  bool exact_;
  std::int64_t centre_left_;
};

// Runs the ellipse's rows inside the clip, handing each row's outline and interior to `row`.
template <typename RowFn>
void ForEachEllipseRow(const EllipseRows& rows, const Clip& clip, RowFn&& row) {
  if (rows.IsEmpty() || Empty(clip)) return;
  const std::int64_t first = std::max(rows.Top(), clip.top);
  const std::int64_t last = std::min(rows.Bottom(), clip.bottom);
  if (first >= last) return;
  constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::max();
  // Leftmost pixels of rows first - 1 .. last; kNone outside the box.
  std::vector<std::int64_t> lefts(static_cast<std::size_t>(last - first + 2));
  for (std::int64_t y = first - 1; y <= last; ++y) {
    const bool in_box = y >= rows.Top() && y < rows.Bottom();
    lefts[static_cast<std::size_t>(y - first + 1)] = in_box ? rows.LeftOf(y) : kNone;
  }
  for (std::int64_t y = first; y < last; ++y) {
    const std::size_t k = static_cast<std::size_t>(y - first + 1);
    const std::int64_t left = lefts[k];
    const std::int64_t right = rows.Mirror(left);
    // The border reaches inwards to meet the narrower neighbouring row diagonally.
    const std::int64_t narrower = std::max(lefts[k - 1], lefts[k + 1]);
    const std::int64_t left_end =
        narrower == kNone ? right : std::min(right, std::max(left, narrower - 1));
    const std::int64_t right_start = rows.Mirror(left_end);
    row(y, left, left_end, right_start, right);
  }
}

void ClippedSpan(SpanSink& sink, const Clip& clip, std::int64_t y, std::int64_t x0,
                 std::int64_t x1) {
  x0 = std::max(x0, clip.left);
  x1 = std::min(x1, clip.right);
  if (x0 < x1) sink.Span(y, x0, x1);
}

// Angles measured counter-clockwise on screen from a start radial, compared exactly. Vectors are
// taken with y pointing up, so that counter-clockwise on screen is the mathematical sense.
class SweepFromStart {
 public:
  SweepFromStart(Int128 sx, Int128 sy, Int128 ex, Int128 ey) {
    if (sx == 0 && sy == 0) sx = 1;
    if (ex == 0 && ey == 0) ex = 1;
    sx_ = sx;
    sy_ = sy;
    ex_ = ex;
    ey_ = ey;
    full_ = Cross(sx_, sy_, ex_, ey_) == 0 && Dot(sx_, sy_, ex_, ey_) > 0;
  }

  [[nodiscard]] bool Covers(Int128 x, Int128 y) const {
    if (full_ || (x == 0 && y == 0)) return true;
    return !Before(ex_, ey_, x, y);
  }

 private:
  static Int128 Cross(Int128 ax, Int128 ay, Int128 bx, Int128 by) { return ax * by - ay * bx; }
  static Int128 Dot(Int128 ax, Int128 ay, Int128 bx, Int128 by) { return ax * bx + ay * by; }
  // 0 for angles in [0, pi) from the start radial, 1 for [pi, 2 pi).
  [[nodiscard]] int Half(Int128 x, Int128 y) const {
    const Int128 cross = Cross(sx_, sy_, x, y);
    return (cross > 0 || (cross == 0 && Dot(sx_, sy_, x, y) > 0)) ? 0 : 1;
  }
  [[nodiscard]] bool Before(Int128 ax, Int128 ay, Int128 bx, Int128 by) const {
    const int ha = Half(ax, ay);
    const int hb = Half(bx, by);
    if (ha != hb) return ha < hb;
    return Cross(ax, ay, bx, by) > 0;
  }

  Int128 sx_ = 1;
  Int128 sy_ = 0;
  Int128 ex_ = 1;
  Int128 ey_ = 0;
  bool full_ = false;
};

}  // namespace

void Ellipse(const Box& box, const Clip& clip, SpanSink& outline, SpanSink* interior) {
  const EllipseRows rows(box);
  ForEachEllipseRow(rows, clip,
                    [&](std::int64_t y, std::int64_t left, std::int64_t left_end,
                        std::int64_t right_start, std::int64_t right) {
                      if (left_end + 1 >= right_start) {
                        ClippedSpan(outline, clip, y, left, right + 1);
                        return;
                      }
                      ClippedSpan(outline, clip, y, left, left_end + 1);
                      if (interior != nullptr) {
                        ClippedSpan(*interior, clip, y, left_end + 1, right_start);
                      }
                      ClippedSpan(outline, clip, y, right_start, right + 1);
                    });
}

void Arc(const Box& box, Point start, Point end, const Clip& clip, SpanSink& pen) {
  const EllipseRows rows(box);
  const std::int64_t cx2 = rows.CentreX2();
  const std::int64_t cy2 = rows.CentreY2();
  const SweepFromStart sweep(Int128{2} * start.x - cx2, Int128{cy2} - Int128{2} * start.y,
                             Int128{2} * end.x - cx2, Int128{cy2} - Int128{2} * end.y);
  auto covered = [&](std::int64_t y, std::int64_t x0, std::int64_t x1) {
    x0 = std::max(x0, clip.left);
    x1 = std::min(x1, clip.right);
    const Int128 dy = Int128{cy2} - (Int128{2} * y + 1);
    std::int64_t run = x0;
    for (std::int64_t x = x0; x < x1; ++x) {
      if (!sweep.Covers(Int128{2} * x + 1 - cx2, dy)) {
        if (run < x) pen.Span(y, run, x);
        run = x + 1;
      }
    }
    if (run < x1) pen.Span(y, run, x1);
  };
  ForEachEllipseRow(rows, clip,
                    [&](std::int64_t y, std::int64_t left, std::int64_t left_end,
                        std::int64_t right_start, std::int64_t right) {
                      if (left_end + 1 >= right_start) {
                        covered(y, left, right + 1);
                        return;
                      }
                      covered(y, left, left_end + 1);
                      covered(y, right_start, right + 1);
                    });
}

}  // namespace raster
