// The speaker tone, the interruptible pause and decimal rounding.  Every
// wait goes through the backend, which shows the screen first.
#include <cmath>

#include "platform/platform.h"
#include "screen/keyboard.h"

void tone(int frequency_hz, int duration_ms) {
    present_screen();
    backend().tone(frequency_hz, duration_ms);
}

void delay_ms(int ms) {
    present_screen();
    if (!backend().wait_for_key(ms)) return;
    while (backend().key_waiting()) backend().read_key(0);
}

// Values of 19999999 and more are returned unchanged, so are values whose
// scaled form does not fit a long integer (and NaN).
double round_to(double value, int decimals) {
    if (!(value < 19999999.0)) return value;
    double p = std::pow(10.0, decimals);
    double scaled = value * p + 0.5;
    if (!(std::fabs(scaled) < 9.0e18)) return value;
    return static_cast<double>(static_cast<long>(scaled)) / p;
}
