#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <memory>

namespace Ui {
class TFDB;
}
class QModelIndex;
class ResultSetModel;
class TDM;

// What the trade search window picks for: 1 a buy request (each double-click
// appends a buy block), 0 the sell NPC (a double-click sets it and closes the
// window). Program-wide, 0 at start; set only by the two ways of opening the
// window.
extern unsigned char TradePickMode;

// The NPC trade search window: lists the trade offers of the reference
// database, searched by item and map name. It is hidden between uses and
// knows nothing of the main window: picks leave as signals, which start-up
// connects.
class TFDB : public QDialog {
    Q_OBJECT
public:
    explicit TFDB(QWidget* parent = nullptr);
    ~TFDB() override;

    // Makes the controls before the first showing: a player who never opens
    // the window does not pay for them.
    void setVisible(bool visible) override;

    // Searches through the data module and shows its trade search from the
    // first opening on; start-up hands it over once it is made.
    void attachDataModule(TDM& dm);

public slots:
    // Opens the window modally for a buy request (1) or the sell NPC (0);
    // what the main window's Button4 and Button3 ask for.
    void showForTradePick(int tradePickMode);
    void Button4Click();
    void Button3Click();

    // The search: runs on every change of either search field.
    void Edit1Change();
    // Column set-up by the two check boxes and whether the search panel shows.
    void CheckBox1Click();
    void CheckBox2Click();
    void DBGrid1DblClick(const QModelIndex& index);

signals:
    // A complete buy block (nine lines, each ending in CR LF, the last empty).
    void buyBlockChosen(const QString& text);
    // "<map> <X> <Y>" of the picked place.
    void sellNpcPicked(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The controls of the .ui and their connections, once.
    void makeControls();
    // Binds the grid to the module's trade search once both are there.
    void bindTrades();
    // Each shown column as wide as its title and texts, within the grid.
    void fitColumns();

    // None until the first opening.
    std::unique_ptr<Ui::TFDB> m_ui;
    // Start-up may end the module first.
    QPointer<TDM> m_dm;
    ResultSetModel* m_model = nullptr;
};
