#include "sizing/limits.h"

// Interim: the limit tables land in the next commit.
void check_limits() {}
