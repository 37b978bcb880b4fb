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
        const QRect r = besideWindow(c.area, c.owner, help, 340);
        EXPECT_EQ(r, c.expected) << c.name << ": " << r.x() << "," << r.y() << " " << r.width() << "x"
                                 << r.height();
        EXPECT_TRUE(c.area.contains(r)) << c.name;
    }
}

// On a screen with an offset (a second screen, a panel at the left or top).
TEST(BesideWindow, CountsFromTheAreasOwnCorner)
{
    const QRect area(1920, 30, 1280, 994);
    EXPECT_EQ(besideWindow(area, QRect(1950, 40, 400, 500), QSize(700, 500), 340), QRect(2350, 40, 700, 500));
    EXPECT_EQ(besideWindow(area, QRect(2700, 10, 400, 500), QSize(700, 500), 340), QRect(2000, 30, 700, 500));
}

} // namespace
