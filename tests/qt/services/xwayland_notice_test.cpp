/*
 * Checks the way from the server's vendor number to the notice: the number decodes to a release,
 * and the release decides whether there is a notice and is named in it.
 */
#include "qt/services/xwayland_notice.h"

#include <gtest/gtest.h>

namespace qt {
namespace {

TEST(XWaylandNoticeTest, VendorReleaseDecodesToTheRelease) {
  // The number is 10000000 + major * 100000 + minor * 1000 + patch: 12201009 leaves 2201009, which
  // is 22, 1 and 9.
  const struct {
    long vendor_release;
    XWaylandRelease release;
  } cases[] = {
      {12201009, {22, 1, 9}},
      {12401006, {24, 1, 6}},
      {12399901, {23, 99, 901}},
      {12101007, {21, 1, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.vendor_release);
    EXPECT_EQ(DecodeVendorRelease(c.vendor_release), c.release);
  }
}

TEST(XWaylandNoticeTest, OnlyReleasesBefore24Point1GetTheNotice) {
  // {24, 0, 99} and {24, 1, 0} lie on either side of the limit; {25, 0, 0} shows that a minor of 0
  // does not count against a higher major.
  const struct {
    XWaylandRelease release;
    bool notice;
  } cases[] = {
      {{22, 1, 9}, true},  {{23, 2, 7}, true},  {{24, 0, 99}, true},
      {{24, 1, 0}, false}, {{24, 1, 6}, false}, {{25, 0, 0}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.release.major << "." << c.release.minor);
    EXPECT_EQ(XWaylandNotice(c.release).has_value(), c.notice);
  }
}

TEST(XWaylandNoticeTest, TheNoticeIsOnePlainLineThatSaysWhatToDo) {
  const std::string notice = XWaylandNotice({22, 1, 9}).value_or("");
  EXPECT_EQ(notice,
            "vantor: XWayland 22.1.9 lets clicks on empty parts of the overlay reach X11 windows "
            "only, not native Wayland windows; for those, use an X11 session or XWayland 24.1 or "
            "newer.");
}

}  // namespace
}  // namespace qt
