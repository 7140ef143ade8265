// Sizing a meter from a program of one's own: the natural-gas orifice of the
// README through the calculation library, without the screen.
//
// A record holds every input in the program's internal units (psia, deg R,
// inches, inches of water, scfh for a gas volume at base conditions, cP);
// calculate() solves it for its calc_type and hands back how it ended and
// the messages it raised, as numbers.  The catalogue's texts come from
// message_text() in the user's units, here the default (English) settings.
#include <cstdio>

#include "config/settings.h"
#include "messages/messages.h"
#include "record/calculation_record.h"
#include "sizing/calculate.h"

int main() {
    settings_defaults();  // the unit tables the message texts are shown in

    CalcRecord tag{};
    apply_new_defaults(tag);  // base conditions 14.69595 psia, 60 deg F; reference 68 deg F
    tag.flow_equation = eq_gas_vol_pvt_base;
    tag.calc_type = calc_bore;
    tag.mw_or_vapor = 17.4;          // molecular weight
    tag.base_prop = 0.998;           // Zb
    tag.flow_prop = 0.95;            // Zf
    tag.flow_pressure = 500.0 + 14.696;  // 500 psig
    tag.flow_temp = 60.0 + 459.67;   // 60 deg F
    tag.viscosity = 0.011;           // cP
    tag.k_or_fp = 1.3;
    tag.meter_type = meter_orifice;
    tag.meter_style = orifice_concentric;
    tag.tap_style = 1;               // flange taps
    tag.standard = standard_stolz;   // ASME MFC-3M (1989) / ISO 5167
    tag.meter_mat = 2;               // 300 series stainless steel
    tag.pipe_mat = 1;                // carbon steel
    tag.nominal_pipe_dia = 6.0;
    tag.pipe_id = 6.065;             // 6 in. schedule 40
    tag.flow_max = 1000000.0;        // scfh
    tag.flow_norm = 800000.0;
    tag.dp_max = 100.0;              // in. WC

    const CalcOutcome outcome = calculate(tag, CalcContext{"EXAMPLE"});
    for (const CalcMessage& m : outcome.messages) {
        const MessageText text = message_text(m);
        std::printf("%s: %s\n", text.title.c_str(), text.text().c_str());
    }
    if (!outcome.solved()) {
        std::printf("not solved\n");
        return 1;
    }
    std::printf("Bore            %9.4f in.\n", tag.bore);
    std::printf("Beta            %9.5f\n", tag.beta);
    std::printf("Disch Coef, C   %9.6f\n", tag.disch_coef);
    std::printf("Expan Fact, Y1  %9.6f\n", tag.exp_factor);
    std::printf("Pipe Rd         %9.0f\n", tag.reynolds);
    std::printf("dPn             %9.4f in. WC\n", tag.dp_norm);
    return 0;
}
