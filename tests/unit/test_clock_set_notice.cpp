// The notice of a setting of the wall clock keeps quiet while nobody sets the
// clock, also after a notice was taken. (Setting the machine's clock to see
// it speak is not done in a test: it would disturb every other program.)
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
