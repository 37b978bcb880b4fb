#pragma once
// The help topics by context id: the function buttons of every keypad, the
// main-window controls and the Help menu.
#include <QString>
#include <vector>

namespace vel {

// The title of the topic behind an id; empty for an unknown id.
QString helpTopicTitle(int id);
// Every id with a topic, in ascending order.
std::vector<int> helpTopicIds();

} // namespace vel
