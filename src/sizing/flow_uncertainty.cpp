#include "sizing/flow_uncertainty.h"

#include <cmath>

FlowUncertainty flow_uncertainty(double beta, double c_pct_95, double eps_pct_95, const InputUncertainties& inputs) {
    const double b4 = (beta * beta) * (beta * beta);
    // Sensitivity coefficients of ISO 5167-1:2003 (8.2.2): |d ln qm / d ln x|
    // of qm = C eps / sqrt(1 - beta^4) pi/4 d^2 sqrt(2 dp rho1) with C held fixed.
    const std::array<double, budget_terms> sensitivity = {
        1.0, 1.0, 2.0 / (1.0 - b4), 2.0 * b4 / (1.0 - b4), 0.5, 0.5,
    };
    const std::array<double, budget_terms> u = {
        c_pct_95 / coverage_factor, eps_pct_95 / coverage_factor, inputs.bore_pct, inputs.pipe_pct,
        inputs.dp_pct, inputs.density_pct,
    };
    FlowUncertainty f;
    double sum = 0.0;
    for (std::size_t i = 0; i < budget_terms; ++i) {
        const double c = sensitivity[i] * u[i];
        f.lines[i] = {sensitivity[i], u[i], c};
        sum += c * c;
    }
    // Combined standard uncertainty, the root sum of squares; expanded with k = 2.
    f.combined_pct = std::sqrt(sum);
    f.expanded_pct = coverage_factor * f.combined_pct;
    return f;
}

double percent_of_reading(double pct_of_span, double span, double value) {
    return value > 0.0 ? pct_of_span * span / value : 0.0;
}
