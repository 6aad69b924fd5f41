/*
 * Checks how text becomes numbers through two pairs of functions. readInt and readFloat are run
 * over tables of texts and give an empty optional for text they refuse; toInt and toFloat throw
 * engine::Error instead.
 */
#include "foundation/numbers.h"
#include "engine/core/error.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

using foundation::readFloat;
using foundation::readInt;

TEST(Numbers, WholeNumbersTakeOneSignAndBlanksAround) {
    const struct {
        std::string_view text;
        // Empty braces in a row mean that no value is expected, so "\t-0 " must give a real 0
        // while a text of blanks must give nothing.
        std::optional<int> value;
    } cases[] = {
        {"12", 12},         {"+2", 2},   {"-7", -7},  {" 5\r", 5}, {"\t-0 ", 0}, {"2147483647", 2147483647},
        {"2147483648", {}}, {"", {}},    {"  ", {}},  {"+", {}},   {"++2", {}},  {"+-2", {}},
        {"-+2", {}},        {"1.5", {}}, {"1e3", {}}, {"12a", {}}, {"1 2", {}},  {"0x10", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(readInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(Numbers, DecimalNumbersTakeFractionsAndExponentsButNeverInfinity) {
    const struct {
        std::string_view text;
        // "1e39" is well formed but beyond the largest float, about 3.4e38, so it is refused.
        std::optional<float> value;
    } cases[] = {
        {"0.5", 0.5f}, {"+2", 2.0f}, {"-1.25", -1.25f}, {".5", 0.5f}, {"1e3", 1000.0f}, {" 3 ", 3.0f},
        {"inf", {}},   {"nan", {}},  {"1e39", {}},      {"1,5", {}},  {"", {}},         {"+-1", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(readFloat(c.text), c.value) << '"' << c.text << '"';
}

TEST(Numbers, TheThrowingFormsNameTheText) {
    EXPECT_EQ(foundation::toInt("+2"), 2);
    try {
        foundation::toInt("two");
        FAIL() << "no error";
    } catch (const engine::Error& error) {
        EXPECT_STREQ(error.what(), "\"two\" is not a whole number");
    }
    EXPECT_THROW(foundation::toFloat("x"), engine::Error);
}

}  // namespace
