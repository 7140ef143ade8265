// Every number of the natural-gas coefficient tables against the published
// tables in data/natural-gas: a digit lost or a row shifted in the
// transcription fails here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fluids/aga8_detail_tables.h"
#include "fluids/gerg2008_tables.h"
#include "fluids/natural_gas_components.h"
#include "fluids/natural_gas_ideal.h"

namespace {

using Row = std::vector<std::string>;

// The rows of a table after its header (no field of these tables holds a comma).
std::vector<Row> read_table(const std::string& name) {
    const std::filesystem::path path = std::filesystem::path(QUORVEL_SOURCE_DATA_DIR) / "natural-gas" / name;
    std::ifstream in(path);
    // An ASSERT cannot be used in a function that returns a value, so a file that fails to open is
    // recorded here and yields no rows; the size check in the calling test then stops it.
    EXPECT_TRUE(in.good()) << path;
    std::vector<Row> rows;
    std::string line;
    // Drops the header line, so rows[0] is the first line of data.
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        Row row;
        std::size_t start = 0;
        for (;;) {
            const std::size_t comma = line.find(',', start);
            // For the last field comma is npos, and substr cuts the huge length to the end of the
            // line. "a,b" gives "a" from 0 and "b" from 2; a trailing comma adds an empty field.
            row.push_back(line.substr(start, comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        rows.push_back(row);
    }
    return rows;
}
// The tests compare doubles exactly, which relies on strtod and the compiler rounding the same
// decimal text to the same double. An empty field reads as 0.
double num(const std::string& s) { return std::strtod(s.c_str(), nullptr); }
int integer(const std::string& s) { return std::atoi(s.c_str()); }

TEST(NaturalGasTables, ComponentsInTheMethodsOrder) {
    const auto rows = read_table("components.csv");
    ASSERT_EQ(rows.size(), natural_gas_components.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The file counts components from 1 and the array from 0, so the first row must hold 1 and
        // the key "methane".
        EXPECT_EQ(integer(rows[i][0]), static_cast<int>(i) + 1);
        EXPECT_EQ(rows[i][1], natural_gas_components[i].key);
    }
}

TEST(NaturalGasTables, Detail) {
    const auto comps = read_table("detail_components.csv");
    // The sizes must agree before the loop, which indexes the coefficient table by the file's row
    // number; a fatal ASSERT ends the test otherwise.
    ASSERT_EQ(comps.size(), detail_component_parameters.size());
    for (std::size_t i = 0; i < comps.size(); ++i) {
        const DetailComponentParameters& c = detail_component_parameters[i];
        // The order must be that of the file's columns: mine[0] is compared with column 2 and
        // mine[7] with column 9. The failure message counts k from 0, so its "column 0" is column
        // 2 of the file.
        const double mine[] = {c.m, c.e, c.k, c.g, c.q, c.f, c.s, c.w};
        for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(mine[k], num(comps[i][k + 2])) << comps[i][1] << " column " << k;
    }
    const auto terms = read_table("detail_terms.csv");
    ASSERT_EQ(terms.size(), detail_terms.size());
    for (std::size_t n = 0; n < terms.size(); ++n) {
        const DetailTermCoefficients& t = detail_terms[n];
        // The integer exponents and flags are widened to double so that one loop can compare them
        // with the coefficients. Column 0 is skipped, hence k + 1.
        const double mine[] = {t.a, double(t.b), double(t.c), double(t.k), t.u,
                               double(t.g), double(t.q), double(t.f), double(t.s), double(t.w)};
        for (std::size_t k = 0; k < 10; ++k) EXPECT_EQ(mine[k], num(terms[n][k + 1])) << "term " << n + 1;
    }
    const auto pairs = read_table("detail_binary.csv");
    ASSERT_EQ(pairs.size(), detail_binary_parameters.size());
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        const DetailBinaryParameters& b = detail_binary_parameters[p];
        EXPECT_EQ(b.i, integer(pairs[p][0]));
        EXPECT_EQ(b.j, integer(pairs[p][1]));
        // The four parameters stand in columns 4 to 7, after the pair's two numbers and two
        // columns that are not compared.
        const double mine[] = {b.e, b.u, b.k, b.g};
        for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(mine[k], num(pairs[p][k + 4])) << "pair " << p;
    }
}

TEST(NaturalGasTables, IdealGas) {
    const auto rows = read_table("ideal_gas.csv");
    ASSERT_EQ(rows.size(), ideal_gas_coefficients.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const IdealGasCoefficients& c = ideal_gas_coefficients[i];
        // Each n is followed by its own theta, as in columns 2 to 12 of the file; swapping two
        // entries here would make correct tables fail.
        const double mine[] = {c.n1, c.n2, c.n3, c.n4, c.theta4, c.n5, c.theta5, c.n6, c.theta6, c.n7, c.theta7};
        for (std::size_t k = 0; k < 11; ++k) EXPECT_EQ(mine[k], num(rows[i][k + 2])) << rows[i][1] << " column " << k;
    }
}

TEST(NaturalGasTables, Gerg) {
    const auto comps = read_table("gerg_components.csv");
    const auto pure = read_table("gerg_pure_terms.csv");
    ASSERT_EQ(comps.size(), gerg_component_constants.size());
    for (std::size_t i = 0; i < comps.size(); ++i) {
        const GergComponentConstants& c = gerg_component_constants[i];
        EXPECT_EQ(c.m, num(comps[i][2]));
        EXPECT_EQ(c.tc, num(comps[i][3]));
        EXPECT_EQ(c.rhoc, num(comps[i][4]));
        // The term counts are not stored in the constants, so they are tallied from
        // gerg_pure_terms and compared with columns 5 and 6. This catches a term filed under the
        // wrong component.
        int pol = 0, exp = 0;
        // Terms number their component from 1, hence i + 1. The conditional picks which of the two
        // counters is incremented.
        for (const GergPureTerm& t : gerg_pure_terms)
            if (t.i == static_cast<int>(i) + 1) ++(t.exponential ? exp : pol);
        EXPECT_EQ(pol, integer(comps[i][5])) << comps[i][1];
        EXPECT_EQ(exp, integer(comps[i][6])) << comps[i][1];
    }
    ASSERT_EQ(pure.size(), gerg_pure_terms.size());
    for (std::size_t k = 0; k < pure.size(); ++k) {
        const GergPureTerm& t = gerg_pure_terms[k];
        EXPECT_EQ(t.i, integer(pure[k][0])) << "row " << k;
        // Text other than "exp" in column 3 stands for a term that is not exponential.
        EXPECT_EQ(t.exponential, pure[k][3] == "exp") << "row " << k;
        EXPECT_EQ(t.n, num(pure[k][4])) << "row " << k;
        EXPECT_EQ(t.d, integer(pure[k][5])) << "row " << k;
        EXPECT_EQ(t.t, num(pure[k][6])) << "row " << k;
        EXPECT_EQ(t.c, integer(pure[k][7])) << "row " << k;
    }
    const auto reducing = read_table("gerg_reducing.csv");
    ASSERT_EQ(reducing.size(), gerg_reducing_parameters.size());
    for (std::size_t p = 0; p < reducing.size(); ++p) {
        const GergReducingParameters& r = gerg_reducing_parameters[p];
        EXPECT_EQ(r.i, integer(reducing[p][0]));
        EXPECT_EQ(r.j, integer(reducing[p][1]));
        const double mine[] = {r.beta_v, r.gamma_v, r.beta_t, r.gamma_t};
        for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(mine[k], num(reducing[p][k + 4])) << "pair " << p;
    }
}

TEST(NaturalGasTables, GergDeparture) {
    // The position of a name is the function number the tables use, so "methane+nitrogen" must be
    // 2 and "generalized" 7. The list needs at least departure_function_count entries.
    const std::string names[] = {"methane+ethane",          "methane+propane",         "methane+nitrogen",
                                 "methane+carbon dioxide",  "nitrogen+carbon dioxide", "nitrogen+ethane",
                                 "methane+hydrogen",        "generalized"};
    auto function_of = [&](const std::string& name) {
        for (int f = 0; f < departure_function_count; ++f)
            if (names[f] == name) return f;
        // ADD_FAILURE records an unknown name without ending the test, so the lambda can still
        // return -1 and the remaining rows are checked.
        ADD_FAILURE() << name;
        return -1;
    };
    const auto pairs = read_table("gerg_departure_pairs.csv");
    ASSERT_EQ(pairs.size(), gerg_departure_pairs.size());
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        const GergDeparturePair& d = gerg_departure_pairs[p];
        EXPECT_EQ(d.i, integer(pairs[p][0]));
        EXPECT_EQ(d.j, integer(pairs[p][1]));
        EXPECT_EQ(d.f, num(pairs[p][4]));
        // The file names the function and the code numbers it, so the name is translated before
        // comparing.
        EXPECT_EQ(d.function, function_of(pairs[p][5]));
    }
    const auto terms = read_table("gerg_departure_terms.csv");
    ASSERT_EQ(terms.size(), gerg_departure_terms.size());
    for (std::size_t k = 0; k < terms.size(); ++k) {
        const GergDepartureTerm& t = gerg_departure_terms[k];
        EXPECT_EQ(t.function, function_of(terms[k][0])) << "term " << k;
        EXPECT_EQ(t.exponential, terms[k][2] == "exp") << "term " << k;
        // Columns 3 to 9 of the file, in this order; d is an integer and is widened for the shared
        // loop.
        const double mine[] = {t.n, double(t.d), t.t, t.eta, t.epsilon, t.beta, t.gamma};
        for (std::size_t c = 0; c < 7; ++c) EXPECT_EQ(mine[c], num(terms[k][c + 3])) << "term " << k;
    }
}

}  // namespace
