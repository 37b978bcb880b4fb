#pragma once
// A started calculator with a keystroke program written to its programs
// folder and loaded; buttons are pressed by the caption they show.
#include "core/fixture.h"

#include <QDir>
#include <QFile>

namespace vel::test {

class ProgramTest : public CalcTest {
protected:
    void SetUp() override { platform.ui_.allowUnexpected = true; }

    QString programsFolder() const { return v.DataFolder + QStringLiteral("programs/"); }
    void writeProgram(const QString &name, const QByteArray &text)
    {
        QDir().mkpath(programsFolder());
        QFile f(programsFolder() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Loads as the start-up load does: no input box.
    void load(const QByteArray &text, const QString &name = QStringLiteral("t.rec"))
    {
        writeProgram(name, text);
        v.settings.ProgramFile = name;
        v.settings.AutoLoadProgram = true;
        w.mnuProgram_Click();
    }
    int buttonOf(const QString &caption) const
    {
        for (int i = 0; i < 24; ++i)
            if (storedCaption(w.cmdFunctions[size_t(i)]) == caption)
                return i;
        return -1;
    }
    void press(const QString &caption)
    {
        const int i = buttonOf(caption);
        ASSERT_GE(i, 0) << caption.toStdString();
        w.cmdFunctions_Click(i);
    }
    std::vector<QString> messageTexts()
    {
        std::vector<QString> out;
        for (const Message &m : platform.ui_.messages)
            out.push_back(m.text);
        platform.ui_.messages.clear();
        return out;
    }
};

} // namespace vel::test
