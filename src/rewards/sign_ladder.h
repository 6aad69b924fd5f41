#pragma once
/// The seven-day sign-in ladder over the saved keys: one reward per calendar day, day 7 gives three and the next
/// day starts the ladder again at day 1; a day without a sign-in sends it back to day 1 too.
///
///     SignLadder ladder = SignLadder::open();      // today's state (a missed day restarts the ladder here)
///     if (ladder.take(ladder.nextDay())) pay(SignLadder::rewardsOf(day));
///
/// The state lives only in the saved keys, so a restart of the game changes nothing; `open` fixes today at the
/// moment it is called, and a day that ends while the ladder is held is noticed on the next `open`.
#include <string>
#include <vector>

namespace rewards {

class SignLadder {
public:
    static constexpr int days = 7;

    /// One item of a day's reward, by reward item number.
    struct Reward {
        int item = 0;
        int count = 0;
    };

    /// Today's state. When neither today nor yesterday was taken, the stored count goes back to 0.
    static SignLadder open();
    /// The rewards of `day` (1 to 7) from the sign-in table: one for days 1 to 6, three for day 7. A row that is
    /// missing or malformed is logged and gives what could be read of it.
    static std::vector<Reward> rewardsOf(int day);

    /// Today, "yyyyMMdd".
    const std::string& today() const { return today_; }
    bool takenToday() const { return takenToday_; }
    /// Days shown as taken in the current ladder, 0 to 6; 6 when day 7 was taken today.
    int shownCount() const { return shownCount_; }
    /// The day that is (or was, when today is taken) today's: shown count + 1, at most 7.
    int nextDay() const;
    /// Takes `day` when it is today's and today is not taken yet: marks today and moves the ladder on (after day 7
    /// back to 0). Answers whether it did. The reward is the caller's to pay, followed by `markPaid`.
    bool take(int day);
    /// Records that today's reward has been paid (the map reads it to leave the sign-in alone).
    void markPaid() const;

private:
    std::string today_;
    bool takenToday_ = false;
    int shownCount_ = 0;
};

}  // namespace rewards
