#pragma once

#include <QImage>
#include <QWidget>
#include <future>

// The world picture, 2800 x 1949 pixels, painted straight from its one
// decoded image (no second copy as a pixmap). Decoding takes a few tens of
// milliseconds, so it can run on a worker thread before the window is first
// shown; the first showing waits for it, or decodes itself when it was never
// started.
class MapPicture : public QWidget {
    Q_OBJECT

public:
    explicit MapPicture(QWidget* parent);
    ~MapPicture() override;

    // The compiled-in JPEG, decoded. A damaged picture gives a null image;
    // the map then shows a blank ground but its pick points still work.
    static QImage decode();

    // Starts decoding on a worker thread; does nothing when it has started.
    void startDecoding();
    // Makes sure the image is there: waits for the worker or decodes here.
    void finishDecoding();
    bool isDecoded() const { return m_decoded; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::future<QImage> m_decoding;
    QImage m_image;
    bool m_decoded = false;
};
