/*
 * Sets a widget's caption from characters stored in its font. The stored text is kept as a
 * property that storedCaption reads back, the drawn form is shown on buttons and labels, and an
 * accessible name is derived for screen readers. Symbol-font captions become spoken words, first
 * through whole-caption matches and otherwise letter by letter. The accessibility setters change a
 * name or description only when it differs.
 */
#include "core/captions.h"

#include <QAbstractButton>
#include <QLabel>
#include <QVariant>

namespace vel {

namespace {

// What a Symbol-font letter says: Greek letters by name, the capitals that
// look like Latin ones as those letters, and Omega as the ohm it stands for.
QString spokenSymbolLetter(QChar c)
{
    // Indexed by the letter minus 'a' or 'A'; non-letters give an empty string so the caller falls
    // back.
    static const char *const lower[26] = {"alpha", "beta",  "chi",   "delta", "epsilon", "phi",   "gamma",
                                          "eta",   "iota",  "phi",   "kappa", "lambda",  "mu",    "nu",
                                          "o",     "pi",    "theta", "rho",   "sigma",   "tau",   "upsilon",
                                          "pi",    "omega", "xi",    "psi",   "zeta"};
    static const char *const upper[26] = {"A",     "B",     "X",     "delta", "E",   "Phi",   "Gamma",
                                          "H",     "I",     "theta", "K",     "Lambda", "M",  "N",
                                          "O",     "Pi",    "Theta", "P",     "Sigma", "T",   "Upsilon",
                                          "sigma", "ohm",   "Xi",    "Psi",   "Z"};
    const char16_t u = c.unicode();
    if (u >= 'a' && u <= 'z')
        return QLatin1String(lower[u - 'a']);
    if (u >= 'A' && u <= 'Z')
        return QLatin1String(upper[u - 'A']);
    return {};
}

// A Symbol-font caption as words a screen reader can say ("aB" is
// "alpha B", "DT" is "delta T"), not as Greek look-alike capitals.
QString spokenSymbolText(const QString &stored)
{
    // Whole captions are matched before the letter-by-letter reading, because reading their
    // characters one by one would not give the phrase.
    static const struct {
        const char *stored, *spoken;
    } whole[] = {
        {"\xD6\xB4", "square root of x"},
        {"\xD6p", "square root of pi"},
        {" W Aw", "ohms, aluminum wire"},
    };
    for (const auto &w : whole)
        if (stored == QLatin1String(w.stored))
            return QLatin1String(w.spoken);
    QString out;
    for (QChar c : stored) {
        const QString letter = spokenSymbolLetter(c);
        // Each letter's word is padded with spaces and the result is simplified at the end, so
        // "aB" gives " alpha  B " and then "alpha B"; characters with no word are drawn as the
        // Symbol font shows them.
        if (!letter.isEmpty())
            out += QLatin1Char(' ') + letter + QLatin1Char(' ');
        else if (c == QChar(0xD6))
            out += QStringLiteral(" square root ");
        else
            out += drawnText(QString(c), StoredFont::Symbol);
    }
    return out.simplified();
}

} // namespace

// Controls other than buttons and labels keep their text but still get the property and the
// accessible name. '&' marks are removed from the spoken form, an explicit spoken name wins, and a
// blank caption leaves the accessible name as it was.
void setStoredCaption(QWidget *control, const QString &stored, StoredFont font, const QString &spoken)
{
    control->setProperty("storedCaption", stored);
    const QString drawn = drawnText(stored, font);
    if (auto *b = qobject_cast<QAbstractButton *>(control))
        b->setText(drawn);
    else if (auto *l = qobject_cast<QLabel *>(control))
        l->setText(drawn);
    QString plain = font == StoredFont::Symbol ? spokenSymbolText(stored) : drawn;
    plain.remove(QLatin1Char('&'));
    if (!spoken.isEmpty())
        changeAccessibleName(control, spoken);
    else if (!plain.trimmed().isEmpty())
        changeAccessibleName(control, plain.simplified());
}

void changeAccessibleName(QWidget *control, const QString &name)
{
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
}

void changeAccessibleDescription(QWidget *control, const QString &description)
{
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

QString storedCaption(const QWidget *control)
{
    return control->property("storedCaption").toString();
}

} // namespace vel
