// Start-up, main loop and shutdown (interim: start-up comes with the shell).
#include "record/calc_record.h"
#include "config/settings.h"

int quorvel_main() {
    settings_defaults();
    record_new_defaults();
    return 0;
}
