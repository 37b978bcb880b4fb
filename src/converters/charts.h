#pragma once
// The workshop charts: each a small data file (resources/charts) drawn as a
// printed reference card.
#include "core/accessibletable.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

class QPushButton;

namespace vel {

class DialogHost;

struct ChartData {
    QString caption;  // the window's caption
    QString title;    // printed at the top of the card
    QString subtitle;
    QString note;     // printed under the table
    QStringList headers; // "|" breaks a header over two lines
    std::vector<bool> drill; // the column names a drill: its size follows it
    std::vector<QStringList> rows;
    int split = 1; // side-by-side blocks of rows
};

// Reads a chart file's text; nothing when it has no columns or a row does
// not fit them.
std::optional<ChartData> parseChart(const QString &text);
// A chart of the program's own: "nails", "woodscrews", "asp", "steelwire",
// "unf" or "unc".
std::optional<ChartData> loadChart(const QString &name);

// The cells of a row as printed: a drill column gives its name and then its
// decimal size.
QStringList printedCells(const ChartData &chart, const QStringList &row);
QStringList printedHeaders(const ChartData &chart);

// The printed card, drawn at any resolution.
class ChartCard : public QWidget, public AccessibleTableSource {
public:
    explicit ChartCard(ChartData chart, QWidget *parent = nullptr);
    QSize sizeHint() const override;

    // Read by a screen reader as the table it draws.
    QStringList accessibleHeaders() const override;
    int accessibleRowCount() const override { return int(chart_.rows.size()); }
    QString accessibleCell(int row, int column) const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    struct Layout;
    Layout measure() const;
    ChartData chart_;
};

class frmChart : public QDialog {
public:
    frmChart(DialogHost &h, const char *formName, const QString &chartName, QWidget *parent = nullptr);
    void Form_Load();
    ChartCard *card = nullptr;
    QPushButton *cmdCancel = nullptr;

private:
    DialogHost &h_;
};

} // namespace vel
