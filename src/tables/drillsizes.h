#pragma once
// Drill sizes by name, as the workshop charts name them: "#29" (number
// drill), "F" (letter drill) or a fraction of an inch ("5/16", "1-5/32").
#include <QString>

namespace vel {

// The diameter in inches, or 0 for a name that is no drill.
double drillSize(const QString &name);

} // namespace vel
