// UTF-8 is read by one decoder, whether a whole text must be valid (a greeting) or is read on
// past a bad byte (a refusal quoting a link's value): each form at its limit and one past it.

#include "core/platform/text_cutter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Uoskeva::DecodeUtf8;
using Uoskeva::DecodeUtf8At;

TEST(Utf8, EachLengthIsReadUpToItsLimitAndRefusedOnePast) {
    struct TCase {
        const char* Bytes;
        char32_t Value; // 0: refused
    };
    const TCase cases[] = {
        {"\x7F", 0x7F},
        {"\xC1\xBF", 0}, // U+007F in two bytes: overlong
        {"\xC2\x80", 0x80},
        {"\xDF\xBF", 0x7FF},
        {"\xE0\x9F\xBF", 0}, // U+07FF in three bytes
        {"\xE0\xA0\x80", 0x800},
        {"\xED\x9F\xBF", 0xD7FF},
        {"\xED\xA0\x80", 0}, // a surrogate
        {"\xED\xBF\xBF", 0},
        {"\xEE\x80\x80", 0xE000},
        {"\xEF\xBF\xBF", 0xFFFF},
        {"\xF0\x8F\xBF\xBF", 0}, // U+FFFF in four bytes
        {"\xF0\x90\x80\x80", 0x10000},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF},
        {"\xF4\x90\x80\x80", 0}, // past U+10FFFF
        {"\xF8\x88\x80\x80", 0}, // no lead of a sequence
        {"\x80", 0},             // a continuation alone
        {"\xE2\x82", 0},         // cut short
        {"\xE2\x28\xA1", 0},     // broken by a byte that is no continuation
    };
    for (const TCase& c : cases) {
        const std::string bytes = c.Bytes;
        const auto point = DecodeUtf8At(bytes, 0);
        const auto whole = DecodeUtf8(bytes);
        if (c.Value == 0) {
            EXPECT_FALSE(point.has_value()) << bytes;
            EXPECT_FALSE(whole.has_value()) << bytes;
            continue;
        }
        ASSERT_TRUE(point.has_value()) << bytes;
        EXPECT_EQ(point->Value, c.Value) << bytes;
        EXPECT_EQ(point->Bytes, bytes.size()) << bytes;
        EXPECT_EQ(whole, std::u32string(1, c.Value)) << bytes;
    }
}

TEST(Utf8, OneBadByteRefusesTheWholeButNotWhatFollowsIt) {
    const std::string text = "A\xFF\xC3\xA9";
    EXPECT_FALSE(DecodeUtf8(text).has_value());
    EXPECT_FALSE(DecodeUtf8At(text, 1).has_value());
    const auto after = DecodeUtf8At(text, 2);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->Value, U'\u00e9');
    EXPECT_EQ(after->Bytes, 2u);
    EXPECT_EQ(DecodeUtf8(""), std::u32string());
}

} // namespace
