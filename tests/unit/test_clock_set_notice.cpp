// The notice of a setting of the wall clock keeps quiet while nobody sets the
// clock, also after a notice was taken. That it speaks at a setting is shown
// in a virtual machine of its own (tests/vm), where setting the clock
// disturbs no other program.
#include <gtest/gtest.h>
#include <poll.h>

#include "platform/timer/clock_set_notice.h"

namespace {
bool ReadableWithin(const ClockSetNotice& notice, int ms) {
    pollfd wait{notice.Fd(), POLLIN, 0};
    return ::poll(&wait, 1, ms) == 1;
}
}  // namespace

TEST(ClockSetNotice, KeepsQuietWhileTheClockIsNotSet) {
    ClockSetNotice notice;
    ASSERT_TRUE(notice.Valid());
    EXPECT_FALSE(ReadableWithin(notice, 300));
    notice.Take();  // nothing to take: must not block
    ASSERT_TRUE(notice.Valid());
    EXPECT_FALSE(ReadableWithin(notice, 300));
}
