#include "foundation/util.h"

#include "support.h"

#include <gtest/gtest.h>

namespace foundation {
namespace {

/// The helpers on a clock started at a chosen local time in Paris, which has summer time.
class UtilTest : public test::LentServices {
protected:
    void startAt(const char* localTime, double extraSeconds = 0) {
        const auto start = platform::WallClock::parseLocal(localTime);
        ASSERT_TRUE(start.has_value()) << localTime;
        clock.startAt(double(*start) + extraSeconds);
    }

    test::ScopedTimeZone paris{"Europe/Paris"};
};

TEST_F(UtilTest, InstantsAreUnixSecondsAndDaysAreLocalDates) {
    startAt("2027-01-01T00:30:00");
    EXPECT_EQ(Util::GetNowTime(), 1798759800);  // 2026-12-31 23:30 UTC
    EXPECT_EQ(Util::GetTimeStamp(), "1798759800");
    EXPECT_EQ(Util::GetNowTime_Day(), "20270101");
    EXPECT_EQ(Util::GetLast_Day(), "20261231");

    startAt("2027-01-31T23:59:12", 0.5);
    EXPECT_EQ(Util::GetNowTime_FF(), 5912500);
}

TEST_F(UtilTest, YesterdayIsTheCalendarDayBefore) {
    const struct {
        const char* now;
        const char* yesterday;
    } cases[] = {
        {"2027-03-01T08:00:00", "20270228"},
        {"2028-03-01T08:00:00", "20280229"},
        // Summer time began on the 28th, a day of 23 hours: 24 hours back from here is still the 27th.
        {"2027-03-29T00:30:00", "20270328"},
    };
    for (const auto& c : cases) {
        startAt(c.now);
        EXPECT_EQ(Util::GetLast_Day(), c.yesterday) << c.now;
    }
}

TEST_F(UtilTest, TheNetworkDayStandsInOnlyWhereThePlatformTakesIt) {
    startAt("2027-06-15T12:00:00");
    // With no network day, a phone has none to give and the desktop gives its own date.
    EXPECT_EQ(Util::getInterNetTime(), "");
    EXPECT_EQ(Util::GetNowTime_Day(), "20270615");
    lend(platform::PlatformId::Desktop);
    EXPECT_EQ(Util::getInterNetTime(), "20270615");

    Util::setNetworkDay("20270614");
    EXPECT_EQ(Util::GetNowTime_Day(), "20270615");
    lend(platform::PlatformId::Android);
    EXPECT_EQ(Util::GetNowTime_Day(), "20270614");
    EXPECT_EQ(Util::getInterNetTime(), "20270614");
    Util::setNetworkDay("");
}

TEST(DaysBetween, CountsCalendarDays) {
    const struct {
        const char* from;
        const char* to;
        int days;
    } cases[] = {
        {"20261231", "20270102", 2},    {"20270105", "20270105", 0}, {"20270131", "20270201", 1},
        {"20280228", "20280301", 2},    {"20270228", "20270301", 1}, {"20270102", "20261231", -2},
        {"20200101", "20270101", 2557},
    };
    for (const auto& c : cases) EXPECT_EQ(Util::DaysBetween(c.from, c.to), c.days) << c.from << " to " << c.to;

    for (const char* bad : {"", "2027011", "202701011", "20271301", "20270230", "2027-1-1", "+2027010"})
        EXPECT_THROW(Util::DaysBetween(bad, "20270101"), engine::Error) << '"' << bad << '"';
}

}  // namespace
}  // namespace foundation
