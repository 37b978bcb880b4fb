// Copy and Paste on the main window: the menu commands and the text that
// reaches the entry box other than by keys.
#include "core/fixture.h"

#include <QInputMethodEvent>
#include <QMimeData>

namespace vel::test {
namespace {

using ClipboardWindowTest = CalcTest;

TEST_F(ClipboardWindowTest, CommandsDropALatchedModifier)
{
    w.optKey[1]->click();
    ASSERT_EQ(v.ShiftState, Mod::Ctrl);
    w.mnuCopy_Click();
    EXPECT_FALSE(w.shaCtrl->isVisibleTo(&w));
    // Paste from the menu enters what the clipboard holds.
    platform.clipboard_.content = QStringLiteral("5");
    w.mnuPaste_Click();
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(x(), 5);
}

// Text that reaches the entry box other than by keys (the middle button's X
// selection, a drop) is taken as Paste takes it, or refused as Paste refuses
// it; composed characters are typed.
TEST_F(ClipboardWindowTest, MiddleClickDropAndComposedTextFollowTheEntryRules)
{
    enter(QStringLiteral("11"));
    enter(QStringLiteral("22"));
    platform.clipboard_.selection = QStringLiteral("7");
    QTest::mouseClick(w.txtXreg, Qt::MiddleButton);
    EXPECT_EQ(entries(), 3);
    EXPECT_EQ(x(), 7);
    EXPECT_EQ(y(), 22);
    EXPECT_TRUE(lastLine().startsWith(QStringLiteral("Paste")));
    EXPECT_TRUE(entry().isEmpty());

    platform.clipboard_.selection = QStringLiteral("1+2\nOSTREL");
    expectMessage();
    QTest::mouseClick(w.txtXreg, Qt::MiddleButton);
    EXPECT_EQ(takeMessage().title, QStringLiteral("mnuPaste Error!"));
    EXPECT_EQ(entries(), 3);
    EXPECT_TRUE(entry().isEmpty());

    auto drop = [this](const QString &text) {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.txtXreg, &enter);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.txtXreg, &event);
    };
    expectMessage();
    drop(QStringLiteral("abc"));
    EXPECT_EQ(takeMessage().title, QStringLiteral("mnuPaste Error!"));
    EXPECT_EQ(entries(), 3);
    EXPECT_TRUE(entry().isEmpty());
    drop(QStringLiteral("2.5"));
    EXPECT_EQ(entries(), 4);
    EXPECT_EQ(x(), 2.5);

    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("42"));
    QCoreApplication::sendEvent(w.txtXreg, &composed);
    EXPECT_EQ(entry(), QStringLiteral("42"));
    w.calc().enter();
    EXPECT_EQ(entries(), 5);
    EXPECT_EQ(x(), 42);
    EXPECT_EQ(y(), 2.5);
}

} // namespace
} // namespace vel::test
