// Laying a keypad's face on the 24 function buttons.
#include "keypads/keypad_face.h"
#include "core/frm_ostrel.h"

#include <QFont>
#include <algorithm>
#include <QPalette>
#include <QPushButton>

namespace vel {

QColor keyColour(KeyColour c)
{
    switch (c) {
    case KeyColour::Yellow: return QColor(255, 255, 167);
    case KeyColour::LightBlue: return QColor(213, 234, 255);
    case KeyColour::Face: break;
    }
    return {};
}

namespace {

StoredFont storedFontOf(const char *font)
{
    const QLatin1String name(font);
    if (name == QLatin1String("Symbol"))
        return StoredFont::Symbol;
    if (name == QLatin1String("Terminal"))
        return StoredFont::Terminal;
    return StoredFont::Plain;
}

void setColour(QPushButton *b, KeyColour c)
{
    if (c == KeyColour::Face) {
        b->setPalette(QPalette());
        return;
    }
    QPalette p = b->palette();
    const QColor face = QPalette().color(QPalette::Button);
    QColor tint = keyColour(c);
    if (face.lightness() < 128) {
        // On a dark palette the pale tints would glare: the same hue, a
        // little lighter than the dark face, under the palette's own text.
        tint = QColor::fromHsl(tint.hslHue(), 110, std::min(255, face.lightness() + 32));
        p.setColor(QPalette::ButtonText, QPalette().color(QPalette::ButtonText));
    } else {
        p.setColor(QPalette::ButtonText, Qt::black);
    }
    p.setColor(QPalette::Button, tint);
    b->setPalette(p);
}

} // namespace

void frm_Ostrel::applyKeypadFace(const ButtonFace *face)
{
    // Every button starts from plain Arial 10 on the button face; then the
    // keypad's own font, size, weight and colour.
    for (int i = 0; i < 24; ++i) {
        QPushButton *b = cmdFunctions[size_t(i)];
        const ButtonFace &f = face[i];
        b->setVisible(f.visible);
        if (f.enabled != KeyEnabled::Keep)
            b->setEnabled(f.enabled == KeyEnabled::Enable);
        // One font set, whole: each change of a button's font relays it out.
        QFont font(QString::fromLatin1(f.font));
        font.setPointSize(f.size);
        font.setBold(f.bold);
        font.setUnderline(false);
        b->setFont(font);
        setColour(b, KeyColour::Face);
        setColour(b, f.colour);
    }
    for (int i = 0; i < 24; ++i) {
        QPushButton *b = cmdFunctions[size_t(i)];
        const ButtonFace &f = face[i];
        if (f.caption)
            setStoredCaption(b, QString::fromUtf8(f.caption), storedFontOf(f.font));
        if (f.tip) {
            const QString tip = QString::fromUtf8(f.tip);
            b->setToolTip(tip);
            b->setAccessibleDescription(tip.simplified());
        }
    }
}

} // namespace vel
