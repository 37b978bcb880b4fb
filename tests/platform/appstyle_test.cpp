// The application style draws what it takes over as the platform's style does.
#include "platform/appstyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Renders the widget with the given style into a white image whose pixel size is the widget size
// times ratio, so 180 × 70 at 1.5 gives 270 × 105; setting the device pixel ratio makes the
// painting scale to match.
QImage drawn(QWidget &w, QStyle *style, qreal ratio)
{
    w.setStyle(style);
    w.resize(180, 70);
    QImage image((QSizeF(w.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    w.render(&image);
    return image;
}

// Group boxes, titled or not, at 100 % and 150 %: the same pixels.
TEST(ApplicationStyleTest, GroupBoxFramesMatchThePlatformStyle)
{
    // Fusion is the reference. Each title, the empty one included, is drawn at both ratios with
    // both styles, and QImage equality requires the images to match pixel for pixel.
    const std::unique_ptr<QStyle> platform(QStyleFactory::create(QStringLiteral("fusion")));
    const std::unique_ptr<QStyle> ours(vel::newApplicationStyle());
    for (const QString &title : {QStringLiteral("Registers"), QStringLiteral("Keyboard Key(s)"), QString()}) {
        for (const qreal ratio : {1.0, 1.5}) {
            QGroupBox box(title);
            const QImage expected = drawn(box, platform.get(), ratio);
            EXPECT_EQ(drawn(box, ours.get(), ratio), expected) << title.toStdString() << " at " << ratio;
        }
    }
}

// The extension button's icon: two chevrons on a transparent ground, at any size.
TEST(ApplicationStyleTest, ExtensionIconsAreChevronsOnATransparentGround)
{
    const std::unique_ptr<QStyle> ours(vel::newApplicationStyle());
    for (const auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon icon = ours->standardIcon(which);
        for (const int side : {8, 16, 24}) {
            const QImage image = icon.pixmap(side, side).toImage();
            // Pixels with alpha above 40 count as ink. At side 16 there must be more than 8 and
            // fewer than 85 of them, and all four corners must be fully transparent.
            int inked = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    inked += qAlpha(image.pixel(x, y)) > 40;
            EXPECT_GT(inked, side / 2) << which << " at " << side;
            EXPECT_LT(inked, side * side / 3) << which << " at " << side;
            for (const QPoint corner : {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1), QPoint(side - 1, side - 1)})
                EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << which << " at " << side;
        }
    }
}

} // namespace
