/*
 * Returns the shared calculation record, the context and the message list to a known start before
 * each test, and counts or lists raised messages by family.
 */
#include "testing/engine_fixture.h"

void EngineTest::SetUp() {
    apply_new_defaults(calc_record);
    context = CalcContext{"J. ENGINEER", 0};
    messages.clear();
}

int EngineTest::raised_count(MessageFamily family, int number) const {
    int n = 0;
    for (const CalcMessage& m : messages) n += m.family == family && m.number == number;
    return n;
}

std::vector<int> EngineTest::numbers(MessageFamily family) const {
    std::vector<int> out;
    for (const CalcMessage& m : messages)
        if (m.family == family) out.push_back(m.number);
    return out;
}
