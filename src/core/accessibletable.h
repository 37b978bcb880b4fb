#pragma once
// A widget that draws a table itself (a printed chart, columns of text) gives
// a screen reader the table it shows: column headers, rows and cells.
#include <QString>
#include <QStringList>

class QWidget;

namespace vel {

class AccessibleTableSource {
public:
    virtual ~AccessibleTableSource() = default;
    virtual QStringList accessibleHeaders() const = 0;
    virtual int accessibleRowCount() const = 0;
    virtual QString accessibleCell(int row, int column) const = 0;
};

// Lets the widget, which must also derive from AccessibleTableSource, be read
// as a table; call once from its constructor.
void exposeAsTable(QWidget *widget);

} // namespace vel
