#include "platform/appstyle.h"

#include <QApplication>
#include <qdrawutil.h>
#include <QGroupBox>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>

namespace vel {

namespace {

// Two small chevrons pointing along the bar, in the text colour of the mode,
// as the style's own image draws them.
class ExtensionIconEngine : public QIconEngine {
public:
    explicit ExtensionIconEngine(bool vertical) : vertical_(vertical) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPalette pal = QApplication::palette();
        QColor color = pal.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
        color.setAlphaF(0.7f);
        const qreal side = std::min(rect.width(), rect.height());
        const qreal unit = side / 16.0;
        QPainterPath path;
        for (const qreal at : {3.0, 9.0}) {
            path.moveTo(unit * at, unit * 3.5);
            path.lineTo(unit * (at + 4), unit * 8);
            path.lineTo(unit * at, unit * 12.5);
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(QRectF(rect).center() - QPointF(side / 2, side / 2));
        if (vertical_) {
            painter->translate(side, 0);
            painter->rotate(90);
        }
        painter->setPen(QPen(color, std::max<qreal>(1.0, unit * 1.6), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter->drawPath(path);
        painter->restore();
    }

    // Drawn on a transparent pixmap: the default leaves its pixels as they come.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    QIconEngine *clone() const override { return new ExtensionIconEngine(vertical_); }

private:
    bool vertical_;
};

// An image of the style's own, read as the image it is: reading it by its
// name alone asks every image-format plugin whether it knows the file.
QPixmap styleImage(const QString &name)
{
    QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/") + name, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

class ApplicationStyle : public QProxyStyle {
public:
    // The group box's frame as the style draws it, from the same image.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element != PE_FrameGroupBox || baseStyle()->name() != QLatin1String("fusion")) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        static const QPixmap frame = styleImage(QStringLiteral("fusion_groupbox.png"));
        constexpr int kTopMargin = 3;
        const auto *box = qobject_cast<const QGroupBox *>(widget);
        const int top = box && !box->isCheckable() && box->title().isEmpty()
                            ? kTopMargin
                            : std::max(proxy()->pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) +
                                  kTopMargin;
        qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), frame);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
            return QIcon(new ExtensionIconEngine(icon == SP_ToolBarVerticalExtensionButton));
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

} // namespace

QStyle *newApplicationStyle()
{
    return new ApplicationStyle;
}

void installApplicationStyle()
{
    QApplication::setStyle(newApplicationStyle());
}

} // namespace vel
