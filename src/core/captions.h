#pragma once
// Captions are stored as the characters their font draws (code page 437 for
// the Terminal font, Greek letters and signs for the Symbol font); a control
// keeps the stored form and shows the drawn one.
#include "platform/charset.h"

#include <QString>
#include <QWidget>

namespace vel {

void setStoredCaption(QWidget *control, const QString &stored, StoredFont font);
QString storedCaption(const QWidget *control);

// Names a control as the program names it, with the accessible name a
// screen reader reads: its caption as drawn, or what it is.
template <class W>
W *named(W *w, const QString &name, const QString &accessible)
{
    w->setObjectName(name);
    w->setAccessibleName(accessible);
    return w;
}

// A control whose name is also what it is called.
template <class W>
W *named(W *w, const QString &name)
{
    return named(w, name, name);
}

} // namespace vel
