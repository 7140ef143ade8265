/*
 * Replays queued keys on a virtual clock: a timed wait that finds none adds its whole timeout
 * without sleeping.
 */
#include "platform/headless.h"

#include "platform/keys.h"

int HeadlessBackend::read_key(int timeout_ms) {
    // A timed read uses up one marker and returns; a negative timeout skips the whole run of them.
    while (!keys_.empty() && keys_.front() == pause) {
        keys_.pop_front();
        if (timeout_ms >= 0) {
            clock_ += static_cast<uint64_t>(timeout_ms);
            return key_none;
        }
    }
    if (keys_.empty()) {
        if (timeout_ms >= 0) {
            clock_ += static_cast<uint64_t>(timeout_ms);
            return key_none;
        }
        throw HeadlessKeysExhausted();
    }
    int k = keys_.front();
    keys_.pop_front();
    return k;
}

bool HeadlessBackend::wait_for_key(int ms) {
    // The key stays queued for read_key, and the clock does not move.
    if (key_waiting()) return true;
    if (!keys_.empty()) keys_.pop_front();  // the pause marker: nothing typed meanwhile
    clock_ += static_cast<uint64_t>(ms);
    return false;
}
