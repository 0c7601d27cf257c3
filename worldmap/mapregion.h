#pragma once

#include <QWidget>

// A click area over the world picture: it draws nothing, so the picture shows
// through, and it shows a pointing hand while it is shown. A click is a left
// press and release inside it, as with a button.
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

private:
    QString m_mapName;
    bool m_pressed = false;
};
