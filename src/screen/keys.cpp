// The one key reader of the program.
#include "platform/platform.h"
#include "screen/keyboard.h"

int get_key() {
    present_screen();
    return backend().read_key(-1);
}
