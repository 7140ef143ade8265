// The uncertainty of the flow rate of a differential-pressure meter, after
// ISO 5167-1:2003 (clause 8): the input quantities taken as independent,
//   (u_qm/qm)^2 = (u_C/C)^2 + (u_eps/eps)^2 + (2 beta^4 / (1 - beta^4))^2 (u_D/D)^2
//                 + (2 / (1 - beta^4))^2 (u_d/d)^2 + 1/4 (u_dp/dp)^2 + 1/4 (u_rho1/rho1)^2.
// The same budget holds for a volume flow at flowing conditions (qv =
// qm / rho1 takes rho1 with the same sensitivity 1/2) and at base
// conditions, the base density being taken as exact.
//
// Every figure is a relative uncertainty in percent.  Inputs are standard
// uncertainties (k = 1), except the figures the standards state for C and
// epsilon, which are at about 95 % and taken as k = 2 (halved here); the
// expanded uncertainty is k = 2.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The terms of the budget, in the order of the table.
enum class BudgetTerm : int8_t { discharge_coefficient, expansibility, bore, pipe, differential, density };
inline constexpr std::size_t budget_terms = 6;

// The user's standard uncertainties (k = 1) of the measured inputs at the
// operating point, percent of their values.
struct InputUncertainties {
    double bore_pct = 0.0;
    double pipe_pct = 0.0;
    double dp_pct = 0.0;
    double density_pct = 0.0;
};

struct BudgetLine {
    double sensitivity = 0.0;   // |d ln qm / d ln x|
    double u_pct = 0.0;         // standard uncertainty of x, percent
    double contribution_pct = 0.0;  // sensitivity x u
};

struct FlowUncertainty {
    std::array<BudgetLine, budget_terms> lines{};
    double combined_pct = 0.0;  // u(qm), k = 1
    double expanded_pct = 0.0;  // U(qm), k = 2 (about 95 %)

    const BudgetLine& line(BudgetTerm t) const { return lines[static_cast<std::size_t>(t)]; }
};

// Coverage factor of the expanded uncertainty and of the standards' figures for C and epsilon.
inline constexpr double coverage_factor = 2.0;

// The budget at one operating point: beta = d / D; c_pct_95 and eps_pct_95
// the uncertainties the standard states for C and epsilon (about 95 %; 0
// for the epsilon of a liquid); `inputs` the user's standard uncertainties.
FlowUncertainty flow_uncertainty(double beta, double c_pct_95, double eps_pct_95, const InputUncertainties& inputs);

// A transmitter's uncertainty stated in percent of its span, as percent of
// the reading `value`: pct_of_span x span / value (0 for a value not above 0).
double percent_of_reading(double pct_of_span, double span, double value);
