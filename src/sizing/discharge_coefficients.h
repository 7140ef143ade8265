// Discharge coefficients of the meters whose coefficient is computed.
#pragma once

#include "record/calculation_record.h"
#include "sizing/calc_messages.h"

// C of the meter from the record (meter_type, meter_style, tap_style,
// standard, beta, pipe_id, fad, fapd, reynolds).  A combination without an
// equation gives 0.  The honed meter run raises ERROR #2 into `messages`
// when its pipe lies outside 1/2 to 1-1/2 inch.
double discharge_coefficient(CalcRecord& r, CalcMessages& messages);

// Concentric orifice after API 2530/AGA 3 (1985): returns C and stores K0 in
// k0_or_quad_r, Ep in ep_or_ftp and K in k_flow (nothing stored for a tap
// style without an equation, which gives 0).
double buckingham_coefficient(CalcRecord& r);

// Concentric orifice after API 2530/AGA 3 (1992), Reader-Harris/Gallagher:
// flange taps (tap_style 1) with their tap terms at L1 = L2 = 1 in. / D,
// any other tap style as corner taps (L1 = L2 = 0, no tap terms); both keep
// the Reynolds-number terms.  b = beta and D = pipe_id as they stand.
double reader_harris_coefficient(const CalcRecord& r);

// Concentric orifice after ISO 5167-2:2003, Reader-Harris/Gallagher, for
// flange (tap_style 1), corner (2) and D and D/2 taps (3), with its term for
// pipes below 71.12 mm; 0 for another tap style.  b = beta (the beta of the
// solvers' passes, at flowing temperature) and D = pipe_id x fapd.
double iso_5167_coefficient(const CalcRecord& r);
