// Collecting numbered messages instead of showing them: while a
// MessageCollector lives, every WARNING, ERROR and DOS ERROR is kept with its
// full text and nothing is drawn, sounded or waited for.  The batch
// calculation of a project and the command line use it to report what each
// tag raised.  SYSTEM ERRORs still ask, as they need an answer.
#pragma once

#include <string>
#include <vector>

#include "messages/messages.h"

// A collected message: its title and its lines as shown (message_text).
using CollectedMessage = MessageText;

class MessageCollector {
public:
    MessageCollector();
    ~MessageCollector();
    MessageCollector(const MessageCollector&) = delete;
    MessageCollector& operator=(const MessageCollector&) = delete;

    const std::vector<CollectedMessage>& messages() const { return messages_; }
    void clear() { messages_.clear(); }
    void add(CollectedMessage m) { messages_.push_back(std::move(m)); }

private:
    MessageCollector* outer_;
    std::vector<CollectedMessage> messages_;
};

// The collector in force, or nullptr when messages are shown.
MessageCollector* active_message_collector();
