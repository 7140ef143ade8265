#include "record/fluid_analysis.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "record/calculation_record.h"
#include "record/fixed_text.h"

namespace {

CalcRecord selected_gas() {
    CalcRecord r;
    apply_new_defaults(r);
    set_text(r.fluid_name, "GAS/VAPOR MIX");
    r.flow_pressure = 614.696;
    r.flow_temp = 519.67;
    r.base_prop = 0.9976;
    r.flow_prop = 0.9024;
    r.k_or_fp = 1.3191;
    r.viscosity = 0.0115;
    r.mw_or_vapor = 18.23;
    return r;
}

// The analysis describes the record while its fluid data are those the
// selection stored; any change of one of them (typed, another file, other
// base conditions) leaves it out of date.
TEST(FluidAnalysis, CurrentWhileTheFluidDataAreTheSelections) {
    CalcRecord r = selected_gas();
    EXPECT_EQ(current_fluid_analysis(r), nullptr);  // none yet
    const std::array<std::string_view, 2> names = {"METHANE", "ETHANE"};
    const std::array<double, 2> x = {0.9, 0.1};
    remember_fluid_analysis(r, 5, names, x);
    ASSERT_NE(current_fluid_analysis(r), nullptr);
    EXPECT_EQ(current_fluid_analysis(r)->count, 2);

    double CalcRecord::*fields[] = {&CalcRecord::base_prop,     &CalcRecord::flow_prop,  &CalcRecord::k_or_fp,
                                    &CalcRecord::viscosity,     &CalcRecord::mw_or_vapor, &CalcRecord::flow_pressure,
                                    &CalcRecord::flow_temp,     &CalcRecord::base_pressure, &CalcRecord::base_temp};
    for (double CalcRecord::*f : fields) {
        CalcRecord changed = r;
        changed.*f += 0.001;
        EXPECT_EQ(current_fluid_analysis(changed), nullptr);
        changed.*f = r.*f;
        EXPECT_NE(current_fluid_analysis(changed), nullptr) << "the same data again";
    }
    CalcRecord other = r;
    other.flow_equation = eq_gas_vol_dens_base;
    EXPECT_EQ(current_fluid_analysis(other), nullptr);
    set_text(other.fluid_name, "STEAM");
    other.flow_equation = r.flow_equation;
    EXPECT_EQ(current_fluid_analysis(other), nullptr);
    // A record read from a file takes the stored blocks of that file.
    CalcRecord from_file = selected_gas();
    from_file.fluid_analysis = r.fluid_analysis;
    from_file.flow_prop = 0.95;
    EXPECT_EQ(current_fluid_analysis(from_file), nullptr);
}

// At most 21 components, names cut to 40 characters.
TEST(FluidAnalysis, HoldsTwentyOneComponents) {
    CalcRecord r = selected_gas();
    const std::string long_name(50, 'X');
    std::array<std::string_view, 25> names{};
    std::array<double, 25> x{};
    names.fill(long_name);
    x.fill(0.04);
    remember_fluid_analysis(r, 6, names, x);
    const FluidAnalysis* a = current_fluid_analysis(r);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->count, 21);
    EXPECT_EQ(std::string(a->names[20].data()), std::string(40, 'X'));
}

}  // namespace
