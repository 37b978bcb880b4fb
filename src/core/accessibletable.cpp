/*
 * Lets a widget that paints its own table be read by screen readers as a Qt accessible table, with
 * cell text supplied by the widget's AccessibleTableSource methods. exposeAsTable installs a
 * factory once and marks the widget with a property. After that, the factory builds a Table only
 * for widgets that are marked and are sources. Table numbers its children header row first, then
 * the data rows. It creates each TableCell on first request, registers it with QAccessible, and
 * caches its id by row and column.
 */
#include "core/accessibletable.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace vel {

namespace {

// Dynamic property that marks a widget for tableFactory; exposeAsTable sets it.
constexpr const char *kTableProperty = "velAccessibleTable";

// A widget that does not also derive from AccessibleTableSource gives null, and the table then
// reports no rows, no columns and no cell text.
AccessibleTableSource *sourceOf(QWidget *w) { return w ? dynamic_cast<AccessibleTableSource *>(w) : nullptr; }

// A header or data cell with no QObject and no children; it reads its text from the widget on each
// request.
class TableCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // row -1 is the header row.
    TableCell(QWidget *table, int row, int column) : table_(table), row_(row), column_(column) {}

    bool isValid() const override { return !table_.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(table_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        const AccessibleTableSource *s = sourceOf(table_.data());
        if (t != QAccessible::Name || !s)
            return {};
        // Only the Name text is supplied. Header cells read the header list, where value() yields
        // an empty string for a column past its end.
        if (row_ < 0)
            return s->accessibleHeaders().value(column_);
        return s->accessibleCell(row_, column_);
    }
    void setText(QAccessible::Text, const QString &) override {}
    // Every cell reports the whole widget's screen rectangle, since the widget exposes no geometry
    // for single cells.
    QRect rect() const override
    {
        if (table_.isNull())
            return {};
        return QRect(table_->mapToGlobal(QPoint(0, 0)), table_->size());
    }
    QAccessible::Role role() const override { return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = table_.isNull() || !table_->isVisible();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    QPointer<QWidget> table_;
    int row_, column_;
};

class Table : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit Table(QWidget *w) : QAccessibleWidget(w, QAccessible::Table) {}
    ~Table() override
    {
        for (QAccessible::Id id : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(id);
    }

    AccessibleTableSource *source() const { return sourceOf(widget()); }

    // Children: the header cells, then the rows' cells.
    int childCount() const override { return (rowCount() + 1) * columnCount(); }
    QAccessibleInterface *child(int index) const override
    {
        const int columns = columnCount();
        if (index < 0 || columns == 0 || index >= childCount())
            return nullptr;
        // With 3 columns, indexes 0 to 2 are the headers (row -1), and index 4 is row 0, column 1:
        // 4/3-1 = 0 and 4%3 = 1.
        return cell(index / columns - 1, index % columns);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const QAccessibleTableCellInterface *c =
            child ? const_cast<QAccessibleInterface *>(child)->tableCellInterface() : nullptr;
        // A cell of another table is refused, since its row and column would map to a wrong index
        // here.
        if (!c || child->parent() != this)
            return -1;
        // Inverse of child(): row 0, column 1 with 3 columns gives (0+1)*3+1 = 4.
        return (c->rowIndex() + 1) * columnCount() + c->columnIndex();
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessibleInterface *cell(int row, int column) const
    {
        // Row -1 maps to 0, so header column 2 has key 2 and row 0, column 2 has key 4098; keys
        // stay distinct only below 4096 columns.
        const int key = (row + 1) * 4096 + column;
        auto it = cells_.constFind(key);
        if (it != cells_.constEnd())
            return QAccessible::accessibleInterface(*it);
        auto *c = new TableCell(widget(), row, column);
        // The registered id is cached so each row and column always gives the same object; the
        // destructor deletes these interfaces by id.
        cells_.insert(key, QAccessible::registerAccessibleInterface(c));
        return c;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        return cell(row, column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        return source() ? source()->accessibleHeaders().value(column) : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    // The header list sets the column count, so the source needs a header for every column it
    // fills.
    int columnCount() const override { return source() ? int(source()->accessibleHeaders().size()) : 0; }
    int rowCount() const override { return source() ? source()->accessibleRowCount() : 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    mutable QHash<int, QAccessible::Id> cells_;
};

QList<QAccessibleInterface *> TableCell::columnHeaderCells() const
{
    // If the parent interface is not a Table, no header cell is reported.
    auto *t = dynamic_cast<Table *>(parent());
    if (row_ < 0 || !t)
        return {};
    return {t->cell(-1, column_)};
}

// Returning null leaves unmarked widgets, and marked ones that are not sources, to other factories
// and Qt's defaults.
QAccessibleInterface *tableFactory(const QString &, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    if (w && w->property(kTableProperty).toBool() && sourceOf(w))
        return new Table(w);
    return nullptr;
}

} // namespace

void exposeAsTable(QWidget *widget)
{
    // The static's initialiser runs once, so the factory is installed on the first call only,
    // whatever the widget.
    static const bool installed = [] {
        QAccessible::installFactory(tableFactory);
        return true;
    }();
    (void)installed;
    widget->setProperty(kTableProperty, true);
    // An interface made before (when a name was set first) gives way to the table.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget);
    // An interface that already has the table interface stays, so calling this again keeps the
    // existing Table.
    if (made && !made->tableInterface())
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace vel
