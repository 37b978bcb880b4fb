#pragma once
// The display formatter: how a value is written on the running tape in the
// notation and digits of the state. The main window, the dialogs and the
// test hosts format through these, so they all write the same text.
#include "platform/value.h"

#include <QString>
#include <QStringList>

namespace vel {

class Host;
struct VarPub;

// value in FIX, SCI or ENG as DisplayMode and DisplayDigits say, leaving
// room for XLabel; clears HmsDisplay and RawDisplayOnce once used.
QString numDisplay(VarPub &v, const Value &value);
// The decimals of a FIX number (separator first) in groups of three.
QString GroupDigits(const VarPub &v, const QString &fraction);
// value as a mantissa with zeros.size() decimals and an exponent that is a
// multiple of three.
QString EngNotation(const VarPub &v, double value, const QString &zeros);
// ENG with three digits for an intermediate result outside 1 .. 9999.
void AutoEngDisplay(VarPub &v);

// The running-tape lines of one entry whose display text is text, labelled
// with XLabel: a label beside the number, or on a line of its own under a
// long number; a base number in digit groups, cut to the word size (which
// also sets XReg to the cut number) and broken over lines.
QStringList tapeEntryLines(Host &h, const QString &text);

} // namespace vel
