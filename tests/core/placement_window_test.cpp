// Where the main window places a dialog.
#include "window/frm_ostrel.h"
#include "support/test_platform.h"

#include <gtest/gtest.h>

TEST(DialogServicesTest, PositionDialogKeepsTheDialogOnScreen)
{
    vel::test::TestPlatform p;
    p.screen_.size = QSize(1000, 700); // 15000 x 10500 twips
    vel::frm_Ostrel w(p);
    w.resize(400, 400);
    const float half = float(w.frameGeometry().height()) * 15 / 2;
    // Room below: beside the window's middle, at its left.
    w.move(100, 20);
    w.PositionDialog(3000, 2000);
    EXPECT_EQ(w.vp().dialog.DialogTop, 300 + half);
    EXPECT_EQ(w.vp().dialog.DialogLeft, 1500);
    // Near the bottom and right edges: a tall dialog ends 800 twips above the
    // bottom, a wide one is aligned to the right edge.
    w.move(800, 400);
    w.PositionDialog(6000, 9000);
    EXPECT_EQ(w.vp().dialog.DialogTop, 10500 - 800 - 9000);
    EXPECT_EQ(w.vp().dialog.DialogLeft, 15000 - 6000);
}
