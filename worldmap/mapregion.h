#pragma once

#include <QWidget>

// A click area over the world picture: it draws nothing but a focus frame, so
// the picture shows through, and it shows a pointing hand while it is shown.
// A click is a left press and release inside it, as with a button; Tab
// reaches it, and Space, Return or Enter pick it, so the window works
// without a mouse.
class MapRegion : public QWidget {
    Q_OBJECT

public:
    MapRegion(const QString& mapName, QWidget* parent);

    const QString& mapName() const { return m_mapName; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_mapName;
    bool m_pressed = false;
};
