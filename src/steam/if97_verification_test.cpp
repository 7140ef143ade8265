// IAPWS-IF97 against the computer-program verification values published
// with its releases (R7-97 Tables 5, 7, 9, 15, 18, 24, 29, 33, 35, 36, 42;
// SR3-03; SR5-05; R12-08 Table 4), every value to every digit it is printed
// with, and the region 3 states at given (p, T) against regression values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "steam/if97.h"

namespace {

namespace fs = std::filesystem;

// One row of tests/reference/if97_verification.csv (a copy of the table
// published with the releases).
struct Row {
    // Every cell stays text: the tolerance of a comparison comes from counting the digits of the
    // printed value, and a conversion to double would lose trailing zeros.
    std::string source, equation, subregion;
    std::string T, p, rho, h, s;
    std::string property, value, unit, note;
    int line = 0;
};

// Splits at every comma, with no support for quoted cells. An empty line gives no fields.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> f;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ',')) f.push_back(cell);
    // getline reports no cell after a final comma, so an empty last column is added by hand:
    // "a,b," gives three fields, not two. Without this, a row with an empty note would come out
    // one field short.
    if (!line.empty() && line.back() == ',') f.emplace_back();
    return f;
}

std::vector<Row> verification_rows() {
    const fs::path path = fs::path(QUORVEL_SOURCE_DATA_DIR).parent_path() / "tests" / "reference" / "if97_verification.csv";
    // A file that cannot be opened gives no rows and no message here; the row count asserted by
    // the test catches it.
    std::ifstream in(path);
    std::vector<Row> rows;
    std::string line;
    std::getline(in, line);  // header
    int n = 1;
    while (std::getline(in, line)) {
        ++n;
        const std::vector<std::string> f = split(line);
        // A short row, a blank line included, is recorded as a failure and skipped, so the
        // remaining rows are still read. Fields beyond the twelfth are ignored.
        if (f.size() < 12) {
            ADD_FAILURE() << "line " << n << " has " << f.size() << " fields";
            continue;
        }
        // The fields are filled by position, so the column order of the file and the member order
        // of Row must stay the same.
        rows.push_back({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], n});
    }
    return rows;
}

// An empty cell converts to 0, which lets computed_value convert every state column before it
// knows which ones the equation uses.
double num(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

// Half a unit in the last printed digit of a value printed as text
// ("0.100215168e-2" has nine significant digits, "889.735100" nine too).
double half_last_digit(const std::string& printed) {
    // The exponent part is cut off so that its digits are not counted. Leading zeros are skipped,
    // but zeros after the first significant digit count.
    const std::string mantissa = printed.substr(0, printed.find_first_of("eE"));
    int digits = 0;
    bool leading = true;
    for (const char c : mantissa) {
        if (c < '0' || c > '9') continue;
        if (leading && c == '0') continue;
        leading = false;
        ++digits;
    }
    // The decimal exponent places the last digit: "17.96909846" has ten digits and exponent 1, so
    // its last digit is worth 1e-8 and the result is 0.5e-8. The printed value must not be zero,
    // since its logarithm has no finite value.
    const double v = std::fabs(num(printed));
    const int exponent = static_cast<int>(std::floor(std::log10(v)));
    return 0.5 * std::pow(10.0, exponent - digits + 1);
}

// True when `computed` rounds to the printed value (within a millionth of a
// digit for the decimal representation of the printed number).
void expect_printed(double computed, const std::string& printed, double units = 1.0) {
    // The factors 2.0 and 0.5 cancel, leaving units times half a last digit: 1.0 demands correct
    // rounding, 2.0 allows one whole digit.
    const double tol = half_last_digit(printed) * 2.0 * units * 0.5 * (1.0 + 1e-6);
    EXPECT_NEAR(computed, num(printed), tol) << "printed " << printed;
}

// An unknown name records a failure and returns 0, so the rows after it are still checked.
// Pressure is among the names because the region 3 equation takes density and gives pressure as a
// result.
double property_of(const if97::Properties& x, const std::string& name) {
    if (name == "v") return x.v;
    if (name == "h") return x.h;
    if (name == "u") return x.u;
    if (name == "s") return x.s;
    if (name == "cp") return x.cp;
    if (name == "w") return x.w;
    if (name == "p") return x.p;
    ADD_FAILURE() << "no property " << name;
    return 0.0;
}

std::optional<if97::Region3Boundary> boundary_named(const std::string& name) {
    using B = if97::Region3Boundary;
    // The boundary ef is missing here because computed_value sends it to its own function,
    // region3_T3ef, before looking up a name.
    static const std::pair<const char*, B> names[] = {
        {"ab", B::ab}, {"cd", B::cd}, {"gh", B::gh}, {"ij", B::ij}, {"jk", B::jk}, {"mn", B::mn},
        {"op", B::op}, {"qu", B::qu}, {"rx", B::rx}, {"uv", B::uv}, {"wx", B::wx},
    };
    for (const auto& [n, b] : names)
        if (name == n) return b;
    return std::nullopt;
}

// The value a row checks, computed; each row also checks that its point
// falls in the subregion it is published for.
double computed_value(const Row& r) {
    using namespace if97;
    const double T = num(r.T), p = num(r.p), rho = num(r.rho), h = num(r.h), s = num(r.s);
    const std::string& e = r.equation;
    // For the backward equations the first character of this cell is the region and the second the
    // subregion letter; for v_pT_3 the first character is itself the subregion. An empty cell
    // gives 0, which matches no region.
    const char sub = r.subregion.empty() ? 0 : r.subregion[0];
    if (e == "region1_pT") return property_of(region1(p, T), r.property);
    if (e == "region2_pT") return property_of(region2(p, T), r.property);
    if (e == "region2meta_pT") return property_of(region2_metastable(p, T), r.property);
    if (e == "region5_pT") return property_of(region5(p, T), r.property);
    if (e == "region3_rhoT") return property_of(region3(rho, T), r.property);
    if (e == "psat_T") return psat(T);
    if (e == "Tsat_p") return Tsat(p);
    if (e == "b23_p_of_T") return b23_pressure(T);
    if (e == "b23_T_of_p") return b23_temperature(p);
    if (e == "b2bc_p_of_h") return b2bc_pressure(h);
    if (e == "b2bc_h_of_p") return b2bc_enthalpy(p);
    if (e == "b3ab_h_of_p") return b3ab_enthalpy(p);
    if (e == "T_ph") {
        if (sub == '1') return region1_T_ph(p, h);
        if (sub == '2') {
            // EXPECT rather than ASSERT: a wrong subregion is reported and the value is still
            // computed and compared.
            EXPECT_EQ(region2_ph_subregion(p, h), r.subregion[1]);
            return region2_T_ph(p, h);
        }
        EXPECT_EQ(region3_ph_subregion(p, h), r.subregion[1]);
        return region3_T_ph(p, h);
    }
    if (e == "T_ps") {
        if (sub == '1') return region1_T_ps(p, s);
        if (sub == '2') {
            EXPECT_EQ(region2_ps_subregion(p, s), r.subregion[1]);
            return region2_T_ps(p, s);
        }
        EXPECT_EQ(region3_ps_subregion(p, s), r.subregion[1]);
        return region3_T_ps(p, s);
    }
    if (e == "v_ph") {
        EXPECT_EQ(region3_ph_subregion(p, h), r.subregion[1]);
        return region3_v_ph(p, h);
    }
    if (e == "v_ps") {
        EXPECT_EQ(region3_ps_subregion(p, s), r.subregion[1]);
        return region3_v_ps(p, s);
    }
    if (e == "T3_boundary") {
        if (r.subregion == "ef") return region3_T3ef(p);
        const auto b = boundary_named(r.subregion);
        if (!b) {
            ADD_FAILURE() << "no boundary " << r.subregion;
            return 0.0;
        }
        return region3_boundary_temperature(*b, p);
    }
    if (e == "v_pT_3") {
        EXPECT_EQ(region3_subregion(p, T), sub);
        return region3_subregion_volume(sub, p, T);
    }
    // viscosity takes temperature first, the reverse of region3(rho, T); both are doubles, so the
    // compiler would not notice a swap.
    if (e == "mu_rhoT") return viscosity(T, rho) * 1e6;  // printed in uPa s
    ADD_FAILURE() << "no equation " << e;
    return 0.0;
}

TEST(If97Verification, EveryPublishedValueToItsPrintedDigits) {
    const std::vector<Row> rows = verification_rows();
    // The exact count keeps the test from passing on a missing or shortened file, where the loop
    // would check little or nothing. It has to change whenever rows are added or removed.
    ASSERT_EQ(rows.size(), 224u);
    for (const Row& r : rows) {
        SCOPED_TRACE("line " + std::to_string(r.line) + ": " + r.source + " " + r.equation + " " + r.subregion +
                     " " + r.property);
        // The one printed value known to be 0.53 units off in its last digit.
        const double units = r.note.empty() ? 1.0 : 2.0;
        // A miss of 0.53 units fails the usual limit of 0.5 but passes the doubled limit of 1.0.
        // Any text in the note column doubles it, so a note on another row would loosen that row's
        // check as well.
        expect_printed(computed_value(r), r.value, units);
    }
}

// A misprinted row is caught: the comparison is to the last digit.
TEST(If97Verification, TheComparisonCatchesALastDigit) {
    EXPECT_NEAR(half_last_digit("0.100215168e-2"), 0.5e-11, 1e-24);
    EXPECT_NEAR(half_last_digit("889.735100"), 0.5e-6, 1e-18);
    EXPECT_NEAR(half_last_digit("0.392294792"), 0.5e-9, 1e-21);
    // The two numbers differ by one unit in the ninth digit, 1e-11, twice the allowed 0.5e-11, so
    // the comparison has to refuse them.
    EXPECT_FALSE(std::fabs(0.100215169e-2 - 0.100215168e-2) <= half_last_digit("0.100215168e-2"));
}

// Region 3 at given (p, T) through the density iteration, the isentropic
// exponent and the viscosity at the published states, and the saturated
// states of region 3 (regression values computed with the basic equations,
// printed to ten digits).
struct PtCase {
    // Temperature comes first in the table, while the library calls below take pressure first.
    double T, p;
    char subregion;
    const char *rho, *h, *s, *cp, *w, *kappa;
};

TEST(If97Verification, Region3AtGivenPressureAndTemperature) {
    // The cases lie on both sides of the saturation line and above it. The last is just past the
    // critical point (647.096 K, 22.064 MPa), where cp climbs to 334 and a small density error
    // shows most clearly.
    const PtCase cases[] = {
        {630, 20, 'c', "567.6362558", "1706.767391", "3.825886843", "9.871992912", "587.1058965", "9.783021668"},
        {650, 25, 'g', "488.8750521", "1876.359123", "4.075979", "15.73102414", "478.9802547", "4.486349337"},
        {660, 30, 'c', "492.6697978", "1913.340989", "4.116889993", "12.374206", "527.7231065", "4.573481275"},
        {700, 50, 'a', "491.188679", "2075.466915", "4.295632187", "8.314933412", "638.4096925", "4.003845293"},
        {750, 100, 'a', "568.4810967", "2188.402443", "4.322068083", "5.456629076", "896.942751", "4.573466229"},
        {640, 20, 't', "160.577887", "2452.457482", "4.994135194", "31.15090125", "397.6384773", "1.269499538"},
        {647.5, 22.2, 'v', "373.4103072", "2011.195904", "4.29346585", "334.2102757", "321.9044608", "1.742959585"},
    };
    for (const PtCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.T << " K, " << c.p << " MPa");
        // Region and subregion are checked first, so a mismatch below can be told apart from a
        // point that was sent to the wrong equation.
        EXPECT_EQ(if97::region_of(c.p, c.T), 3);
        EXPECT_EQ(if97::region3_subregion(c.p, c.T), c.subregion);
        const if97::StateResult r = if97::state_pT(c.p, c.T);
        ASSERT_EQ(r.status, if97::Status::ok);
        const if97::Properties& x = r.state.phase;
        expect_printed(x.rho, c.rho);
        expect_printed(x.h, c.h);
        expect_printed(x.s, c.s);
        expect_printed(x.cp, c.cp);
        expect_printed(x.w, c.w);
        // The exponent follows from the values already checked, w squared times rho over p: in the
        // first case 587.106^2 x 567.636 / 20e6 = 9.783.
        expect_printed(r.state.kappa, c.kappa);
    }
}

TEST(If97Verification, SaturatedStatesOfRegion3) {
    struct Case {
        double T;
        const char *psat, *rho_l, *rho_v, *h_l, *h_v, *s_l, *s_v;
    };
    const Case cases[] = {
        {630, "17.96909846", "544.3283771", "132.8944777", "1730.691035", "2510.781562", "3.869650134", "5.10788789"},
        {640, "20.26594217", "481.6121722", "177.4012427", "1841.984037", "2394.416435", "4.037801222", "4.900974052"},
        {645, "21.51413929", "422.6978387", "224.921458", "1934.310652", "2280.226184", "4.177170396", "4.713473953"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.T);
        // Quality 0 is the liquid side and 1 the vapour side. All three temperatures are above
        // 623.15 K, where the saturation line runs through region 3 and each density needs its own
        // root.
        const if97::StateResult l = if97::saturated_at_T(c.T, 0.0);
        const if97::StateResult v = if97::saturated_at_T(c.T, 1.0);
        ASSERT_EQ(l.status, if97::Status::ok);
        ASSERT_EQ(v.status, if97::Status::ok);
        expect_printed(l.state.phase.p, c.psat);
        expect_printed(l.state.phase.rho, c.rho_l);
        expect_printed(v.state.phase.rho, c.rho_v);
        expect_printed(l.state.phase.h, c.h_l);
        expect_printed(v.state.phase.h, c.h_v);
        expect_printed(l.state.phase.s, c.s_l);
        expect_printed(v.state.phase.s, c.s_v);
    }
}

// The isentropic exponent and the viscosity at the states of the published
// tables, at each state's own density (regression values).
TEST(If97Verification, IsentropicExponentAndViscosityAtThePublishedStates) {
    struct Case {
        int region;
        // Pressure in MPa for regions 1, 2 and 5, density in kg/m3 for region 3, matching the
        // first argument of each region's equation.
        double T, p_or_rho;
        const char *rho, *kappa, *mu;
    };
    const Case cases[] = {
        {1, 300, 3, "997.8529401", "756.1322205", "8.534928096e-04"},
        {1, 300, 80, "1029.674293", "34.39386509", "8.558561662e-04"},
        {1, 500, 3, "831.657541", "426.7427993", "1.179963414e-04"},
        {2, 300, 0.0035, "0.0253219774", "1.324814558", "9.759669465e-06"},
        {2, 700, 0.0035, "0.01083404958", "1.284944289", "2.556267608e-05"},
        {2, 700, 30, "184.1801688", "1.41678269", "3.191950647e-05"},
        {3, 650, 500, "500", "4.925197647", "5.780267004e-05"},
        {3, 650, 200, "200", "1.319062782", "2.990065576e-05"},
        {3, 750, 500, "500", "3.694685794", "6.193150905e-05"},
        {5, 1500, 0.5, "0.7222558599", "1.214855999", "5.583441169e-05"},
        {5, 1500, 30, "43.33482271", "1.245444815", "5.697928062e-05"},
        {5, 2000, 30, "32.11456228", "1.219580053", "7.242334059e-05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "region " << c.region << " " << c.T << " K");
        // The equations are called directly, without state_pT, so no region choice or density
        // iteration takes part. For region 3 the density is the input, and its check only confirms
        // that it is handed back.
        const if97::Properties x = c.region == 1   ? if97::region1(c.p_or_rho, c.T)
                                   : c.region == 2 ? if97::region2(c.p_or_rho, c.T)
                                   : c.region == 3 ? if97::region3(c.p_or_rho, c.T)
                                                   : if97::region5(c.p_or_rho, c.T);
        expect_printed(x.rho, c.rho);
        expect_printed(if97::isentropic_exponent(x), c.kappa);
        expect_printed(if97::viscosity(x.T, x.rho), c.mu);
    }
}

}  // namespace
