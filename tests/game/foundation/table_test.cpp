/*
 * Feeds small texts to Table::parse and checks the rows, cells and error messages that come out.
 * The first line of a text is ignored, the second names the columns and each later one is a row
 * found by its key. TypedTable then turns such rows into structs through a function that the
 * caller gives.
 */
#include "foundation/table.h"
#include "foundation/typed_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace foundation {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Turns the outcome of a call into text, so that a call which wrongly succeeds shows up as "no
// error" in the comparison.
std::string errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

TEST(Table, TheKeyColumnAndTheLastFieldCarryNoCell) {
    // "A,x,1," splits into four fields: the key A, the cells x and 1, and an empty last field that
    // is dropped. That leaves a size of 2.
    const auto table = Table::parse("comment, ignored\nkey,name,value,\nA,x,1,\nB,y,2,", "T.txt");
    ASSERT_EQ(table.size(), 2u);
    const TableRow& a = table.at("A");
    EXPECT_EQ(a.text("name"), "x");
    EXPECT_EQ(a.integer("value"), 1);
    EXPECT_FALSE(a.has("key"));
    EXPECT_EQ(a.size(), 2u);
    // Cells are counted from 0 after the key, while columns() below still lists the key column.
    EXPECT_EQ(a.columnName(1), "value");
    // Lines are counted from 1 and include the ignored line and the header.
    EXPECT_EQ(a.line(), 3);
    EXPECT_THAT(table.columns(), ElementsAre("key", "name", "value"));
    std::vector<std::string> order;
    for (const TableRow& row : table) order.push_back(row.key());
    EXPECT_THAT(order, ElementsAre("A", "B"));
}

TEST(Table, ShortLinesGiveRowsWithFewerCells) {
    // A line of two fields or fewer has no cell at all; a carriage return stays in the dropped last field.
    const auto table = Table::parse("#\nkey,a,b,\r\nfull,1,2,\r\nhalf,1,\r\nbare,\r\nalone", "T.txt");
    EXPECT_EQ(table.at("full").text("b"), "2");
    EXPECT_EQ(table.at("half").text("a"), "1");
    EXPECT_FALSE(table.at("half").has("b"));
    EXPECT_EQ(table.at("bare").size(), 0u);
    EXPECT_EQ(table.at("alone").size(), 0u);
}

TEST(Table, ALineFeedAfterTheLastRowAddsAnEmptyKeyAndASecondOneFails) {
    const auto once = Table::parse("#\nkey,a,\nA,1,\n", "T.txt");
    EXPECT_TRUE(once.has(""));
    EXPECT_EQ(errorOf([] { Table::parse("#\nkey,a,\nA,1,\n\n", "T.txt"); }),
              "T.txt:5: the row key \"\" is already on line 4");
}

TEST(Table, CellsAreParsedWhereTheyAreReadAndFaultsNameFileLineAndColumn) {
    // Row B holds "two" and "x" in number columns, yet parsing succeeds: the fault appears only
    // when the cell is read as a number.
    const auto table = Table::parse("#\nkey,n,f,yes,list,\nA,+2,0.5,Y,A|B|C,\nB,two,x,N,,", "data/Data/T.txt");
    const TableRow& a = table.at("A");
    EXPECT_EQ(a.integer("n"), 2);
    EXPECT_FLOAT_EQ(a.number("f"), 0.5f);
    EXPECT_TRUE(a.flag("yes"));
    EXPECT_FALSE(table.at("B").flag("yes"));
    EXPECT_THAT(a.parts("list"), ElementsAre("A", "B", "C"));
    // An empty cell gives one empty part, not an empty list.
    EXPECT_THAT(table.at("B").parts("list"), ElementsAre(""));

    const TableRow& b = table.at("B");
    EXPECT_EQ(errorOf([&] { b.integer("n"); }),
              "data/Data/T.txt:4: row \"B\", column \"n\": \"two\" is not a whole number");
    EXPECT_EQ(errorOf([&] { b.number("f"); }), "data/Data/T.txt:4: row \"B\", column \"f\": \"x\" is not a number");
    EXPECT_EQ(errorOf([&] { b.text("missing"); }),
              "data/Data/T.txt:4: row \"B\", column \"missing\": there is no such column");
    EXPECT_EQ(errorOf([&] { table.at("C"); }), "data/Data/T.txt: there is no row \"C\"");
    // A missing key is an error for at but an ordinary null answer for find.
    EXPECT_EQ(table.find("C"), nullptr);
}

TEST(Table, TypedRowsAreReadOnceAndKeepTheirPlace) {
    struct Kind {
        int type;
        bool movable;
    };
    const auto table = Table::parse("#\nkey,type,move,\nA,1,Y,\nB,2,N,", "GameObj.txt");
    const TypedTable<Kind> kinds(table, [](const TableRow& row) {
        return Kind{row.integer("type"), row.flag("move")};
    });
    const Kind* a = kinds.find("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->type, 1);
    EXPECT_TRUE(a->movable);
    EXPECT_FALSE(kinds.at("B").movable);
    EXPECT_EQ(errorOf([&] { kinds.at("C"); }), "GameObj.txt: there is no row \"C\"");

    const auto bad = Table::parse("#\nkey,type,move,\nA,one,Y,", "GameObj.txt");
    // The constructor itself must throw here, since no row is ever looked up: typed rows are all
    // read up front.
    EXPECT_THAT(errorOf([&] { TypedTable<Kind>(bad, [](const TableRow& row) { return Kind{row.integer("type")}; }); }),
                HasSubstr("GameObj.txt:3: row \"A\", column \"type\""));
}

}  // namespace
}  // namespace foundation
