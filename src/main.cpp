// quorvel: sizing of differential-pressure flow meters.
#include <cstdio>
#include <exception>

#include "platform/platform.h"
#include "platform/terminal.h"

int quorvel_main();

int main() {
    const char* why = nullptr;
    Backend* terminal = terminal_backend_start(&why);
    if (terminal == nullptr) {
        std::fprintf(stderr, "quorvel: %s\n", why != nullptr ? why : "no terminal");
        return 1;
    }
    set_backend(terminal);
    int status = 0;
    try {
        status = quorvel_main();
    } catch (const std::exception& e) {
        terminal_backend_shutdown();
        std::fprintf(stderr, "quorvel: %s\n", e.what());
        return 1;
    }
    terminal_backend_shutdown();
    return status;
}
