/*
 * Replaces the icons of the two bar extension buttons with icons whose engine asks the base style
 * for the real icon only when a paint, pixmap or size query needs it, and passes every other icon
 * straight through. It also draws the frame of a group box that has no title and no check box,
 * under the fusion base style, from the style's frame picture. That picture is read once as PNG
 * and kept for later frames.
 */
#include "guicommon/deferrediconstyle.h"

#include "guicommon/picture.h"

#include <QGroupBox>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>
#include <qdrawutil.h>

namespace {

// Asks the style for the real icon on the first use that needs pixels.
class DeferredIconEngine : public QIconEngine {
public:
    // The style and widget are held through QPointer, so if the style is destroyed before first
    // use, real() yields an empty icon instead of using a dangling pointer.
    DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
        : m_style(style), m_which(which), m_widget(widget) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return real().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return real().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return real().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return real().availableSizes(mode, state);
    }
    // A clone copies m_made and m_icon, so cloning after first use keeps the icon already made.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
    QString key() const override { return QStringLiteral("lumset-deferred-standard-icon"); }

private:
    // m_made is set even when the style is gone, so later calls never retry and keep returning the
    // empty icon.
    const QIcon& real() {
        if (!m_made) {
            if (m_style)
                m_icon = m_style->standardIcon(m_which, nullptr, m_widget.data());
            m_made = true;
        }
        return m_icon;
    }

    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QPointer<const QWidget> m_widget;
    QIcon m_icon;
    bool m_made = false;
};

} // namespace

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                      const QWidget* widget) const {
    // The extension buttons of menu and tool bars show only when a bar is
    // too narrow for its entries; their icons need no option.
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // The engine gets baseStyle(), not this proxy, so the icon comes from the desktop style
    // itself.
    return QIcon(new DeferredIconEngine(baseStyle(), icon, widget));
}

void DeferredIconStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                      QPainter* painter, const QWidget* widget) const {
    const auto* frame = qobject_cast<const QGroupBox*>(widget);
    // Any other element, a checkable or titled box, or a base style other than fusion keeps the
    // normal drawing.
    if (element != PE_FrameGroupBox || !frame || frame->isCheckable() ||
        !frame->title().isEmpty() || baseStyle()->name() != QLatin1String("fusion")) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Read on the first such frame and kept in the mutable member, since drawPrimitive is const.
    if (m_groupFrame.isNull())
        m_groupFrame = guicommon::readPicture(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"),
            "PNG");
    // The desktop style's frame: the picture's corners and edges drawn 3
    // pixels below the top.
    qDrawBorderPixmap(painter, option->rect.adjusted(0, 3, 0, 0), QMargins(6, 6, 6, 6),
                      m_groupFrame);
}
