// Where a window opens beside another (the help window beside the window
// that asked for it): on the side with room, never off the screen, over the
// other window only as far as its least width needs.
#include "platform/screenfit.h"

#include <gtest/gtest.h>

namespace {

using vel::besideWindow;

TEST(BesideWindow, TakesTheSideWithRoomAndStaysOnTheScreen)
{
    const QRect small(0, 0, 910, 512); // 1366x768 at 150 %
    const QRect wide(0, 0, 1920, 1040);
    const QSize help(900, 560);
    const struct {
        const char *name;
        QRect area, owner;
        QRect expected;
    } cases[] = {
        {"room at the right", wide, QRect(100, 100, 400, 500), QRect(500, 100, 900, 560)},
        {"room only at the left", wide, QRect(1500, 100, 400, 500), QRect(600, 100, 900, 560)},
        {"narrowed to the right's room", small, QRect(0, 0, 400, 500), QRect(400, 0, 510, 512)},
        {"narrowed to the left's room", small, QRect(510, 0, 400, 500), QRect(0, 0, 510, 512)},
        {"the roomier side", small, QRect(150, 0, 400, 500), QRect(550, 0, 360, 512)},
        {"no side has its least width", small, QRect(300, 0, 310, 500), QRect(570, 0, 340, 512)},
        {"top level with the owner, bottom on the screen", wide, QRect(0, 700, 400, 300),
         QRect(400, 480, 900, 560)},
        {"owner partly off the screen", small, QRect(-100, -20, 400, 500), QRect(300, 0, 610, 512)},
        {"screen narrower than the least width", QRect(0, 0, 300, 400), QRect(0, 0, 200, 300),
         QRect(0, 0, 300, 400)},
    };
    for (const auto &c : cases) {
        const QRect r = besideWindow(c.area, c.owner, help, QSize(340, 240));
        EXPECT_EQ(r, c.expected) << c.name << ": " << r.x() << "," << r.y() << " " << r.width() << "x"
                                 << r.height();
        EXPECT_TRUE(c.area.contains(r)) << c.name;
    }
}

// On a screen with an offset (a second screen, a panel at the left or top).
TEST(BesideWindow, CountsFromTheAreasOwnCorner)
{
    const QRect area(1920, 30, 1280, 994);
    EXPECT_EQ(besideWindow(area, QRect(1950, 40, 400, 500), QSize(700, 500), QSize(340, 240)), QRect(2350, 40, 700, 500));
    EXPECT_EQ(besideWindow(area, QRect(2700, 10, 400, 500), QSize(700, 500), QSize(340, 240)), QRect(2000, 30, 700, 500));
}

// 1366x768 at 150 %: the main window (its frame) fills most of the screen's
// width; its entry box and Enter are a row across it, with the keypads below.
const QRect kSmall(0, 0, 911, 512);
const QRect kMain(0, 0, 818, 496);
const QRect kEntry(9, 159, 629, 28), kEnter(645, 159, 150, 28);
const QRect kDialog(0, 0, 418, 235); // an option dialog at the screen's corner
const QRect kMath(383, 221, 120, 119);  // the arithmetic keys' column

TEST(BesideWindow, LeavesTheEntryBoxEnterAndTheAskingDialogInView)
{
    const QSize help(904, 578), least(324, 258); // frames included
    const struct {
        const char *name;
        QRect area, owner;
        std::vector<QRect> keep, spare;
        QSize wanted, least;
        QRect expected;
    } cases[] = {
        {"main window: over its keypads, below the entry box", kSmall, kMain, {kEntry, kEnter}, {kMath}, help, least,
         QRect(587, 187, 324, 325)},
        {"option dialog: at its right, below the entry box, beside the arithmetic keys", kSmall, kDialog,
         {kEntry, kEnter, kDialog}, {kMath}, help, least, QRect(503, 187, 408, 325)},
        {"option dialog, nothing to spare: the room at its right", kSmall, kDialog, {kEntry, kEnter, kDialog}, {},
         help, least, QRect(418, 187, 493, 325)},
        // Before the window manager has framed either window.
        {"the owner's frame not known yet", kSmall, QRect(0, 13, 818, 483), {kEntry, kEnter}, {kMath}, help, least,
         QRect(587, 187, 324, 325)},
        {"its own frame guessed larger", kSmall, kMain, {kEntry, kEnter}, {kMath}, QSize(910, 594), QSize(330, 274),
         QRect(581, 187, 330, 325)},
        {"room beside: the whole window, the rows stay free", QRect(0, 0, 1920, 1040), QRect(0, 0, 818, 496),
         {kEntry, kEnter}, {kMath}, help, least, QRect(818, 0, 904, 578)},
        {"no room at the right's rows: the left", kSmall, QRect(330, 0, 250, 300), {QRect(600, 0, 311, 512)}, {},
         help, least, QRect(0, 0, 330, 512)},
    };
    for (const auto &c : cases) {
        const QRect r = besideWindow(c.area, c.owner, c.wanted, c.least, c.keep, c.spare);
        EXPECT_EQ(r, c.expected) << c.name << ": " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        EXPECT_TRUE(c.area.contains(r)) << c.name;
        for (const QRect &k : c.keep)
            EXPECT_FALSE(r.intersects(k)) << c.name;
        for (const QRect &k : c.spare)
            EXPECT_FALSE(r.intersects(k)) << c.name;
        EXPECT_GE(r.width(), c.least.width()) << c.name;
        EXPECT_GE(r.height(), c.least.height()) << c.name;
    }
}

// No run of rows or columns beside them holds its least size: it covers
// them rather than go below it, in the first place it would take.
TEST(BesideWindow, CoversWhatMustStayInViewOnlyWhenThereIsNoOtherPlace)
{
    const QRect band(0, 200, 911, 100);
    const QSize help(904, 578), least(324, 258);
    EXPECT_EQ(besideWindow(kSmall, kMain, help, least, {band}), QRect(587, 0, 324, 512));
    EXPECT_EQ(besideWindow(kSmall, kMain, help, least, {kEntry, kEnter}, {QRect(700, 300, 20, 20)}),
              QRect(587, 187, 324, 325));
}

} // namespace
