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

namespace vel {

namespace {

// Two chevrons pointing along the bar, in the text colour of the mode.
class ExtensionIconEngine : public QIconEngine {
public:
    explicit ExtensionIconEngine(bool vertical) : vertical_(vertical) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPalette pal = QApplication::palette();
        const QColor color = pal.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
        const qreal side = std::min(rect.width(), rect.height());
        const qreal unit = side / 8.0;
        QPainterPath path;
        for (int k = 0; k < 2; ++k) {
            const qreal at = unit * (1.5 + 3 * k);
            path.moveTo(at, unit * 1.5);
            path.lineTo(at + unit * 2, unit * 4);
            path.lineTo(at, unit * 6.5);
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.center() - QPointF(side / 2, side / 2) + QPointF(0.5, 0.5));
        if (vertical_) {
            painter->translate(side, 0);
            painter->rotate(90);
        }
        painter->setPen(QPen(color, std::max<qreal>(1.0, unit), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(path);
        painter->restore();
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
