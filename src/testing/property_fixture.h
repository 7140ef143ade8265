// Test support: small properties databases written into the current
// directory (a ScratchDir), record k with its own number k.
#pragma once

#include <string>
#include <vector>

#include "fluids/property_record.h"

// Writes "property.dat" with one record per name: record k (from 1) has the
// number k, the name names[k - 1] and the formula "F<k>".
void write_property_file(const std::vector<std::string>& names);
// The same with whole records as given.
void write_property_file(const std::vector<PropertyRecord>& records);
// Names "FLUID 1" .. "FLUID <count>".
std::vector<std::string> numbered_names(int count);
