// The UNCERTAINTY OF INPUTS form of the Calc menu: the user's standard
// uncertainties of the bore, the pipe I.D., the differential and the flowing
// density that the flow-rate uncertainty budget takes (kept in quorvel.opt).
#pragma once

// Edits the four figures; Enter moves to the next field and leaves after the
// last one, Up and Down move between them, F1 shows the flow uncertainty's
// help, Esc leaves (as in the datasheet form, the figures already entered
// are kept and the one being typed is dropped).  Changed figures are
// written to quorvel.opt on leaving (a file error is shown, and the figures
// stay in memory for this run).
void uncertainty_inputs_dialog();
