/*
 * Checks WallClock under fixed Paris time rules, with expected moments given in seconds since
 * 1970. The fixture sets TZ and calls tzset, so local results do not depend on the machine. Some
 * tests start a clock at a given time and step it with advance and move; others use the static
 * parse and format functions without a clock. A clock that was not started follows the system
 * time, and the last test covers that state and the way out of it.
 */
#include "platform/wall_clock.h"

#include <ctime>

#include "support.h"

namespace platform {
namespace {

// Paris rules written out, so that the test needs no time zone files.
constexpr const char* parisRules = "CET-1CEST,M3.5.0,M10.5.0/3";

// Holds TZ at the rules above for one test: one hour ahead of UTC in winter and two in summer,
// with changes on the last Sundays of March and October.
class WallClockTest : public test::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The variable was set when the member was built; tzset makes the C library take it up.
        tzset();
    }
    void TearDown() override {
        // The old value has to be back before tzset is called, or the library would keep the Paris
        // rules for later tests. That is why the variable is held by a pointer that can be
        // released here.
        zone_.reset();
        tzset();
        PlatformTest::TearDown();
    }

    std::unique_ptr<test::ScopedVariable> zone_ = std::make_unique<test::ScopedVariable>("TZ", parisRules);
};

TEST_F(WallClockTest, ReadsTheStartAsLocalTimeAndTurnsTheDayAtLocalMidnight) {
    WallClock clock;
    ASSERT_TRUE(clock.startAtLocal("2027-01-31T23:59:00"));
    EXPECT_FALSE(clock.followsSystem());
    EXPECT_EQ(clock.now(), 1801436340);  // 22:59 UTC
    EXPECT_EQ(clock.utcOffset(), 3600);
    EXPECT_EQ(clock.day(), "20270131");
    EXPECT_EQ(clock.stamp(), "2027-01-31 23:59:00");
    EXPECT_EQ(clock.utc().hour, 22);

    clock.advance(59.9);
    EXPECT_EQ(clock.day(), "20270131");
    // Fractions are cut and not rounded: 59.9 seconds on, the clock still shows second 59.
    EXPECT_EQ(clock.stamp(), "2027-01-31 23:59:59");
    // The two steps make a full minute only if the clock keeps the fraction between calls.
    clock.advance(0.1);
    EXPECT_EQ(clock.day(), "20270201");
    EXPECT_EQ(clock.stamp(), "2027-02-01 00:00:00");
    const auto local = clock.local();
    EXPECT_EQ(local.month, 2);
    EXPECT_EQ(local.weekday, 1);  // a Monday
    // In UTC it is 23:00 on the day before, so the two calendars differ here.
    EXPECT_EQ(clock.utc().day, 31);

    clock.move(-86'400);
    EXPECT_EQ(clock.day(), "20270131");
    // From 31 January, 28 days lead to 28 February. As 2027 is no leap year, the next day is 1
    // March.
    clock.move(28 * 86'400);
    EXPECT_EQ(clock.day(), "20270228");
    clock.move(86'400);
    EXPECT_EQ(clock.day(), "20270301");
}

TEST_F(WallClockTest, ParsesOnlyRealLocalTimes) {
    // A space may stand in place of the T. Dates such as 29 February 2027 or month 13 must give
    // nothing instead of being carried over into the next month or year.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"2027-07-01T12:00:00", 1814436000},  // summer time: two hours ahead of UTC
        {"2027-01-31 23:59:00", 1801436340},   {"2028-02-29T00:00:00", 1835391600},
        {"2027-02-29T00:00:00", std::nullopt}, {"2027-13-01T00:00:00", std::nullopt},
        {"2027-00-10T00:00:00", std::nullopt}, {"2027-04-31T00:00:00", std::nullopt},
        {"2027-01-31T24:00:00", std::nullopt}, {"2027-01-31T23:60:00", std::nullopt},
        {"2027-01-31T23:59", std::nullopt},    {"2027-01-31T23:59:00Z", std::nullopt},
        {"2027-1-31T23:59:00", std::nullopt},  {"-027-01-31T23:59:00", std::nullopt},
        {"2027/01/31T23:59:00", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(WallClock::parseLocal(text), expected) << text;
}

TEST_F(WallClockTest, FormatsDaysAcrossMonthAndYearEnds) {
    // Holds a start, the seconds to add, and the day and stamp expected. The seconds are real
    // elapsed time, so 24 hours from midnight on 31 October 2027 end at 23:00 the same day.
    const std::tuple<const char*, int, const char*, const char*> cases[] = {
        {"2026-12-31T23:59:59", 1, "20270101", "2027-01-01 00:00:00"},
        {"2028-02-28T23:59:59", 1, "20280229", "2028-02-29 00:00:00"},
        {"2027-04-30T12:00:00", 12 * 3600, "20270501", "2027-05-01 00:00:00"},
        // The night that summer time ends has 25 hours.
        {"2027-10-31T00:00:00", 24 * 3600, "20271031", "2027-10-31 23:00:00"},
    };
    for (const auto& [start, seconds, day, stamp] : cases) {
        const auto moment = WallClock::parseLocal(start);
        ASSERT_TRUE(moment) << start;
        EXPECT_EQ(WallClock::formatDay(*moment + seconds), day) << start;
        EXPECT_EQ(WallClock::formatStamp(*moment + seconds), stamp) << start;
    }
}

TEST_F(WallClockTest, FollowsTheSystemUntilStarted) {
    WallClock clock;
    EXPECT_TRUE(clock.followsSystem());
    // The tolerance of 2 seconds allows for the second changing between the two readings.
    EXPECT_NEAR(double(clock.now()), double(std::time(nullptr)), 2);
    clock.advance(1000);  // the system clock moves by itself
    EXPECT_NEAR(double(clock.now()), double(std::time(nullptr)), 2);
    // Unlike advance, move also works on a clock that follows the system, as a lasting shift.
    clock.move(3600);
    EXPECT_NEAR(double(clock.now()), double(std::time(nullptr) + 3600), 2);

    // A text that cannot be parsed is logged and leaves the clock as it was.
    EXPECT_FALSE(clock.startAtLocal("tomorrow"));
    expectErrors("tomorrow");
    EXPECT_TRUE(clock.followsSystem());

    clock.startAt(100.5);
    // The earlier shift of 3600 seconds is gone after startAt, and now() cuts the half second that
    // nowExact() keeps.
    EXPECT_EQ(clock.now(), 100);
    EXPECT_EQ(clock.nowExact(), 100.5);
}

}  // namespace
}  // namespace platform
