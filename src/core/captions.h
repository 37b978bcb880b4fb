#pragma once
// Captions are stored as the characters their font draws (code page 437 for
// the Terminal font, Greek letters and signs for the Symbol font); a control
// keeps the stored form and shows the drawn one.
#include "platform/charset.h"

#include <QString>

class QWidget;

namespace vel {

void setStoredCaption(QWidget *control, const QString &stored, StoredFont font);
QString storedCaption(const QWidget *control);

} // namespace vel
