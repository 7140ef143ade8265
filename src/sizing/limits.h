// Application limits of the meters and their warnings.
#pragma once

// Compares the calculated record with the limits of the chosen meter and
// raises one warning for each limit not met.  Writes nothing.
void check_limits();
