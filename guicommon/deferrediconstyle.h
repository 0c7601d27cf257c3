#pragma once

#include <QPixmap>
#include <QProxyStyle>

// The desktop style, with the icons of the bars' extension buttons made when
// they are first painted instead of when a bar asks for them. A menu bar asks for its
// extension button's icon as it is created, and reading that picture's
// format loads and probes every image format plugin (the JPEG decoder
// among them), long before any picture needs one.
class DeferredIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // A captionless group frame, drawn from the style's own frame picture,
    // which is read as the PNG it is (the style reads it by file name, which
    // asks every image plugin first).
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    mutable QPixmap m_groupFrame;
};
