/*
 * Hands the computed volume back unchanged, whether or not the warning was shown.
 */
#include "dialogs/property_messages.h"

#include "messages/messages.h"

namespace {
constexpr int warning_liquid_density_range = 25;
}

double report_liquid_volume(const LiquidVolume& result) {
    if (result.outside_range) show_warning(warning_liquid_density_range);
    return result.volume;
}
