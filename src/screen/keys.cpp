// The one key reader of the program.
#include "platform/platform.h"
#include "screen/keyboard.h"

namespace {
int g_last_key = key_none;
}  // namespace

int get_key() {
    present_screen();
    int key = key_none;
    while (key == key_none) key = backend().read_key(-1);
    g_last_key = key;
    return key;
}

int last_key() { return g_last_key; }
