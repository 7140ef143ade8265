// quorvel gas: the properties of a gas for scripts.
#include "shell/gas_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "fluids/mixture_file.h"
#include "fluids/natural_gas.h"
#include "shell/script_test_support.h"
#include "testing/natural_gas_samples.h"
#include "testing/scratch_dir.h"

namespace {

// The pipeline gas as KEY=PERCENT arguments.
const std::vector<const char*> pipeline = {
    "methane=88.5",   "nitrogen=3",     "carbon_dioxide=1.5", "ethane=5",      "propane=1.2",   "isobutane=0.25",
    "n_butane=0.3",   "isopentane=0.08", "n_pentane=0.07",    "n_hexane=0.05", "n_heptane=0.03", "helium=0.02"};

// Takes the argument list by value so that it can put the command word in front and the components
// at the end. Leaving out the second argument adds the pipeline gas, so a test that wants no
// components must pass an empty list.
Outcome gas(std::vector<const char*> args, const std::vector<const char*>& components = pipeline) {
    args.insert(args.begin(), "gas");
    args.insert(args.end(), components.begin(), components.end());
    return run(args);
}

// A number printed on the line that starts with the label.
double value_after(const std::string& out, const std::string& label) {
    // The first match anywhere in the output counts, not only one at the start of a line. A label
    // must therefore not occur earlier in the text, which matters most for the one-letter label Z.
    const std::size_t at = out.find(label);
    // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that returns
    // void.
    EXPECT_NE(at, std::string::npos) << label << " in:\n" << out;
    // strtod skips the blanks after the label and stops at the unit behind the number.
    return at == std::string::npos ? 0.0 : std::strtod(out.c_str() + at + label.size(), nullptr);
}

// The pipeline gas at 600 psig and 60 deg F, given with units: the numbers
// of the equation itself.
TEST(GasCommand, PrintsTheStateOfTheEquation) {
    ScratchDir dir;
    // The command's own conversions are repeated by hand: 60 deg F is 519.67 R or 288.7056 K, and
    // 600 psig is 614.696 psia, about 4238.18 kPa. The 14.696 has to agree with the atmosphere the
    // command adds to a gauge pressure, or every number below shifts.
    const GasState d = detail_state(pipeline_gas, (60.0 + 459.67) / 1.8, (600.0 + 14.696) * kpa_per_psi);
    const Outcome r = gas({"--pressure", "600psig", "--temperature", "60degF"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("AGA-8 DETAIL (2017)"), std::string::npos);
    EXPECT_NEAR(value_after(r.out, "Z"), d.z, 1e-9);
    EXPECT_NEAR(value_after(r.out, "Molar density"), d.density, 1e-8);
    EXPECT_NEAR(value_after(r.out, "Mass density"), d.mass_density(), 1e-7);
    EXPECT_NEAR(value_after(r.out, "Molar mass"), d.molar_mass, 1e-8);
    EXPECT_NEAR(value_after(r.out, "Kappa"), d.kappa, 1e-9);
    EXPECT_NEAR(value_after(r.out, "Speed of sound"), d.speed_of_sound, 1e-6);
    EXPECT_NE(r.out.find("Range flags         normal"), std::string::npos);
}

// Every unit names the same state; a bare number is in the units of the
// settings (psig and deg F by default).
TEST(GasCommand, PressureAndTemperatureUnits) {
    ScratchDir dir;
    // The reference run, with bare numbers. The status is not looked at: a refused run prints no
    // Z, and value_after reports that.
    const double z = value_after(gas({"--pressure", "600", "--temperature", "60"}).out, "Z");
    // Each pair tries one spelling of the pressure and one of the temperature. The bar value is
    // absolute and the barg value is lower by one atmosphere, 42.3818 against 41.3685; the last
    // temperature has a blank before its unit.
    const std::pair<const char*, const char*> same[] = {
        {"614.696psia", "519.67R"},        {"4238.1789kPa", "288.7055556K"}, {"4.2381789MPa", "15.5555556degC"},
        {"42.381789bar", "519.67degR"},    {"41.3685438barg", "60degF"},      {"4238178.9Pa", "60 degF"},
    };
    // The converted values above are rounded, which moves Z slightly, so the tolerance is wider
    // than the 1e-9 of the test before.
    for (const auto& [p, t] : same) EXPECT_NEAR(value_after(gas({"--pressure", p, "--temperature", t}).out, "Z"), z, 2e-8) << p << " " << t;
}

// --json: one object with its keys, each number with 17 significant digits;
// the flags of a gas outside the normal ranges.
TEST(GasCommand, JsonReadsWithAJsonParser) {
    if (std::system("python3 -c 'import json' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    ScratchDir dir;
    // This pressure and 6 % propane take the gas out of the normal ranges of both composition and
    // state, so that the flags array has two entries to check.
    const Outcome r = gas({"--method", "detail", "--pressure", "2000psig", "--temperature", "60degF", "--json"},
                          {"methane=94", "propane=6"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // python3 opens it.
    std::ofstream("out.json") << r.out;
    // The keys are sorted before printing, so the order in which the command writes them does not
    // matter. Text that is not JSON, or a missing key, ends python3 without a line, and the fgets
    // below then fails.
    std::FILE* p = ::popen(
        "python3 -c 'import json; d = json.load(open(\"out.json\")); "
        "print(sorted(d), d[\"method\"], d[\"density\"][\"unit\"], d[\"speed_of_sound\"][\"unit\"], d[\"flags\"])'",
        "r");
    ASSERT_NE(p, nullptr);
    char line[512] = {};
    ASSERT_NE(std::fgets(line, sizeof line, p), nullptr);
    EXPECT_EQ(::pclose(p), 0);
    EXPECT_EQ(std::string(line),
              "['density', 'flags', 'kappa', 'mass_density', 'method', 'molar_mass', 'speed_of_sound', 'z'] "
              "detail mol/l m/s ['detail_comp_range=expanded', 'detail_tp_range=expanded']\n");
    EXPECT_NE(r.out.find("\"z\": {\"value\": 0.7"), std::string::npos);
    const std::size_t at = r.out.find("\"z\": {\"value\": ");
    // The number runs from behind this prefix to the comma before the unit. The length of 19 holds
    // for a Z from 0.1 to below 1, where the leading 0 is not a significant digit; a Z of 1 or
    // more would give 18 characters.
    const std::size_t start = at + std::string("\"z\": {\"value\": ").size();
    const std::string digits = r.out.substr(start, r.out.find(',', at) - start);
    EXPECT_EQ(digits.size(), 19u) << digits;  // "0." and 17 digits
}

// GERG-2008, the database equations, a mixture file; the percents
// normalised when they do not add up.
TEST(GasCommand, MethodsMixtureFilesAndNormalising) {
    ScratchDir dir;
    const double detail = value_after(gas({"--pressure", "600psig", "--temperature", "60degF"}).out, "Z");
    const Outcome g = gas({"--method", "gerg", "--pressure", "600psig", "--temperature", "60degF"});
    ASSERT_EQ(g.status, 0) << g.err;
    // Two different equations of state agree only approximately, hence a tolerance far wider than
    // for a unit conversion.
    EXPECT_NEAR(value_after(g.out, "Z"), detail, 5e-4);
    const Outcome s = gas({"--method", "srk", "--pressure", "600psig", "--temperature", "60degF"});
    ASSERT_EQ(s.status, 0) << s.err;
    EXPECT_NE(s.out.find("SOAVE-REDLICH-KWONG"), std::string::npos);
    EXPECT_NE(s.out.find("Speed of sound      not given by this equation"), std::string::npos);
    EXPECT_NEAR(value_after(s.out, "Kappa"), 1.293, 0.002);  // the ideal-gas Cp/Cv the selections store
    // A database name in place of a key, any case.
    const Outcome n = gas({"--pressure", "600psig", "--temperature", "60degF"}, {"METHANE=90", "ethane=10"});
    const Outcome k = gas({"--pressure", "600psig", "--temperature", "60degF"}, {"Methane=90", "ethane=10"});
    // The whole text is compared, not just Z, so the spelling typed on the command line must not
    // show in the output.
    EXPECT_EQ(n.out, k.out);

    // 45 and 5 add up to 50, so each is doubled to the 90 and 10 of the run above. The note about
    // it goes to standard error, which lets the standard output stay identical.
    const Outcome half = gas({"--pressure", "600psig", "--temperature", "60degF"}, {"methane=45", "ethane=5"});
    EXPECT_EQ(half.status, 0);
    EXPECT_NE(half.err.find("the mole percents add up to 50; normalised to 100"), std::string::npos);
    EXPECT_EQ(half.out, n.out);

    MixtureFile m;
    m.count = 2;
    // Records 26 and 29 are methane and ethane, and the file holds fractions where the command
    // line takes percents; only so can the output equal that of METHANE=90 ethane=10.
    m.record_numbers[0] = 26;
    m.record_numbers[1] = 29;
    m.mole_fractions[0] = 0.9;
    m.mole_fractions[1] = 0.1;
    ASSERT_EQ(write_mixture_file("gas.mix", m), 0);
    // Calls run directly, since gas would add the pipeline components to the mixture file.
    const Outcome f = run({"gas", "--pressure", "600psig", "--temperature", "60degF", "--mix", "gas.mix"});
    EXPECT_EQ(f.status, 0) << f.err;
    EXPECT_EQ(f.out, n.out);
}

TEST(GasCommand, FailuresAndUsageErrors) {
    ScratchDir dir;
    // More fluids of the database than a method takes: 22 for the 21 of the
    // natural-gas equations, 16 for the 15 of a mixture table.
    const char* const names[] = {"HYDROGEN=1", "HELIUM=1",   "NEON=1",       "ARGON=1",     "KRYPTON=1",
                                 "XENON=1",    "NITROGEN=1", "OXYGEN=1",     "AIR=1",       "AMMONIA=1",
                                 "CHLORINE=1", "WATER=1",    "METHANE=1",    "ACETYLENE=1", "ETHYLENE=1",
                                 "ETHANE=1",   "PROPANE=1",  "PROPYLENE=1",  "PROPADIENE=1", "CYCLOPROPANE=1",
                                 "1-BUTENE=1", "N-BUTANE=1"};
    const std::vector<const char*> twenty_two(std::begin(names), std::end(names));
    // The first sixteen names, HYDROGEN to ETHANE, one more than a mixture table holds. Both lists
    // contain ETHYLENE, which DETAIL refuses with status 1, so the expected status 2 also shows
    // that the count is checked before the names.
    const std::vector<const char*> sixteen(std::begin(names), std::begin(names) + 16);
    MixtureFile not_natural{};
    not_natural.count = 2;
    not_natural.record_numbers[0] = 26;
    not_natural.record_numbers[1] = 28;  // ethylene
    not_natural.mole_fractions[0] = 0.9;
    not_natural.mole_fractions[1] = 0.1;
    ASSERT_EQ(write_mixture_file("ethylene.mix", not_natural), 0);
    // Status 1 stands for a gas or file that cannot be used, 2 for a wrong command line. The text
    // is a part of the message, not all of it. In the 0x10 case a plain strtod would read 16, and
    // 16 + 84 makes 100, so nothing but the refusal of hexadecimal can fail it.
    struct Case {
        std::vector<const char*> args;
        std::vector<const char*> components;
        int status;
        const char* err;
    } cases[] = {
        // No physical density: the reason, no numbers.
        {{"--pressure", "20MPa", "--temperature", "305K"}, {"carbon_dioxide=100"}, 1,
         "quorvel: ERROR #39: AGA-8 DETAIL at 305.00 K and 20000.000 kPa"},
        {{"--pressure", "600psig", "--temperature", "60degF"}, {"methane=90", "ethylene=10"}, 1,
         "ERROR #38: ETHYLENE is not one of the 21 components"},
        {{"--pressure", "600psig", "--temperature", "60degF", "--mix", "none.mix"}, {}, 1,
         "quorvel: none.mix: DOS ERROR #1: No such file or directory!"},
        {{"--pressure", "600psig", "--temperature", "60degF", "--mix", "ethylene.mix"}, {}, 1,
         "quorvel: ethylene.mix: ERROR #38: ETHYLENE is not one of the 21 components"},
        {{"--method", "srk", "--pressure", "600psig", "--temperature", "60degF"}, sixteen, 2,
         "the method srk takes at most 15 components; 16 were given"},
        {{"--method", "bwr", "--pressure", "600psig", "--temperature", "60degF"}, twenty_two, 2,
         "the method bwr takes at most 15 components; 22 were given"},
        {{"--pressure", "600psig", "--temperature", "60degF"}, twenty_two, 2,
         "the method detail takes at most 21 components; 22 were given"},
        {{"--pressure", "600psig"}, {"methane=100"}, 2, "the pressure and the temperature are needed"},
        {{"--pressure", "600psi", "--temperature", "60"}, {"methane=100"}, 2, "cannot read the pressure 600psi"},
        {{"--pressure", "600", "--temperature", "60degX"}, {"methane=100"}, 2, "cannot read the temperature 60degX"},
        {{"--pressure", "-20psia", "--temperature", "60"}, {"methane=100"}, 2, "must be above 0"},
        {{"--method", "pr", "--pressure", "600", "--temperature", "60"}, {"methane=100"}, 2, "no method pr"},
        {{"--pressure", "600", "--temperature", "60"}, {"methane=x"}, 2, "cannot read the mole percent of methane"},
        {{"--pressure", "600", "--temperature", "60"}, {"methane=0x10", "ethane=84"}, 2,
         "cannot read the mole percent of methane"},
        {{"--pressure", "600", "--temperature", "60"}, {"methane= 50", "ethane=50"}, 2,
         "cannot read the mole percent of methane"},
        {{"--pressure", "600", "--temperature", "60"}, {"marsh_gas=100"}, 2, "no component marsh_gas"},
        {{"--pressure", "600", "--temperature", "60"}, {"methane=50", "METHANE=50"}, 2, "given twice"},
        {{"--pressure", "600", "--temperature", "60"}, {"methane=0"}, 2, "add up to 0"},
        {{"--pressure", "600", "--temperature", "60"}, {}, 2, "either as --mix FILE.mix or as KEY=PERCENT"},
        {{"--pressure", "600", "--temperature", "60", "--xml"}, {"methane=100"}, 2, "cannot read the argument --xml"},
    };
    for (const Case& c : cases) {
        // The components are passed even when empty, so that the pipeline default does not step
        // in.
        const Outcome r = gas(c.args, c.components);
        EXPECT_EQ(r.status, c.status) << c.err << "\n" << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        // A failed run must leave standard output empty, so a script cannot pick up partial
        // numbers.
        EXPECT_EQ(r.out, "") << c.err;
        if (c.status == 2) {
            EXPECT_NE(r.err.find("Usage: quorvel gas"), std::string::npos);
        }
    }
}

}  // namespace
