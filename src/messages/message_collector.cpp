/*
 * Keeps the living collectors as a stack headed by g_active: each one remembers its predecessor
 * and restores it on destruction, so they must end in reverse order of creation.
 */
#include "messages/message_collector.h"

namespace {
MessageCollector* g_active = nullptr;
}  // namespace

std::string CollectedMessage::text() const {
    std::string out;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        if (!out.empty()) out.push_back(' ');
        out += line;
    }
    return out;
}

MessageCollector::MessageCollector() : outer_(g_active) { g_active = this; }

MessageCollector::~MessageCollector() { g_active = outer_; }

MessageCollector* active_message_collector() { return g_active; }
