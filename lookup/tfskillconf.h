#pragma once

#include <QPointer>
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

    // Makes the controls before the first showing: a player who never opens
    // the picker does not pay for its grids.
    void setVisible(bool visible) override;

    // Picks through the data module and shows its professions, skills and
    // format labels from the first showing on; start-up hands it over once
    // it is made.
    void attachDataModule(TDM& dm);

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
    // The controls of the .ui and their connections, once.
    void makeControls();
    // Binds the grids to the module's lists once both are there.
    void bindLists();
    void showFormatLabels();

    // None until the first showing.
    std::unique_ptr<Ui::TFSkillConf> m_ui;
    // Start-up may end the module first.
    QPointer<TDM> m_dm;
    // The format grid shows an empty header row above the module's format
    // labels, or one empty row that is no header when there are none.
    int m_fixedRows = 0;
    bool m_bound = false;
};
