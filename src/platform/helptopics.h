#pragma once
// The help book's one table: every context id, the title it shows in the
// contents and the topics its page holds (one section each).
#include <QString>
#include <vector>

namespace vel {

struct HelpSection {
    const char *anchor; // the section's anchor on the page
    const char *title;
};

struct HelpEntry {
    int id;
    const char *title; // whole, as the contents list shows it
    std::vector<HelpSection> sections;
};

// Every id with its topics, in ascending order.
const std::vector<HelpEntry> &helpEntries();
// The entry of an id; nullptr for an unknown id.
const HelpEntry *helpEntry(int id);
// The title of the topic behind an id; empty for an unknown id.
QString helpTopicTitle(int id);
// Every id with a topic, in ascending order.
std::vector<int> helpTopicIds();
// The page resource of an id, whether or not it is written yet.
QString helpPagePath(int id);

} // namespace vel
