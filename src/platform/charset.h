#pragma once
// Stored text is kept as the characters the program stores (one Latin-1 code
// unit per byte); these tables turn it into the Unicode text that is drawn.
#include <QString>

namespace vel {

enum class StoredFont {
    Plain,    // drawn as stored (Arial, MS Sans Serif, ...)
    Terminal, // code page 437
    Symbol,   // the Symbol font's Greek letters and signs
};

QChar cp437ToUnicode(unsigned char byte);
// Code page 437 byte for a Unicode character, or '?' when it has none.
unsigned char unicodeToCp437(QChar c);

QString cp437ToUnicode(const QString &stored);
QString unicodeToCp437(const QString &text);

QChar symbolToUnicode(QChar stored);
QString symbolToUnicode(const QString &stored);

// The drawn form of a stored text in the given font.
QString drawnText(const QString &stored, StoredFont font);

} // namespace vel
