// The one key reader of the program.
#include "platform/platform.h"
#include "screen/keyboard.h"

int get_key() {
    present_screen();
    int key = key_none;
    while (key == key_none) key = backend().read_key(-1);
    return key;
}
