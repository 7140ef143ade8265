/*
 * Records raised messages in one program-wide list while logging is enabled.
 */
#include "messages/messages.h"

namespace {
bool g_enabled = false;
std::vector<RaisedMessage> g_log;
}  // namespace

void message_log_enable(bool on) {
    g_enabled = on;
    // Emptied on switching off as well, so the log must be read before it is disabled.
    g_log.clear();
}

const std::vector<RaisedMessage>& message_log() { return g_log; }

void message_log_clear() { g_log.clear(); }

void message_log_record(MessageFamily family, int number, std::vector<double> values, std::string text) {
    if (g_enabled) g_log.push_back({family, number, std::move(values), std::move(text)});
}
