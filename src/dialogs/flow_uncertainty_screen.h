// The FLOW UNCERTAINTY screen of the Calc menu: the flow-rate uncertainty
// budget of the calculated tag at its normal and maximum flow, as a table.
#pragma once

// Shows the screen until a key other than F1 is pressed (F1 shows its help
// and returns to it).  A tag that is not calculated gets ERROR #43 instead;
// a meter or standard that states no uncertainty of C and epsilon, or a tag
// outside the range in which its standard states them, gets a screen that
// says so in place of the table.
void show_flow_uncertainty();
