#include "sizing/discharge_coefficients.h"

// Interim: the correlations land in the next commit.
double discharge_coefficient(int) { return 0.0; }
double buckingham_coefficient() { return 0.0; }
double reader_harris_coefficient() { return 0.0; }
