// quorvel steam: the arguments, the units of P and T, the text and JSON
// forms, and the refusals.
#include "shell/steam_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "config/options_file.h"
#include "shell/script_test_support.h"
#include "testing/scratch_dir.h"

namespace {

class SteamCommand : public ::testing::Test {
protected:
    void SetUp() override { reload_options(); }
    void TearDown() override { reload_options(); }
    // "quorvel steam ARGS...".
    static Outcome run(std::vector<const char*> args) {
        args.insert(args.begin(), "steam");
        return ::run(std::move(args));
    }
    ScratchDir dir_;
};

// The number after "key": in a JSON text (a {"value": ...} object's value).
double json_value(const std::string& json, const std::string& key) {
    const std::regex re("\"" + key + "\": (\\{\"value\": )?(-?[0-9.eE+-]+|null)");
    std::smatch m;
    if (!std::regex_search(json, m, re)) {
        ADD_FAILURE() << "no key " << key << " in " << json;
        return 0.0;
    }
    return m[2] == "null" ? std::nan("") : std::stod(m[2]);
}

TEST_F(SteamCommand, UsageErrors) {
    const std::vector<std::vector<const char*>> cases = {
        {},
        {"--pressure", "100"},
        {"--temperature", "300"},
        {"--pressure", "100", "--temperature", "300", "--saturated", "vapor"},
        {"--pressure", "100", "--quality", "0.5", "--saturated", "liquid"},
        {"--pressure", "100", "--quality", "1.5"},
        {"--pressure", "100", "--quality", "half"},
        {"--pressure", "100", "--saturated", "steam"},
        {"--pressure", "100psix", "--temperature", "300"},
        {"--pressure", "abc", "--temperature", "300"},
        {"--pressure", "100", "--temperature", "300 Celsius"},
        {"--pressure", "100", "--temperature"},
        {"--formulation", "iapws95", "--pressure", "100", "--temperature", "300"},
        {"--pressure", "100", "--temperature", "300", "--xml"},
        {"--pressure", "100", "--temperature", "300", "--json=yes"},
    };
    for (const auto& args : cases) {
        const Outcome r = run(args);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_TRUE(r.out.empty());
        EXPECT_NE(r.err.find("Usage: quorvel steam"), std::string::npos) << r.err;
    }
}

// 1 MPa and 500 K: the IF97 values of that state, every key, and 17
// significant digits; the same state typed in other units.
TEST_F(SteamCommand, JsonObjectOfAState) {
    const Outcome r = run({"--formulation", "if97", "--pressure", "1MPa", "--temperature", "500K", "--si", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.err.empty());
    // Every key, in this order; kappa a bare number, the others with their unit.
    std::vector<std::string> keys;
    const std::regex key_re("\n  \"([a-z_]+)\": ");
    for (auto it = std::sregex_iterator(r.out.begin(), r.out.end(), key_re); it != std::sregex_iterator(); ++it)
        keys.push_back((*it)[1]);
    EXPECT_EQ(keys, (std::vector<std::string>{"region", "density", "specific_volume", "enthalpy", "entropy", "cp",
                                              "cv", "speed_of_sound", "kappa", "viscosity"}));
    for (const char* key : {"density", "specific_volume", "enthalpy", "entropy", "cp", "cv", "speed_of_sound",
                            "viscosity"})
        EXPECT_NE(r.out.find(std::string("\"") + key + "\": {\"value\": "), std::string::npos) << key;
    EXPECT_TRUE(std::regex_search(r.out, std::regex("\"kappa\": 1\\.[0-9]{16},\n"))) << r.out;
    EXPECT_NE(r.out.find("\"unit\": \"Pa s\"}\n}\n"), std::string::npos) << "no comma after the last key";
    EXPECT_EQ(json_value(r.out, "region"), 2.0);
    EXPECT_NEAR(json_value(r.out, "kappa"), 1.30056, 5e-6);
    EXPECT_NEAR(json_value(r.out, "density") * json_value(r.out, "specific_volume"), 1.0, 1e-15);
    EXPECT_NE(r.out.find("\"unit\": \"kJ/(kg K)\""), std::string::npos);
    EXPECT_NE(r.out.find("\"unit\": \"Pa s\""), std::string::npos);
    // Every number with 17 significant digits (the viscosity, 1.7e-5 Pa s, in exponent form).
    EXPECT_TRUE(std::regex_search(r.out, std::regex("\"viscosity\": \\{\"value\": [0-9]\\.[0-9]{16}e-05")))
        << r.out;

    for (const std::vector<const char*>& same : {
             std::vector<const char*>{"--pressure", "10bar", "--temperature", "226.85degC"},
             std::vector<const char*>{"--pressure", "145.03773773020923psia", "--temperature", "440.33 degF"},
             std::vector<const char*>{"--pressure", "1000 kPa", "--temperature", "900R"},
         }) {
        std::vector<const char*> args = {"--formulation", "if97", "--si", "--json"};
        args.insert(args.end(), same.begin(), same.end());
        const Outcome o = run(args);
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_NEAR(json_value(o.out, "density") / json_value(r.out, "density"), 1.0, 1e-12) << same[1];
    }
}

// Without a unit P and T are in the units of quorvel.ini (English: psig,
// deg F); without --si density and viscosity follow quorvel.ini, the rest
// is in English units.
TEST_F(SteamCommand, SaturatedSteamInTheProgramsUnits) {
    const Outcome ifc = run({"--pressure", "150", "--saturated", "vapor"});
    const Outcome if97 = run({"--pressure", "150", "--saturated", "vapor", "--formulation", "if97"});
    ASSERT_EQ(ifc.status, 0) << ifc.err;
    ASSERT_EQ(if97.status, 0) << if97.err;
    EXPECT_NE(ifc.out.find("Formulation      IFC-67\n"), std::string::npos) << ifc.out;
    EXPECT_NE(if97.out.find("Formulation      IAPWS-IF97\n"), std::string::npos);
    for (const std::string& o : {ifc.out, if97.out}) {
        EXPECT_NE(o.find("Region           4 (saturation line)\n"), std::string::npos) << o;
        EXPECT_NE(o.find("Pressure         164.696 psia\n"), std::string::npos) << o;
        EXPECT_NE(o.find("Temperature      365.8"), std::string::npos) << o;
        EXPECT_NE(o.find(" lb/ft3\n"), std::string::npos);
        EXPECT_NE(o.find(" Btu/(lb R)\n"), std::string::npos);
        EXPECT_NE(o.find(" cPoise\n"), std::string::npos);
        // Kappa between the speed of sound and the viscosity, without a unit.
        EXPECT_TRUE(std::regex_search(o, std::regex(" ft/s\nKappa {12}1\\.[0-9]+\nViscosity {8}[0-9]"))) << o;
    }
    // The setting of quorvel.opt chooses when --formulation does not.
    const std::string opt = "steam_formulation = if97\n";
    put_file("quorvel.opt", Bytes(opt.begin(), opt.end()));
    reload_options();
    EXPECT_EQ(run({"--pressure", "150", "--saturated", "vapor"}).out, if97.out);
}

// A wet state has no cp, cv, speed of sound, kappa or viscosity.
TEST_F(SteamCommand, WetStateAndTheSaturatedPhases) {
    const Outcome wet = run({"--formulation", "if97", "--temperature", "400K", "--quality", "0.5", "--json", "--si"});
    ASSERT_EQ(wet.status, 0) << wet.err;
    EXPECT_EQ(json_value(wet.out, "region"), 4.0);
    for (const char* key : {"cp", "cv", "speed_of_sound", "kappa", "viscosity"})
        EXPECT_TRUE(std::isnan(json_value(wet.out, key))) << key;
    const Outcome l = run({"--formulation", "if97", "--temperature", "400K", "--saturated", "liquid", "--json", "--si"});
    const Outcome v = run({"--formulation", "if97", "--temperature", "400K", "--saturated", "vapor", "--json", "--si"});
    const double vl = json_value(l.out, "specific_volume"), vv = json_value(v.out, "specific_volume");
    EXPECT_NEAR(json_value(wet.out, "specific_volume"), 0.5 * (vl + vv), 1e-12 * vv);
    EXPECT_GT(json_value(l.out, "kappa"), 100.0);
    EXPECT_LT(json_value(v.out, "kappa"), 1.4);
    const Outcome text = run({"--formulation", "if97", "--temperature", "400K", "--quality", "0.5"});
    EXPECT_NE(text.out.find("Kappa            not defined for a wet mixture\n"), std::string::npos) << text.out;
}

// At the critical point cp is not defined either: null in JSON, "not
// defined" in the text (the state is no mixture).
TEST_F(SteamCommand, UndefinedHeatCapacityAtTheCriticalPoint) {
    const Outcome json = run({"--formulation", "if97", "--pressure", "22.064MPa", "--saturated", "vapor", "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_TRUE(std::isnan(json_value(json.out, "cp")));
    EXPECT_NEAR(json_value(json.out, "kappa"), 1.444, 1e-3);
    const Outcome text = run({"--formulation", "if97", "--pressure", "22.064MPa", "--saturated", "vapor"});
    EXPECT_NE(text.out.find("\ncp               not defined\ncv               1.08"), std::string::npos) << text.out;
}

// Outside the range: the reason on standard error, no numbers on standard
// output, exit status 1.
TEST_F(SteamCommand, StatesOutsideTheRange) {
    struct Case {
        std::vector<const char*> args;
        const char* reason;
    };
    const Case cases[] = {
        {{"--formulation", "if97", "--pressure", "120MPa", "--temperature", "500K"},
         "quorvel: ERROR #45: Given pressure and temperature condition lies outside IAPWS-IF97:  32.0 to 1472.0 deg F at "
         "14503.8 psia or less, and to 3632.0 deg F at 7251.9 psia or less."},
        {{"--formulation", "if97", "--pressure", "60MPa", "--temperature", "1500K"}, "ERROR #45"},
        {{"--formulation", "if97", "--pressure", "1MPa", "--temperature", "260K"}, "ERROR #45"},
        {{"--formulation", "ifc67", "--pressure", "17000psia", "--temperature", "500degF"},
         "17000 psia and 500 deg F lie outside IFC-67"},
        {{"--formulation", "if97", "--pressure", "23MPa", "--saturated", "vapor"},
         "3335.867968 psia is not on the saturation line of IAPWS-IF97"},
        {{"--formulation", "ifc67", "--temperature", "710degF", "--saturated", "liquid"},
         "710 deg F is not on the saturation line of IFC-67"},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.args);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    }
}

}  // namespace
