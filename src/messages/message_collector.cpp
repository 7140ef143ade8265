/*
 * Collectors nest: each saves the one in force before it and restores it when destroyed.
 */
#include "messages/message_collector.h"

namespace {
MessageCollector* g_active = nullptr;
}  // namespace

MessageCollector::MessageCollector() : outer_(g_active) { g_active = this; }

MessageCollector::~MessageCollector() { g_active = outer_; }

MessageCollector* active_message_collector() { return g_active; }
