#pragma once
// The display formatter: how a value is written on the running tape in the
// notation and digits of the state. The main window, the dialogs and the
// test hosts format through these, so they all write the same text.
#include "platform/value.h"

#include <QString>
#include <QStringList>

namespace vel {

struct VarPub;

// How a key asks for its result to be shown, carried with the result until
// Enter writes it.
enum class DisplayHint : uint8_t {
    None,
    Hms, // h:mm ss.d in fixed notation
    Raw, // the value's plain text, once a value reaches fixed notation
    AutoEng, // the format autoEngFormat picks for an intermediate result
};

// One answer's display format.
struct DisplayFormat {
    int mode = 0; // 0 FIX, 1 SCI, 2 ENG
    int digits = 2;
    QChar decimal = QLatin1Char('.');
    QChar thousands = QLatin1Char(','); // the integer's group mark; a decimal comma groups with blanks
    DisplayHint hint = DisplayHint::None;
};

// The user's format in force (no hint).
DisplayFormat displayFormat(const VarPub &v);
// value in f, leaving room on the tape line for a label of labelWidth
// characters. Changes nothing; a text that is not a number raises, and a
// value past the range (an infinity or a NaN) raises the overflow error.
QString format(const Value &value, const DisplayFormat &f, int labelWidth);
// Whether value is written in fixed notation under f (not fallen back to SCI).
bool reachesFixed(const Value &value, const DisplayFormat &f);
// format() in the state's format with at least minDigits digits, leaving
// room for XLabel; names itself in CurrentProc for the caller's error report.
QString numDisplay(VarPub &v, const Value &value, int minDigits = 0);
// The decimals of a FIX number (separator first) in groups of three.
QString GroupDigits(int digits, const QString &fraction);
// value as a mantissa with zeros.size() decimals and an exponent that is a
// multiple of three; the overflow error for a value past the range.
QString EngNotation(QChar decimal, double value, const QString &zeros);
// ENG with three digits for an intermediate result outside 1 .. 9999.
DisplayFormat autoEngFormat(DisplayFormat f, const Value &x);
void AutoEngDisplay(VarPub &v);

// The running-tape lines of one entry whose display text is text, labelled
// with label: a label beside the number, or on a line of its own under a
// long number; a base number (already cut to the word size, as Enter cuts
// it) in digit groups and broken over lines.
QStringList tapeEntryLines(const QString &text, const QString &label);

} // namespace vel
