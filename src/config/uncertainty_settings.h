// The user's uncertainties of the measured inputs of a flow-rate uncertainty
// budget, kept in quorvel.opt (they have no room in the settings image).
//
// Each is a relative standard uncertainty (k = 1) in percent.  The bore, the
// pipe I.D. and the flowing density are percent of their values; the
// differential is percent of the transmitter's span, taken as the maximum
// differential dPm, the way d/p transmitters state their accuracy, so its
// share grows as the flow falls below the maximum.
#pragma once

struct UncertaintySettings {
    double bore_pct;
    double pipe_pct;
    double dp_span_pct;
    double density_pct;

    bool operator==(const UncertaintySettings&) const = default;
};

// A bore measured to 0.05 %, a pipe I.D. to 0.2 %, a transmitter good to
// 0.25 % of span and a flowing density known to 0.1 %.
inline constexpr UncertaintySettings default_uncertainty_settings = {0.05, 0.2, 0.25, 0.1};

// The largest figure the settings take, percent.
inline constexpr double largest_uncertainty_pct = 99.999;

// The settings as held in quorvel.opt; a key that is missing or holds no
// number from 0 to largest_uncertainty_pct gives its default.
UncertaintySettings uncertainty_settings();
// Sets the four keys in memory and writes quorvel.opt; 0, or the errno of
// the failure (memory keeps the new values).
int save_uncertainty_settings(const UncertaintySettings& s);
