// Flashing and cavitation of a liquid in the meter: where the pressure at the
// meter at the maximum differential falls below the liquid's vapour pressure,
// part of the liquid turns to vapour (and collapses again where the pressure
// recovers), and the meter equation of a liquid no longer holds.
#pragma once

#include <optional>

#include "record/calculation_record.h"
#include "sizing/calc_messages.h"

// The pressure at the meter at the maximum differential, psia: the flowing
// pressure less dPm when the flowing pressure is taken at the upstream tap,
// the flowing pressure itself when it is taken at the downstream one.
double downstream_pressure(const CalcRecord& r);

// WARNING #29 with the vapour pressure and that pressure (psia) for a liquid
// whose vapour pressure is known and above it; nothing otherwise.  The
// vapour pressure is known where a liquid equation holds it in mw_or_vapor:
// a database liquid's and compressed water's at the flowing temperature, or
// one entered for a critical drop.  A critical drop is sized at the flashing
// differential by design, and with the saturated-liquid correction the
// field holds the vapour density: neither is checked.
std::optional<CalcMessage> flashing_warning(const CalcRecord& r);
