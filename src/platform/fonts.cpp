/*
 * Registers installed fallback faces with Qt for each Windows face the program asks for by name; a
 * font requested under one of these names is then drawn in the first listed face found, or else
 * the second.
 */
#include "platform/fonts.h"

#include <QFont>

namespace vel {

void installFontSubstitutions()
{
    // The program names Windows faces; these are their metric twins here.
    QFont::insertSubstitutions(QStringLiteral("Terminal"), {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")});
    // The sans-serif Windows faces, the bitmap small faces among them, all fall back to Liberation
    // Sans first and DejaVu Sans second.
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Small Fonts"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Smallfont"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("MS Serif"), {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    // Courier New prefers Liberation Mono, while Terminal and Lucida Console put DejaVu Sans Mono
    // first.
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(QStringLiteral("Lucida Console"), {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")});
    // Symbol captions are stored as Latin letters and drawn as Greek ones.
    QFont::insertSubstitutions(QStringLiteral("Symbol"), {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

} // namespace vel
