// The show holds its own values to their ranges, whoever sets them: a key, the command line,
// a web page. No window here, so no spin box bounds anything on the model's behalf.

#include "core/show_values.h"
#include "show_under_test.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

using Uoskeva::TShow;
using Uoskeva::TValueRange;

struct TValueCase {
    const char* Name;
    TValueRange Range;
    std::function<void(TShow&, int32_t)> Set;
    std::function<int32_t(const TShow&)> Get;
};

const std::vector<TValueCase>& ValueCases() {
    static const std::vector<TValueCase> cases{
        {"speed", Uoskeva::SpeedRange, [](TShow& s, int32_t v) { s.SetSpeed(v); },
         [](const TShow& s) { return s.Speed(); }},
        {"rockets", Uoskeva::RocketsRange, [](TShow& s, int32_t v) { s.SetRockets(v); },
         [](const TShow& s) { return s.Rockets(); }},
    };
    return cases;
}

TEST(ShowValues, SettersHoldEachValueToItsRangeAndTellOnlyOfRealChanges) {
    for (const TValueCase& c : ValueCases()) {
        SCOPED_TRACE(c.Name);
        TShowUnderTest run;
        int32_t told = 0;
        run.Show.OnValuesChanged().Add([&told] { ++told; });
        EXPECT_EQ(c.Get(run.Show), c.Range.Default);

        c.Set(run.Show, c.Range.Max + 1);
        EXPECT_EQ(c.Get(run.Show), c.Range.Max);
        c.Set(run.Show, INT32_MAX);
        EXPECT_EQ(c.Get(run.Show), c.Range.Max);
        EXPECT_EQ(told, 1) << "a step past the end changes nothing";

        c.Set(run.Show, c.Range.Min - 1);
        EXPECT_EQ(c.Get(run.Show), c.Range.Min);
        c.Set(run.Show, INT32_MIN);
        EXPECT_EQ(c.Get(run.Show), c.Range.Min);
        EXPECT_EQ(told, 2);
    }
}

// Speed past its top would run more ticks per frame than the show was made for.
TEST(ShowValues, AFrameRunsNoMoreTicksThanTheTopSpeed) {
    TShowUnderTest run;
    run.Show.SetSpeed(Uoskeva::SpeedRange.Max + 10);
    const uint64_t before = run.Show.StepsRun();
    run.Show.FrameEvent();
    EXPECT_EQ(run.Show.StepsRun() - before, static_cast<uint64_t>(Uoskeva::SpeedRange.Max));
}

} // namespace
