#pragma once
// Captions are stored as the characters their font draws (code page 437 for
// the Terminal font, Greek letters and signs for the Symbol font); a control
// keeps the stored form and shows the drawn one.
#include "platform/charset.h"

#include <QString>
#include <QWidget>

namespace vel {

// `spoken` names the control where its caption alone does not say what it is.
void setStoredCaption(QWidget *control, const QString &stored, StoredFont font, const QString &spoken = {});
QString storedCaption(const QWidget *control);

// Set a control's accessible name or description only where it changes: Qt
// tells assistive technology of each one set, the same or not, and the
// keypad's face is laid again after every key.
void changeAccessibleName(QWidget *control, const QString &name);
void changeAccessibleDescription(QWidget *control, const QString &description);

// Names a control as the program names it, with the accessible name a
// screen reader reads: its caption as drawn, or what it is.
template <class W>
W *named(W *w, const QString &name, const QString &accessible)
{
    w->setObjectName(name);
    w->setAccessibleName(accessible);
    return w;
}

} // namespace vel
