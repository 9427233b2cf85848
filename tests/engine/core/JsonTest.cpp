/*
 * Checks that JSON text survives parsing and writing unchanged, and that bad input throws.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"

TEST(Json, KeepsMemberOrderAndWritesCompactly) {
    const std::string text = R"({"z":1,"a":[true,null,-2.5,"é\n"],"m":{}})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    // Written as the shortest float, not as the double 0.10000000149.
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
}

TEST(Json, RefusesWhatItCannotHold) {
    EXPECT_THROW(Json::Parse("{\"a\":"), JsonError);
    // Deep nesting must throw before it exhausts the stack.
    EXPECT_THROW(Json::Parse(std::string(100000, '[')), JsonError);
    // Above the 32-bit limit, 2147483647.
    EXPECT_THROW(Json::Parse("3000000000").AsInt(), JsonError);
    EXPECT_THROW(Json::Parse("1e300").AsFloat(), JsonError);
    EXPECT_THROW(Json::Parse("\"1\"").AsInt(), JsonError);
}
