// A sample tag shared by tests and benchmarks (header only: the benchmarks
// link no test framework).
#pragma once

#include "record/calculation_record.h"

// Natural gas (GAS VOL-PVT-BASE, Mw 16.8, Zb 0.998, Zf 0.92) at 500 psig and
// 60 deg F in a 4-inch schedule 40 line (4.026 in.), concentric orifice with
// flange taps under ASME/ISO (Stolz); 500,000 and 400,000 scfh at 100 in. wc;
// sized for the bore.  Everything else stays as the record holds it.
inline void load_natural_gas_orifice(CalcRecord& r) {
    r.flow_equation = eq_gas_vol_pvt_base;
    r.calc_type = calc_bore;
    r.meter_type = meter_orifice;
    r.meter_style = 1;
    r.tap_style = 1;
    r.standard = 1;
    r.mw_or_vapor = 16.8;      // G = 0.58
    r.base_prop = 0.998;       // Zb
    r.flow_prop = 0.92;        // Zf
    r.flow_pressure = 514.7;   // psia
    r.flow_temp = 519.67;      // 60 deg F
    r.viscosity = 0.0108;      // cP
    r.k_or_fp = 1.3;
    r.flow_max = 5.0e5;        // scfh
    r.flow_norm = 4.0e5;
    r.dp_max = 100.0;          // in. wc
    r.pipe_id = 4.026;
}

// A calculated ISO 5167-2 plate: beta 0.6 with flange taps in a 6.065 in.
// (154.05 mm) pipe, ReD 1e5 at the normal flow 80 of a maximum 100, dPn 64
// and dPm 100 in. wc, a gas at 100 psia with k 1.4 and upstream taps: what
// the flow-rate uncertainty budget reads.
inline void load_iso_plate_results(CalcRecord& r) {
    r.meter_type = meter_orifice;
    r.meter_style = 1;
    r.tap_style = 1;
    r.standard = standard_iso_5167_2003;
    r.beta = 0.6;
    r.pipe_id = 6.065;
    r.reynolds = 1e5;
    r.flow_norm = 80.0;
    r.flow_max = 100.0;
    r.dp_norm = 64.0;
    r.dp_max = 100.0;
    r.flow_equation = eq_gas_vol_pvt_base;
    r.flow_pressure = 100.0;
    r.k_or_fp = 1.4;
    r.fluid_tap = 0;
}
