// The speaker tone and the interruptible pause.  Every
// wait goes through the backend, which shows the screen first.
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
