// The resistor and inductor colour-code chart.
#include "converters/converters.h"
#include "core/placement.h"
#include "core/accessibletable.h"
#include "core/dialoghost.h"
#include "platform/numtext.h"
#include "platform/platform.h"

#include <array>

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vel {

namespace {

// One row of the chart: the colour's name, the value shown in the Number column, the word shown in
// the Reminder column, and the colour painted in its swatch. number is a float so that Gold can
// hold 0.1.
struct Band {
    const char *colour;
    float number;
    const char *reminder;
    QColor swatch;
};

// The order of this array sets the row order in all three text columns and in the swatch strip, so
// those always line up.
const Band kBands[] = {
    {"Black", 0, "Bad", QColor(20, 20, 20)},         {"Brown", 1, "Boys", QColor(121, 68, 29)},
    {"Red", 2, "Razz", QColor(210, 30, 30)},         {"Orange", 3, "Our", QColor(240, 130, 20)},
    {"Yellow", 4, "Young", QColor(245, 215, 30)},    {"Green", 5, "Girls", QColor(30, 150, 50)},
    {"Blue", 6, "But", QColor(30, 70, 200)},         {"Violet", 7, "Violet", QColor(140, 60, 190)},
    {"Grey", 8, "Gets", QColor(140, 140, 140)},      {"White", 9, "Wrathful", QColor(250, 250, 250)},
    {"Gold", 0.1f, "- Gosh!", QColor(207, 167, 60)},
};

// The labels use this font, and so does the line spacing that sizes the swatches. Changing the
// size here moves the text and the swatches together.
QFont chartFont()
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(9.75);
    return f;
}

// The three columns of text, read by a screen reader as the table they show.
class ColourTable : public QWidget, public AccessibleTableSource {
public:
    // Calls exposeAsTable so that a screen reader can query this widget as a table through the
    // three overrides below. Those overrides read the labels in columns, so columns must be filled
    // in before any query, as the frmColors constructor does right after creating the table.
    explicit ColourTable(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("colourTable"));
        setAccessibleName(QStringLiteral("Color codes"));
        exposeAsTable(this);
    }
    // Left to right these are the colour, number and reminder labels. They are assigned by
    // frmColors after construction.
    std::array<QLabel *, 3> columns{};

    // The headers are the columns' accessible names, "Color", "Number" and "Reminder", and not
    // their first text lines.
    QStringList accessibleHeaders() const override
    {
        QStringList heads;
        for (QLabel *l : columns)
            heads << l->accessibleName();
        return heads;
    }
    // The first line of each label is its header, so it is left out of the count. After Form_Load,
    // column 0 holds the header and 11 bands, which split into 12 parts and give 11 rows. Before
    // Form_Load it holds only "Color", which gives 0 rows.
    int accessibleRowCount() const override { return int(lines(0).size()) - 1; }
    // The +1 skips the header line. QStringList::value returns an empty string for a row past the
    // end instead of failing.
    QString accessibleCell(int row, int column) const override { return lines(column).value(row + 1); }

private:
    // A column outside 0..2 gives an empty list, so accessibleCell returns an empty string for it.
    QStringList lines(int column) const
    {
        return column >= 0 && column < 3 ? columns[size_t(column)]->text().split(QLatin1Char('\n')) : QStringList();
    }
};

class frmColors : public QDialog {
public:
    frmColors(DialogHost &h, QWidget *parent) : QDialog(parent), h_(h)
    {
        setObjectName(QStringLiteral("frmColors"));
        setWindowTitle(QStringLiteral("Resistor and Inductor Color Codes"));
        setAccessibleName(windowTitle());
        setWindowFlag(Qt::WindowContextHelpButtonHint, false);

        auto *outer = new QVBoxLayout(this);
        // The table widget holds the swatch strip and the three text columns in one row. Its
        // accessible table covers the text columns only.
        auto *table = new ColourTable(this);
        auto *columns = new QHBoxLayout(table);
        columns->setContentsMargins(0, 0, 0, 0);
        lblColors = column(table, "lblColors", "Color");
        lblNumbers = column(table, "lblNumbers", "Number");
        lblRemind = column(table, "lblRemind", "Reminder");
        table->columns = {lblColors, lblNumbers, lblRemind};
        // A swatch of each band's colour beside its name.
        auto *swatches = new QVBoxLayout;
        swatches->setSpacing(0);
        // A first gap of one line height leaves the header row empty, so the first swatch sits
        // beside the first band and not beside the header.
        swatches->addSpacing(QFontMetrics(chartFont()).lineSpacing());
        for (const Band &b : kBands) {
            auto *s = new QLabel(table);
            // Each swatch is two pixels shorter than a line, and the addSpacing(2) below fills the
            // difference. Every swatch therefore takes exactly one line spacing: with a spacing of
            // 16, that is 14 plus 2. This keeps each swatch level with its text line.
            s->setFixedSize(28, QFontMetrics(chartFont()).lineSpacing() - 2);
            // QColor::name gives the "#rrggbb" form that the style sheet expects.
            s->setStyleSheet(QStringLiteral("background:%1; border:1px solid #555;").arg(b.swatch.name()));
            s->setAccessibleName(QString::fromLatin1(b.colour));
            swatches->addWidget(s, 0, Qt::AlignCenter);
            swatches->addSpacing(2);
        }
        // The stretch keeps the swatches packed at the top when the columns grow taller than the
        // text.
        swatches->addStretch(1);
        columns->addLayout(swatches);
        // An equal stretch factor gives the three text columns equal widths.
        for (QLabel *l : {lblColors, lblNumbers, lblRemind})
            columns->addWidget(l, 1);
        outer->addWidget(table);

        const QString explain = QStringLiteral("The first two or three Colors or Numbers are the significant digits, "
                                               "the next is the number of zeros, followed by the tolerance code.");
        lblExplain = new QLabel(explain, this);
        lblExplain->setObjectName(QStringLiteral("lblExplain"));
        lblExplain->setAccessibleName(explain);
        lblExplain->setWordWrap(true);
        lblExplain->setFont(chartFont());
        outer->addWidget(lblExplain);

        auto *buttons = new QHBoxLayout;
        cmdHelp = button("cmdHelp", "&Help");
        cmdCancel = button("cmdCancel", "&Exit");
        buttons->addWidget(cmdHelp);
        buttons->addStretch(1);
        buttons->addWidget(cmdCancel);
        outer->addLayout(buttons);
        // Only the width is fixed. The height follows the layout.
        setFixedWidth(330);
        // Exit is the default button and has the focus, so Enter closes the chart.
        cmdCancel->setDefault(true);
        cmdCancel->setFocus();
        // Help is opened through the platform at context number 2010.
        connect(cmdHelp, &QPushButton::clicked, this, [this] { h_.platform().help().showContext(2010); });
        connect(cmdCancel, &QPushButton::clicked, this, [this] { accept(); });
    }

    // This must run once, after construction and before the dialog is shown, as show::frmColors
    // does. A second call would append every band a second time. The size passed for placement is
    // the size hint, raised to at least the minimum size.
    void Form_Load()
    {
        placeBesideMainWindow(h_, *this, sizeHint().expandedTo(minimumSize()));
        for (const Band &b : kBands) {
            append(lblColors, QString::fromLatin1(b.colour));
            // Single-precision numbers in the locale's writing ("0.1").
            append(lblNumbers, numToText(double(QString::number(double(b.number), 'g', 7).toDouble())));
            append(lblRemind, QString::fromLatin1(b.reminder));
        }
    }

    QLabel *lblColors, *lblNumbers, *lblRemind, *lblExplain;
    QPushButton *cmdHelp, *cmdCancel;

private:
    // Each label starts with its header as its only line. The minimum height is 12 lines plus 4
    // pixels, which fits the header and all 11 bands.
    QLabel *column(QWidget *table, const char *name, const char *header)
    {
        auto *l = new QLabel(QString::fromLatin1(header), table);
        l->setObjectName(QLatin1String(name));
        l->setAccessibleName(QString::fromLatin1(header));
        l->setFont(chartFont());
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setMinimumHeight(QFontMetrics(chartFont()).lineSpacing() * 12 + 4);
        return l;
    }
    QPushButton *button(const char *name, const char *caption)
    {
        auto *b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QLatin1String(name));
        // The '&' mnemonic marker is dropped from the accessible name, so "&Help" is read as
        // "Help".
        b->setAccessibleName(QString::fromLatin1(caption).remove(QLatin1Char('&')));
        b->setMinimumWidth(88);
        return b;
    }
    // Each band goes on its own line after the existing text. ColourTable relies on this layout
    // when it splits on '\n' and treats the first line as the header.
    static void append(QLabel *l, const QString &line) { l->setText(l->text() + QLatin1Char('\n') + line); }

    // The host is held by reference, so it must outlive the dialog.
    DialogHost &h_;
};

} // namespace

namespace show {
// The dialog lives on the stack, so it is destroyed when showModal returns. Form_Load fills the
// columns before the dialog is shown.
void frmColors(DialogHost &h)
{
    vel::frmColors window(h, h.dialogParent());
    window.Form_Load();
    h.platform().ui().showModal(&window);
}
} // namespace show

} // namespace vel
