/*
 * Supplies the program icon through an icon engine. For each requested size, the engine picks the
 * smallest bundled square picture that is not smaller than asked and decodes it from the resources
 * on first use. It then keeps the picture per side and scales it down when the request is smaller.
 * programIcon registers the resources before it builds the icon, so the engine's resource paths
 * resolve.
 */
#include "guicommon/programicon.h"

#include "guicommon/picture.h"
#include "resources/lumsetresources.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <map>

namespace {

class ProgramIconEngine : public QIconEngine {
public:
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = pickSide(qMin(size.width(), size.height()));
        return size.boundedTo(QSize(side, side));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const int side = pickSide(qMin(size.width(), size.height()));
        // operator[] inserts an empty pixmap for a new side, so isNull marks a picture not yet
        // decoded; a decode that fails stays null and is tried again on the next request.
        QPixmap& picture = m_pictures[side];
        if (picture.isNull())
            picture =
                guicommon::readPicture(QStringLiteral(":/images/lumset-%1.png").arg(side), "PNG");
        // The size handed out never exceeds the request, so a 24 pixel request scales the 32 pixel
        // picture down to 24.
        const QSize wanted = actualSize(size, mode, state);
        return picture.size() == wanted
                   ? picture
                   : picture.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : kSides)
            sizes.append(QSize(side, side));
        return sizes;
    }

    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("lumset-program-icon"); }

private:
    static constexpr int kSides[] = {16, 32, 48, 128};

    // The smallest picture at least as large as asked for, else the largest.
    static int pickSide(int wanted) {
        // Example: wanted 20 gives 32; wanted 200 passes every side and gives 128.
        for (const int side : kSides) {
            if (side >= wanted)
                return side;
        }
        return kSides[std::size(kSides) - 1];
    }

    std::map<int, QPixmap> m_pictures;
};

} // namespace

QIcon programIcon() {
    initLumsetResources();
    return QIcon(new ProgramIconEngine);
}
