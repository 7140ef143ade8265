// Shows an input of the calculation record in the alert colour at its place
// on the main calculation screen, in its display unit and format, so the
// user sees which value the Calculate command is missing.
#pragma once

// Record fields the input check can point at.
enum class InputField {
    flow_max,
    flow_norm,
    dp_max,
    dp_norm,
    bore,
    mw_or_vapor,   // Mw of a gas, Pv of a liquid critical drop
    base_prop,     // Zb, Db, Gb, or the liquid density of wet vapour
    flow_prop,     // Zf, Df or Gf
    flow_pressure,
    flow_temp,
    viscosity,
    k_or_fp,
    quality_pct,
    pipe_id,
};

// Redraws the field where the main screen shows it for the current
// calculation type and flow equation; a field the screen does not show for
// them is not drawn.
void highlight_input(InputField field);
