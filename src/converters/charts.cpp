// The workshop charts, drawn from their data files.
#include "converters/charts.h"
#include "converters/converters.h"

#include "core/dialoghost.h"
#include "core/placement.h"
#include "core/varpub.h"
#include "platform/platform.h"
#include "tables/drillsizes.h"

#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

// Q_INIT_RESOURCE cannot be used inside a namespace, so the compiled-in chart files are registered
// from this file-level function, which loadChart calls before each open.
static void initChartFiles() { Q_INIT_RESOURCE(resources); }

namespace vel {

// Lines are tab-separated: the first field is the key and the rest are the value, each trimmed, so
// a trailing carriage return does not matter. Unknown keys are ignored. A "columns" line must come
// before any "row" line, because a row is checked against the headers seen so far.
std::optional<ChartData> parseChart(const QString &text)
{
    ChartData c;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString l = line.trimmed();
        if (l.isEmpty() || l.startsWith(QLatin1Char('#')))
            continue;
        QStringList f = line.split(QLatin1Char('\t'));
        for (QString &s : f)
            s = s.trimmed();
        const QString key = f.takeFirst();
        const QString value = f.join(QLatin1Char(' '));
        // For the text keys, any further fields are joined with single spaces, so
        // "title\tWood\tScrews" gives "Wood Screws".
        if (key == QLatin1String("caption"))
            c.caption = value;
        else if (key == QLatin1String("title"))
            c.title = value;
        else if (key == QLatin1String("subtitle"))
            c.subtitle = value;
        else if (key == QLatin1String("note"))
            c.note = value;
        else if (key == QLatin1String("split"))
            c.split = std::max(1, value.toInt());
        else if (key == QLatin1String("columns")) {
            for (QString h : f) {
                // A trailing "*" marks a drill-size column. The flag is kept in drill at the same
                // index as the header, so the two lists always stay the same length.
                const bool drill = h.endsWith(QLatin1Char('*'));
                if (drill)
                    h.chop(1);
                c.headers << h;
                c.drill.push_back(drill);
            }
        } else if (key == QLatin1String("row")) {
            // One row with the wrong number of fields rejects the whole chart rather than just
            // that row. This keeps every row exactly as wide as headers and drill.
            if (f.size() != c.headers.size())
                return std::nullopt;
            c.rows.push_back(f);
        }
    }
    // Without a "columns" line there is nothing to draw, so the chart counts as not loaded.
    if (c.headers.isEmpty())
        return std::nullopt;
    return c;
}

std::optional<ChartData> loadChart(const QString &name)
{
    initChartFiles();
    // A chart name maps to a resource path, for example "nails" becomes ":/charts/nails.txt". A
    // missing file yields nullopt, and the file's text is read as UTF-8.
    QFile file(QStringLiteral(":/charts/") + name + QStringLiteral(".txt"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parseChart(QString::fromUtf8(file.readAll()));
}

namespace {

// A drill's size as the charts print it: four decimals, no leading zero.
QString inches(double d)
{
    // For example, 0.25 becomes "0.2500" and then ".2500". Sizes of 1 or more, and negative sizes,
    // keep their leading digits.
    QString s = QString::number(d, 'f', 4);
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    return s;
}

} // namespace

// Each drill column is followed by an extra "Decimal|(in)" column, so the printed column count is
// the number of headers plus the number of drill columns. A "|" marks where a header breaks onto a
// second line.
QStringList printedHeaders(const ChartData &chart)
{
    QStringList out;
    for (int i = 0; i < chart.headers.size(); ++i) {
        out << chart.headers[i];
        if (chart.drill[size_t(i)])
            out << QStringLiteral("Decimal|(in)");
    }
    return out;
}

// Produces cells that line up with printedHeaders. A drill cell whose drillSize is not positive
// gets an empty decimal cell, so the row keeps its width.
QStringList printedCells(const ChartData &chart, const QStringList &row)
{
    QStringList out;
    for (int i = 0; i < row.size(); ++i) {
        out << row[i];
        if (chart.drill[size_t(i)]) {
            const double d = drillSize(row[i]);
            out << (d > 0 ? inches(d) : QString());
        }
    }
    return out;
}

// ---- The card ----

namespace {

// The card's palette: paper background, ink for text and frames, the header band, the tint for
// alternate rows, and the column rules.
const QColor kPaper(252, 249, 240);
const QColor kInk(28, 32, 44);
const QColor kBand(38, 58, 92);
const QColor kTint(232, 238, 246);
const QColor kRule(170, 176, 188);

QFont cardFont(const char *family, double points, bool bold = false, bool italic = false)
{
    QFont f{QString::fromLatin1(family)};
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont titleFont() { return cardFont("Times New Roman", 14, true); }
QFont subtitleFont() { return cardFont("Times New Roman", 9.5, false, true); }
QFont headFont() { return cardFont("Arial", 8, true); }
QFont cellFont() { return cardFont("Arial", 9); }
QFont noteFont() { return cardFont("Arial", 7.5, false, true); }

// kMargin is the outer margin around the title and table, on all four sides.
constexpr int kMargin = 14;
constexpr int kPad = 8;     // inside a cell, left and right
constexpr int kGap = 12;    // between split blocks

} // namespace

// Geometry computed from fonts and chart text. sizeHint and paintEvent each recompute it, so the
// card always matches its current chart.
struct ChartCard::Layout {
    std::vector<int> widths; // one block's columns
    int rowHeight = 0;
    int headHeight = 0;
    int titleHeight = 0;
    int subtitleHeight = 0;
    int noteHeight = 0;
    int rowsPerBlock = 0;
    int blockWidth = 0;
    QSize size;
};

ChartCard::ChartCard(ChartData chart, QWidget *parent) : QWidget(parent), chart_(std::move(chart))
{
    // An untitled chart falls back to its caption for the accessible name. The fixed size policy
    // keeps the card at its measured size.
    setAccessibleName(chart_.title.isEmpty() ? chart_.caption : chart_.title);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    exposeAsTable(this);
}

QStringList ChartCard::accessibleHeaders() const
{
    QStringList heads = printedHeaders(chart_);
    // Readers get "Decimal (in)" instead of the "|" used as a drawing line break.
    for (QString &h : heads)
        h.replace(QLatin1Char('|'), QLatin1Char(' '));
    return heads;
}

QString ChartCard::accessibleCell(int row, int column) const
{
    if (row < 0 || row >= int(chart_.rows.size()))
        return {};
    // An out-of-range column also gives an empty string, because QStringList::value returns a
    // default value.
    return printedCells(chart_, chart_.rows[size_t(row)]).value(column);
}

ChartCard::Layout ChartCard::measure() const
{
    Layout l;
    const QStringList heads = printedHeaders(chart_);
    const QFontMetrics head(headFont()), cell(cellFont()), title(titleFont()), sub(subtitleFont()),
        note(noteFont());
    l.widths.assign(size_t(heads.size()), 0);
    // A header's width is its widest line, so "Decimal|(in)" is measured as two separate lines.
    for (int i = 0; i < heads.size(); ++i)
        for (const QString &part : heads[i].split(QLatin1Char('|')))
            l.widths[size_t(i)] = std::max(l.widths[size_t(i)], head.horizontalAdvance(part));
    for (const QStringList &row : chart_.rows) {
        const QStringList cells = printedCells(chart_, row);
        for (int i = 0; i < cells.size(); ++i)
            l.widths[size_t(i)] = std::max(l.widths[size_t(i)], cell.horizontalAdvance(cells[i]));
    }
    for (int &w : l.widths)
        w += 2 * kPad;
    // The header band holds two lines of header text plus padding, whether or not any header
    // actually splits.
    l.rowHeight = cell.height() + 5;
    l.headHeight = 2 * head.height() + 8;
    l.titleHeight = title.height() + 4;
    l.subtitleHeight = chart_.subtitle.isEmpty() ? 0 : sub.height() + 6;
    l.noteHeight = chart_.note.isEmpty() ? 0 : note.height() + 8;
    // Uses ceiling division: 25 rows with split 3 gives (25+2)/3 = 9, so the blocks hold 9, 9 and
    // 7 rows. The height counts only one block because the blocks sit side by side.
    l.rowsPerBlock = int((chart_.rows.size() + size_t(chart_.split) - 1) / size_t(chart_.split));
    for (int w : l.widths)
        l.blockWidth += w;
    const int tableWidth = chart_.split * l.blockWidth + (chart_.split - 1) * kGap;
    // The card is as wide as whichever is widest: the blocks with their gaps, or the title or
    // subtitle plus 20, with the margins added on both sides.
    const int width = std::max({tableWidth, title.horizontalAdvance(chart_.title) + 20,
                                sub.horizontalAdvance(chart_.subtitle) + 20}) + 2 * kMargin;
    const int height = kMargin + l.titleHeight + l.subtitleHeight + l.headHeight +
                       l.rowsPerBlock * l.rowHeight + l.noteHeight + kMargin;
    l.size = QSize(width, height);
    return l;
}

QSize ChartCard::sizeHint() const
{
    return measure().size;
}

void ChartCard::paintEvent(QPaintEvent *)
{
    const Layout l = measure();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts one-pixel lines on pixel centres so they stay sharp with
    // antialiasing.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.fillRect(rect(), kPaper);
    p.setPen(QPen(kInk, 1.5));
    p.drawRect(card.adjusted(3, 3, -3, -3));

    int y = kMargin;
    p.setFont(titleFont());
    p.drawText(QRect(0, y, width(), l.titleHeight), Qt::AlignCenter, chart_.title);
    y += l.titleHeight;
    if (l.subtitleHeight) {
        p.setFont(subtitleFont());
        // The subtitle is drawn 4 pixels shorter than its slot, leaving a space above the table.
        p.drawText(QRect(0, y, width(), l.subtitleHeight - 4), Qt::AlignCenter, chart_.subtitle);
        y += l.subtitleHeight;
    }

    const int tableWidth = chart_.split * l.blockWidth + (chart_.split - 1) * kGap;
    // The table is centred, so any extra width from a long title is shared equally on both sides.
    const int x0 = (width() - tableWidth) / 2;
    const QStringList heads = printedHeaders(chart_);
    for (int b = 0; b < chart_.split; ++b) {
        const int bx = x0 + b * (l.blockWidth + kGap);
        // Header band.
        p.fillRect(QRect(bx, y, l.blockWidth, l.headHeight), kBand);
        p.setPen(Qt::white);
        p.setFont(headFont());
        int x = bx;
        for (int i = 0; i < heads.size(); ++i) {
            const int w = l.widths[size_t(i)];
            QString text = heads[i];
            text.replace(QLatin1Char('|'), QLatin1Char('\n'));
            p.drawText(QRect(x, y, w, l.headHeight), Qt::AlignCenter, text);
            x += w;
        }
        // Rows, every other one tinted.
        p.setFont(cellFont());
        // Block b shows rows b*rowsPerBlock up to the chart's end, so the last block may be
        // shorter than the others.
        const int first = b * l.rowsPerBlock;
        const int last = std::min(int(chart_.rows.size()), first + l.rowsPerBlock);
        int ry = y + l.headHeight;
        for (int r = first; r < last; ++r, ry += l.rowHeight) {
            // Tinting is counted from each block's first row, so every block starts with an
            // untinted row.
            if ((r - first) % 2)
                p.fillRect(QRect(bx, ry, l.blockWidth, l.rowHeight), kTint);
            const QStringList cells = printedCells(chart_, chart_.rows[size_t(r)]);
            x = bx;
            for (int i = 0; i < cells.size(); ++i) {
                const int w = l.widths[size_t(i)];
                p.setPen(kInk);
                QFont f = cellFont();
                // Only the first column is bold.
                f.setBold(i == 0);
                p.setFont(f);
                p.drawText(QRect(x, ry, w, l.rowHeight), Qt::AlignCenter, cells[i]);
                x += w;
            }
        }
        // Column rules and the block's frame.
        const int bottom = y + l.headHeight + l.rowsPerBlock * l.rowHeight;
        p.setPen(QPen(kRule, 0.8));
        x = bx;
        // The loop draws one rule fewer than there are columns, because the frame supplies the
        // outer edges.
        for (size_t i = 0; i + 1 < l.widths.size(); ++i) {
            x += l.widths[i];
            p.drawLine(QPointF(x + 0.5, y + l.headHeight), QPointF(x + 0.5, bottom));
        }
        p.setPen(QPen(kInk, 1));
        p.drawRect(QRectF(bx + 0.5, y + 0.5, l.blockWidth - 1, bottom - y - 1));
    }
    if (l.noteHeight) {
        p.setPen(kInk);
        p.setFont(noteFont());
        // y is not advanced inside the block loop, so the note sits directly below the rows.
        const int ny = y + l.headHeight + l.rowsPerBlock * l.rowHeight;
        p.drawText(QRect(0, ny, width(), l.noteHeight), Qt::AlignCenter, chart_.note);
    }
}

// ---- The window ----

frmChart::frmChart(DialogHost &h, const char *formName, const QString &chartName, QWidget *parent)
    : QDialog(parent), h_(h)
{
    setObjectName(QLatin1String(formName));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const std::optional<ChartData> data = loadChart(chartName);
    // A chart that fails to load still opens as an empty window with an empty caption.
    ChartData chart = data.value_or(ChartData{});
    setWindowTitle(chart.caption);
    setAccessibleName(chart.caption);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 8);
    card = new ChartCard(std::move(chart), this);
    card->setObjectName(QStringLiteral("picChart"));
    outer->addWidget(card, 0, Qt::AlignHCenter);
    cmdCancel = new QPushButton(QStringLiteral("&Exit"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAccessibleName(QStringLiteral("Exit"));
    cmdCancel->setMinimumWidth(88);
    cmdCancel->setDefault(true);
    outer->addWidget(cmdCancel, 0, Qt::AlignHCenter);
    // The dialog takes the layout's size and cannot be resized.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { accept(); });
}

void frmChart::Form_Load()
{
    // Must run after construction, once sizeHint reflects the card, and before the dialog is
    // shown.
    placeDialog(h_, *this, sizeHint());
}

namespace show {

namespace {
void chart(DialogHost &h, const char *formName, const char *chartName)
{
    // The window lives on the stack, so it is destroyed when the modal run returns.
    frmChart window(h, formName, QLatin1String(chartName), h.dialogParent());
    window.Form_Load();
    h.platform().ui().showModal(&window);
}
} // namespace

// Each form name is paired with the data file its chart is read from.
void frmNails(DialogHost &h) { chart(h, "frmNails", "nails"); }
void frmWS(DialogHost &h) { chart(h, "frmWS", "woodscrews"); }
void frmASP(DialogHost &h) { chart(h, "frmASP", "asp"); }
void frmWireNails(DialogHost &h) { chart(h, "frmWireNails", "steelwire"); }
void frmUNF(DialogHost &h) { chart(h, "frmUNF", "unf"); }
void frmUNC(DialogHost &h) { chart(h, "frmUNC", "unc"); }

} // namespace show

} // namespace vel
