// Calculations of different records share nothing: thousands of different
// tags calculated on eight threads at once give every result and every
// message list that the same tags give calculated one at a time.  Built a
// second time under ThreadSanitizer by scripts/test.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>
#include <vector>

#include "record/calculation_record.h"
#include "sizing/calculate.h"
#include "testing/sample_tags.h"

namespace {

constexpr int kThreads = 8;

// One meter of the tags: type, style, taps, standard.
struct Meter {
    int16_t type, style, taps, standard;
};

constexpr std::array<Meter, 14> kMeters = {{
    {meter_orifice, 1, 1, standard_stolz},          {meter_orifice, 1, 2, standard_rhg},
    {meter_orifice, 1, 3, standard_buckingham},     {meter_orifice, 1, 1, standard_iso_5167_2003},
    {meter_orifice, 2, 1, standard_stolz},          {meter_orifice, 3, 2, standard_stolz},
    {meter_orifice, 6, 1, standard_stolz},          {meter_nozzle, 1, 1, standard_stolz},
    {meter_nozzle, 3, 1, standard_stolz},           {meter_venturi, 1, 1, standard_stolz},
    {meter_lo_loss, 1, 1, standard_stolz},          {meter_crit_nozzle_7, 1, 0, standard_stolz},
    {meter_nozzle, 1, 1, standard_iso_5167_3_2003}, {meter_venturi, 1, 1, standard_iso_5167_4_2003},
}};

// Tag i of the set: the natural-gas orifice of the sample tags, or water,
// through one of the meters, sized for the bore, the flow or the
// differential, over a spread of flows and pipes wide enough that some tags
// warn of their limits or of flashing and some cannot be solved.
CalcRecord tag(int i) {
    CalcRecord r{};
    apply_new_defaults(r);
    load_natural_gas_orifice(r);
    const Meter& m = kMeters[static_cast<std::size_t>(i) % kMeters.size()];
    r.meter_type = m.type;
    r.meter_style = m.style;
    r.tap_style = m.taps;
    r.standard = m.standard;
    const int variant = i / static_cast<int>(kMeters.size());
    if (variant % 2 == 1) {  // water, liquid volume at flowing conditions
        r.flow_equation = eq_liq_vol_dens_flow;
        r.flow_prop = 62.37;
        r.viscosity = 1.12;
        r.k_or_fp = 1.0;
        // Vapour pressure, psia: every fourth water tag above the pressure in
        // the meter, so that it warns of flashing.
        r.mw_or_vapor = variant % 4 == 1 ? 520.0 : 0.26;
        r.flow_max = 200.0 + 3.0 * variant;
    } else {
        r.flow_max = 1.0e5 + 2.5e3 * variant;
    }
    r.flow_norm = 0.8 * r.flow_max;
    r.pipe_id = std::array<double, 5>{2.067, 3.068, 4.026, 6.065, 7.981}[static_cast<std::size_t>(variant) % 5];
    r.bore = 0.45 * r.pipe_id;
    r.dp_norm = 64.0;
    if (m.type == meter_crit_nozzle_7) {
        r.calc_type = variant % 3 == 0 ? calc_crit_flow : calc_crit_bore;
    } else {
        r.calc_type = std::array<int16_t, 3>{calc_bore, calc_flow, calc_dp}[static_cast<std::size_t>(variant) % 3];
    }
    return r;
}

struct Result {
    std::array<uint8_t, block_a_size> block_a{};
    CalcOutcome outcome;
};

Result calculated(int i) {
    CalcRecord r = tag(i);
    Result out;
    out.outcome = calculate(r, CalcContext{"J. ENGINEER", meter_orifice});
    out.block_a = encode_block_a(r);
    return out;
}

TEST(ConcurrentCalculation, EightThreadsGiveWhatOneThreadGives) {
    constexpr int kTags = 4000;
    std::vector<Result> alone;
    alone.reserve(kTags);
    for (int i = 0; i < kTags; ++i) alone.push_back(calculated(i));

    std::vector<Result> together(kTags);
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = next++; i < kTags; i = next++) together[static_cast<std::size_t>(i)] = calculated(i);
        });
    for (std::thread& t : threads) t.join();

    int solved = 0, warned = 0, failed = 0, flashed = 0;
    for (int i = 0; i < kTags; ++i) {
        const Result& a = alone[static_cast<std::size_t>(i)];
        const Result& b = together[static_cast<std::size_t>(i)];
        ASSERT_EQ(a.block_a, b.block_a) << "tag " << i;
        ASSERT_EQ(a.outcome.solution, b.outcome.solution) << "tag " << i;
        ASSERT_EQ(a.outcome.messages, b.outcome.messages) << "tag " << i;
        ASSERT_EQ(a.outcome.fields, b.outcome.fields) << "tag " << i;
        solved += a.outcome.solved();
        failed += a.outcome.solution == Solution::failed;
        warned += std::any_of(a.outcome.messages.begin(), a.outcome.messages.end(),
                              [](const CalcMessage& m) { return m.family == MessageFamily::warning; });
        flashed += std::any_of(a.outcome.messages.begin(), a.outcome.messages.end(),
                               [](const CalcMessage& m) { return m.number == 29; });
    }
    // The set is only a test when it holds every kind of outcome.
    EXPECT_GT(solved, kTags / 2);
    EXPECT_GT(warned, kTags / 10);
    EXPECT_GT(failed, 0);
    EXPECT_GT(flashed, 0);
}

}  // namespace
