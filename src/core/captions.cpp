#include "core/captions.h"

#include <QAbstractButton>
#include <QLabel>
#include <QVariant>

namespace vel {

void setStoredCaption(QWidget *control, const QString &stored, StoredFont font)
{
    control->setProperty("storedCaption", stored);
    const QString drawn = drawnText(stored, font);
    if (auto *b = qobject_cast<QAbstractButton *>(control))
        b->setText(drawn);
    else if (auto *l = qobject_cast<QLabel *>(control))
        l->setText(drawn);
    QString plain = drawn;
    plain.remove(QLatin1Char('&'));
    if (!plain.trimmed().isEmpty())
        control->setAccessibleName(plain.simplified());
}

QString storedCaption(const QWidget *control)
{
    return control->property("storedCaption").toString();
}

} // namespace vel
