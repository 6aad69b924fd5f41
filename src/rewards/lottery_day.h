#pragma once
/// One day of the lottery wheel over the saved keys: the day's order of the eight prizes on the wheel, the slots won
/// today, the spins stopped and drawn, and the weighted draw that gives no slot twice in a day until all eight have
/// been won. A paid spin that was never stopped is remembered across restarts, so it resumes without a new payment.
///
///     LotteryDay day = LotteryDay::today();
///     const int slot = day.draw(day.advanceSpinCount());   // at Stop: the slot index won, 0 to 7
///     const LotteryDay::Prize prize = day.prizeOf(slot);
///
/// Everything lives in the saved keys and is read again on each call, so two objects for one day agree.
#include <cstdint>
#include <string>
#include <vector>

namespace rewards {

class LotteryDay {
public:
    static constexpr int slots = 8;
    /// Spins a day that are paid with a video; later ones cost gold.
    static constexpr int videoSpins = 3;
    /// The weight columns of the prize table: a spin's count above the last one uses column 0.
    static constexpr int lastWeightColumn = 4;

    /// The prize of one row of the prize table, by reward item number.
    struct Prize {
        int item = 1;
        int count = 1;
    };

    /// The day "yyyyMMdd".
    explicit LotteryDay(std::string day);
    /// The day by the wall clock now.
    static LotteryDay today();
    const std::string& day() const { return day_; }

    /// The prize table's row shown on slot `slot` (1 to 8), from the day's order; the order is made and saved the
    /// first time it is needed.
    int rowOfSlot(int slot) const;
    /// The prize of slot index `index` (0 to 7); a row missing from the table is logged and gives one spoon.
    Prize prizeOf(int index) const;

    /// Spins stopped today.
    int stopped() const;
    /// Whether today's next spin is paid with a video.
    bool nextSpinByVideo() const { return stopped() < videoSpins; }
    /// Counts one more spin drawn today and answers the weight column's number it selects (1 for the first).
    int advanceSpinCount();
    /// The slot index (0 to 7) won with the weights of `spinCount`'s column; saves it as won today.
    int draw(int spinCount);
    /// The slot indices won today.
    std::vector<int> won() const;

    /// Counts a stopped spin and sets the map button's wait: 120 s after the first of the day, 300 s after the
    /// second, none later.
    void markStopped(std::int64_t now);

    /// Whether a paid spin has started and not been stopped.
    static bool spinPaid();
    static void setSpinPaid(bool paid);

private:
    std::vector<int> order() const;
    int weight(int row, int column) const;
    /// One draw: the index, or -1 when it fell on a slot already won (draw again).
    int drawOnce(int column);

    std::string day_;
};

}  // namespace rewards
