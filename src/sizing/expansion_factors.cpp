#include "sizing/expansion_factors.h"

// Interim: the expansion factors land in the next commit.
double expansion_factor() { return 0.0; }
int size_critical_gas(int) { return 0; }
double permanent_pressure_loss() { return 0.0; }
