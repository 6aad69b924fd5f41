#pragma once
/// The gold shop's daily item list: six different rows of table BuyDaoJuGoogle drawn once a day and kept in the
/// saved keys "DB_BuyInitlist0" to "DB_BuyInitlist5"; a bought item's slot holds 0 (the confirmation window clears
/// it). "DB_BuyInit" holds the day of the draw.
///
///     const std::vector<int> rows = shop::DailyItems::today();  // the rows still for sale, first draw first
///     if (rows.empty()) showSoldOut();
#include <vector>

namespace shop {

class DailyItems {
public:
    static constexpr const char* dayKey = "DB_BuyInit";
    static constexpr const char* slotKey = "DB_BuyInitlist";
    static constexpr int slots = 6;
    static constexpr int firstRow = 1;
    static constexpr int lastRow = 8;

    /// Today's rows still for sale, drawing a new list first when the saved one is from another day.
    static std::vector<int> today();
    /// The row on sale today (the first draw of the day), or 0 once it is bought.
    static int saleRow();
    /// The day as the draw saves it: the local date as the number yyyyMMdd.
    static int dayStamp();

private:
    static void draw();
};

}  // namespace shop
