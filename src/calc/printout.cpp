// The printed page of the running tape, the registers and the stack.
#include "calc/printout.h"
#include "calc/calculator.h"
#include "core/host.h"
#include "core/varpub.h"
#include "platform/charset.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/printing.h"

#include <QLocale>

namespace vel {

namespace {

// A number printed as a number: a blank for its sign and one after it.
QString printedNumber(int n)
{
    return QLatin1Char(' ') + QString::number(n) + QLatin1Char(' ');
}

// The pattern "0.000e+00"; a value that is no number is printed as its text,
// an empty one as nothing.
QString printedValue(const Value &x)
{
    if (x.isEmpty())
        return {};
    if (x.isNumber())
        return formatSci(x.number(), 3);
    double d = 0;
    if (tryTextToNum(x.text(), &d))
        return formatSci(d, 3);
    return x.text();
}

PrintDocument runningTapePage(const VarPub &v, const StackState &stack, const QDate &date)
{
    PrintDocument doc;
    const QString arial = QStringLiteral("Arial");
    const QString terminal = QStringLiteral("Terminal");
    doc.font(arial, 12, true);
    doc.lineBreak();
    doc.lineBreak();
    doc.column(15);
    doc.text(QStringLiteral("Veltrane\u2122 Running Tape Display  --  ") +
             QLocale().toString(date, QLocale::ShortFormat));
    doc.lineBreak();
    doc.lineBreak();
    doc.lineBreak();

    // Each tape line splits at its last blank: the label part keeps the
    // blank, the value part begins with it.
    const int lines = v.tape.count();
    doc.font(terminal, 12, false);
    for (int i = 0; i < lines; ++i) {
        const QString line = v.tape.line(i);
        const qsizetype p = line.lastIndexOf(QLatin1Char(' '));
        const QString label = p < 0 ? line : line.left(p + 1);
        const QString value = p < 0 ? QString() : line.mid(p);
        doc.column(4);
        doc.text(printedNumber(i + 1));
        doc.column(12);
        doc.text(drawnText(label, StoredFont::Terminal));
        doc.column(38);
        doc.text(drawnText(value, StoredFont::Terminal));
        doc.lineBreak();
    }

    doc.bold(true);
    doc.lineBreak();
    doc.column(3);
    doc.text(QStringLiteral("Registers"));
    doc.lineBreak();
    doc.bold(false);

    doc.lineBreak();
    doc.column(3);
    doc.text(QStringLiteral("x-reg: ") + printedValue(v.XReg) + QStringLiteral("  |  y-reg: ") + printedValue(stack.y) +
             QStringLiteral("  |  Lastx: ") + printedValue(stack.lastX) + QStringLiteral("  |  Bank: ") +
             QString::number(stack.depth - 1));
    doc.lineBreak();

    // Four registers to a row; each row begins with its own line break.
    for (int r = 1; r <= 21; r += 4) {
        doc.lineBreak();
        doc.column(3);
        doc.text(QStringLiteral("reg") + printedNumber(r));
        doc.column(10);
        doc.text(QStringLiteral(": ") + printedValue(v.MemReg[size_t(r)]));
        for (int k = 1; k <= 3; ++k) {
            doc.column(22 * k);
            doc.text(QStringLiteral(" |  reg") + printedNumber(r + k));
            doc.column(22 * k + 10);
            doc.text(QStringLiteral(": ") + printedValue(v.MemReg[size_t(r + k)]));
        }
    }

    doc.bold(true);
    doc.lineBreak();
    doc.lineBreak();
    doc.column(3);
    doc.text(QStringLiteral("Bank"));
    doc.column(17);
    doc.text(QStringLiteral("Stack Value"));
    doc.lineBreak();
    doc.bold(false);
    for (int i = 1; i <= stack.depth - 1 && size_t(i) < stack.values.size(); ++i) {
        doc.column(4);
        doc.text(printedNumber(i));
        doc.column(17);
        doc.text(printedValue(stack.values[size_t(i)]));
        doc.lineBreak();
    }

    return doc;
}

} // namespace

void printRunningTape(Host &host, Platform &platform)
{
    QString error;
    const PrintDocument page = runningTapePage(host.vp(), host.calc().stack(), platform.clock().now().date());
    if (!platform.printer().print(page, &error))
        host.msgBox(QStringLiteral("The running tape and stack were not printed.\r") + error, Mb::Exclamation,
                    QStringLiteral("Print"));
}

} // namespace vel
