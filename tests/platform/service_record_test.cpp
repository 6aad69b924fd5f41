// The reporting services' record: its lines, and its bound, so that a long game does not grow with its reports.
#include "platform/service_record.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ServiceRecord, KeepsTheLatestReportsWithinItsBound) {
    platform::ServiceRecord record;
    record.analytics("Rate", "star", "4");
    record.notification("Have a check!", 1798000000);
    EXPECT_EQ(record.lines(), (std::vector<std::string>{"analytics Rate star=4", "notify 1798000000 Have a check!"}));

    const std::size_t reports = platform::ServiceRecord::keptLines * 3 + 7;
    for (std::size_t report = 0; report < reports; ++report) record.activity("step", std::to_string(report));
    EXPECT_LE(record.lines().size(), platform::ServiceRecord::keptLines);
    EXPECT_GE(record.lines().size(), platform::ServiceRecord::keptLines / 2);
    EXPECT_EQ(record.lines().back(), "activity step " + std::to_string(reports - 1));
    EXPECT_EQ(record.count("analytics"), 0);  // the oldest went first
}

}  // namespace
