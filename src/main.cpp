// quorvel: sizing of differential-pressure flow meters.
#include <cstdio>
#include <exception>

#include "platform/terminal.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    try {
        return quorvel_main(argc, argv);
    } catch (const std::exception& e) {
        // A fatal error: the terminal first, then the reason on it.
        terminal_backend_shutdown();
        std::fprintf(stderr, "quorvel: %s\n", e.what());
        return 1;
    }
}
