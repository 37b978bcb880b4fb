#pragma once
// What the user picks in the real converter windows and reference tables.
#include "converters/frmconverter.h"
#include "converters/listtables.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <deque>
#include <set>
#include <gtest/gtest.h>
#include <vector>

namespace vel::test {

struct Pick {
    const char *from;
    const char *to;
};

// The conversions picked in the converter windows, in order: From caption
// and To symbol, or an empty From to cancel. The constants table answers
// with the earth's mean density, 5.513 g/cu cm.
struct ConverterPicks {
    std::vector<QString> opened; // converter windows shown
    std::deque<Pick> picks;

    // Answers a converter window shown modally; its result.
    int answer(QDialog *d)
    {
        opened.push_back(d->objectName());
        if (auto *table = dynamic_cast<frmListTable *>(d)) {
            table->list->setCurrentRow(10);
            table->cmdOK->click();
            return d->result();
        }
        const Pick pick = picks.empty() ? Pick{nullptr, nullptr} : picks.front();
        if (!picks.empty())
            picks.pop_front();
        if (!pick.from) {
            d->reject();
            return int(QDialog::Rejected);
        }
        clickOption(d, QString::fromUtf8(pick.from), false);
        clickOption(d, QString::fromUtf8(pick.to), true);
        static_cast<frmConverter *>(d)->cmdOK->click();
        if (d->result() != QDialog::Accepted)
            d->reject();
        return d->result();
    }
    // The first enabled option with this caption on the From or the To side.
    static void clickOption(QDialog *d, const QString &caption, bool to)
    {
        for (QRadioButton *b : d->findChildren<QRadioButton *>()) {
            if (b->text() == caption && b->parentWidget()->objectName().endsWith(to ? "_To" : "_From")) {
                b->click();
                return;
            }
        }
        ADD_FAILURE() << "no option " << caption.toStdString();
    }
    // Power: kcal/sec to W (4184); mass: kilogram to g (1000).
    void pickFor(int button)
    {
        if (button == 6)
            picks.push_back({"kcal/sec", "W"});
        else if (button == 12)
            picks.push_back({"kilogram", "g"});
    }
};

// A row chosen in a reference table by its name, with OK or "To Memory";
// an empty row cancels.
struct TableRowPick {
    QString row;
    bool toMemory = false;

    int answer(QDialog *d) const
    {
        auto *t = static_cast<frmListTable *>(d);
        if (row.isEmpty()) {
            t->cmdCancel->click();
            return d->result();
        }
        for (int i = 0; i < t->list->count(); ++i)
            if (t->list->item(i)->data(Qt::UserRole).toString() == row)
                t->list->setCurrentRow(i);
        (toMemory ? t->cmdSave : t->cmdOK)->click();
        return d->result();
    }
};

// The Convert keys' own operations and the converter windows run; the hook
// records every operation.
inline bool convertKeyRuns(const QString &op, const std::set<QString> &allowed)
{
    return op == QStringLiteral("ConvertFactorKey") || op.startsWith(QStringLiteral("frm")) || allowed.count(op) > 0;
}

} // namespace vel::test
