/*
 * Builds a document as a flat list of items (font, bold, column, text, line break) and paints it
 * in two passes. The first pass measures each text run with the device's own font metrics, groups
 * runs into lines and tracks the widest line. The second pass opens a painter, shrinks everything
 * uniformly when that width exceeds the device's, and draws line by line. A new page starts when
 * the next line would run past the bottom.
 */
#include "platform/printing.h"

#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace vel {

// Bold is always pushed after Font, since building a new QFont from the face alone resets it to
// normal weight.
void PrintDocument::font(const QString &face, int points, bool bold)
{
    items.push_back({Item::Font, face, points});
    items.push_back({Item::Bold, {}, bold ? 1 : 0});
}

void PrintDocument::bold(bool on) { items.push_back({Item::Bold, {}, on ? 1 : 0}); }
void PrintDocument::column(int c) { items.push_back({Item::Column, {}, c}); }
void PrintDocument::text(const QString &t) { items.push_back({Item::Text, t, 0}); }
void PrintDocument::lineBreak() { items.push_back({Item::LineBreak, {}, 0}); }

QString noPrinterText()
{
    return QStringLiteral("There is no printer installed on this computer.");
}

void preparePage(QPagedPaintDevice &device)
{
    device.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

namespace {

struct Run {
    double x;
    QFont font;
    QString text;
};

struct Line {
    double height = 0;
    double ascent = 0;
    std::vector<Run> runs;
};

} // namespace

bool paintDocument(const PrintDocument &document, QPagedPaintDevice &device, QString *error)
{
    // Measured in the device's own units, with the fonts as the device draws them.
    QFont font;
    QFontMetricsF fm(font, &device);
    std::vector<Line> lines;
    Line line;
    double x = 0;
    // Starting at 1 keeps the scale division below from dividing by zero when nothing was printed.
    double widest = 1;
    // A line with no runs still takes the current font's spacing, so blank lines keep their
    // height.
    auto endLine = [&] {
        line.height = std::max(line.height, fm.lineSpacing());
        line.ascent = std::max(line.ascent, fm.ascent());
        lines.push_back(std::move(line));
        line = Line{};
        x = 0;
    };
    for (const PrintDocument::Item &item : document.items) {
        switch (item.kind) {
        case PrintDocument::Item::Font:
            font = QFont(item.text);
            font.setStyleHint(item.text.compare(QLatin1String("Terminal"), Qt::CaseInsensitive) == 0 ? QFont::TypeWriter
                                                                                                   : QFont::AnyStyle);
            font.setPointSize(item.value);
            fm = QFontMetricsF(font, &device);
            break;
        case PrintDocument::Item::Bold:
            font.setBold(item.value != 0);
            fm = QFontMetricsF(font, &device);
            break;
        // Columns count from 1: column 10 with an average character width of 7 units places text
        // at x = 63.
        case PrintDocument::Item::Column:
            // Text that already reaches past the column goes on where it
            // ended, on the same line.
            x = std::max(x, (item.value - 1) * fm.averageCharWidth());
            break;
        case PrintDocument::Item::Text: {
            line.height = std::max(line.height, fm.lineSpacing());
            line.ascent = std::max(line.ascent, fm.ascent());
            line.runs.push_back({x, font, item.text});
            // A following Text item with no Column between starts right where this one ended.
            x += fm.horizontalAdvance(item.text);
            widest = std::max(widest, x);
            break;
        }
        case PrintDocument::Item::LineBreak: endLine(); break;
        }
    }
    // Text after the last line break still becomes a final line.
    if (!line.runs.empty())
        endLine();

    QPainter painter;
    if (!painter.begin(&device)) {
        *error = QStringLiteral("The printer could not be started.");
        return false;
    }
    // With a widest line of 2000 units on a 1000-unit-wide device, the scale is 0.5 and pageHeight
    // doubles, so page breaks are tested in unscaled units.
    const double scale = std::min(1.0, double(device.width()) / widest);
    painter.scale(scale, scale);
    const double pageHeight = device.height() / scale;
    double y = 0;
    for (const Line &l : lines) {
        // The y > 0 test puts a line taller than a page on the current page instead of starting
        // blank pages.
        if (y > 0 && y + l.height > pageHeight) {
            if (!device.newPage()) {
                *error = QStringLiteral("The printer refused a new page.");
                painter.end();
                return false;
            }
            y = 0;
        }
        for (const Run &r : l.runs) {
            painter.setFont(r.font);
            // drawText places text on its baseline, so every run sits on the line's largest
            // ascent.
            painter.drawText(QPointF(r.x, y + l.ascent), r.text);
        }
        y += l.height;
    }
    if (!painter.end()) {
        *error = QStringLiteral("The page could not be sent to the printer.");
        return false;
    }
    return true;
}

} // namespace vel
