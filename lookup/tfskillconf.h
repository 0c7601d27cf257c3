#pragma once

#include <QString>
#include <QWidget>
#include <memory>

namespace Ui {
class TFSkillConf;
}
class QModelIndex;
class TDM;

// The skill picker: professions, their skills, and the formats a skill can be
// written in, followed by the clear-skill templates. A double-click on a
// format appends a comment line with the skill's Russian name and the block
// text as a signal, which start-up connects to the main window. Shown
// modeless; hidden, never destroyed, when closed.
class TFSkillConf : public QWidget {
    Q_OBJECT
public:
    explicit TFSkillConf(QWidget* parent = nullptr);
    ~TFSkillConf() override;

    // The data module binds the two data grids to its result sets on creation.
    void attachDataModule(TDM* dm);

    // The format grid as the data module fills it. Row 0 is the header row
    // while the grid has more than one row and fixHeaderRow() made it so.
    void clearFormatRows();
    void appendFormatRow(const QString& label);
    void fixHeaderRow();
    int formatRowCount() const;
    int fixedFormatRows() const { return m_fixedRows; }
    QString formatRowText(int row) const;

public slots:
    // Shows the window, or brings it to the front when it is already shown.
    void BSkillAddClick();
    // Keeps the format column 26 pixels narrower than its grid.
    void Splitter2Moved();
    // Appends the block of the format or template in grid row `row`.
    void StringGrid1DblClick(int row);

signals:
    // A comment line and the block text, each line ending in CR LF.
    void skillBlockChosen(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::TFSkillConf> m_ui;
    TDM* m_dm = nullptr;
    int m_fixedRows = 0;
};
