// The steam context: working storage of the IFC-67 steam and water library.
//
// One context lives for one visit of the fluid data menu: steam_init when the
// menu opens, steam_release when it closes.  It keeps the last result of each
// routine, dPsat/dT of the last saturation pressure, and the first range
// error met since the last steam_init or steam_clear_error.
//
// Range errors do not end the program.  The routine that finds an input
// outside its range records the report (routine name text, parameters, state
// letter) in the context and returns NaN; every later routine called on a
// failed context returns NaN at once, so a composite calculation falls through
// to its caller, which tests steam_failed and shows the report.  A result that
// is not finite is recorded as an error of the routine that produced it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct SteamError {
    std::string_view routine;  // e.g. "VPT3 (PIN,TIN)"; empty when no error
    double param1 = 0.0;
    double param2 = 0.0;
    char state = 0;
};

struct SteamContext {
    // Last results.
    double temperature = 0.0;   // deg F
    double pressure = 0.0;      // psia
    double volume = 0.0;        // ft3/lbm
    double enthalpy = 0.0;      // Btu/lbm
    double entropy = 0.0;       // Btu/(lbm R)
    double viscosity = 0.0;     // cP
    double isentropic_k = 0.0;
    double sat_press = 0.0;     // psia, last sat_pressure
    double dpsat_dt = 0.0;      // psi/deg F at sat_press
    double dp_dv = 0.0;         // psi/(ft3/lbm), of the last COMT3
    // The last TPH: inputs and result, so the same search is not run twice.
    double tph_p = -1.0, tph_h = 0.0, tph_t = 0.0;
    // The same for the last sat_temperature, and for the last sub-region 2
    // evaluation (reduced beta and theta, and its chi, eps and sigma, which
    // give VPT2, HPT2 and SPT2 of one point at once): the composite
    // calculations ask for the saturated vapour at one (T, p) many times.
    double sat_t_p = -1.0, sat_t_t = 0.0;
    double region2_beta = -1.0, region2_theta = 0.0;
    double region2_chi = 0.0, region2_eps = 0.0, region2_sigma = 0.0;
    // Reduced variables of the last sub-region evaluation.
    double theta = 0.0;
    double beta = 0.0;
    double chi = 0.0;
    // Steps taken by the last iterations (for tests and tuning).
    int sat_temperature_steps = 0;
    int vpt3_steps = 0;
    // First range error since steam_init / steam_clear_error.
    bool failed = false;
    SteamError error;
};

void steam_init(SteamContext& ctx);
void steam_release(SteamContext& ctx);

inline bool steam_failed(const SteamContext& ctx) { return ctx.failed; }
void steam_clear_error(SteamContext& ctx);

// Records a range error (only the first one counts) and returns NaN.
double steam_fail(SteamContext& ctx, std::string_view routine, double param1, double param2,
                  char state = 0);

// The report of an error, one text per line:
//   "ERROR OCCURRED WHILE CALLING FUNCTION <routine>"
//   "\tWITH PARAMETER 1    = <param1>"
//   "\tWITH PARAMETER 2    = <param2>"   (only when param2 > 0)
//   "\tWITH STATE VARIABLE = <state>"    (only when state is not NUL or blank)
// Numbers are in the default stream format (6 significant digits, %g style).
std::vector<std::string> steam_error_lines(const SteamError& error);
