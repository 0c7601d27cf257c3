#pragma once

// The data module on the test database and the two lookup windows it is
// handed to, as start-up makes them, plus the ways a player reaches their
// rows.

#include "lookup/tdm.h"
#include "lookup/tfdb.h"
#include "lookup/tfskillconf.h"
#include "lookuptestdb.h"

#include <QAbstractItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>
#include <memory>

namespace lookuptest {

struct LookupWindows {
    LookupWindows()
        : dm(std::make_unique<TDM>(testDatabase())), fdb(std::make_unique<TFDB>()),
          skillConf(std::make_unique<TFSkillConf>()) {
        fdb->attachDataModule(*dm);
        skillConf->attachDataModule(*dm);
        dm->openProfessions();
    }
    ~LookupWindows() {
        dm.reset();
        skillConf.reset();
        fdb.reset();
    }
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TFDB> fdb;
    std::unique_ptr<TFSkillConf> skillConf;
};

// The row of a grid whose cell in `column` shows `text`, or -1.
inline int rowShowing(const QAbstractItemModel* model, const QString& text, int column = 0) {
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, column).data().toString() == text)
            return r;
    return -1;
}

// Clicks (or double-clicks) a row of a shown grid as a player does.
inline void clickRow(QTableView* view, int row, bool twice = false, int column = 0) {
    const QModelIndex index = view->model()->index(row, column);
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

// A player's way to a skill in the skill picker's two data grids:
// "Profession" or "Profession/Skill (rus)".
inline void follow(QTableView* professions, QTableView* skills, const QString& path) {
    const QStringList parts = path.split(QLatin1Char('/'));
    const int prof = rowShowing(professions->model(), parts.at(0));
    QVERIFY2(prof >= 0, qPrintable(parts.at(0)));
    clickRow(professions, prof);
    if (parts.size() > 1) {
        const int skill = rowShowing(skills->model(), parts.at(1));
        QVERIFY2(skill >= 0, qPrintable(parts.at(1)));
        clickRow(skills, skill);
    }
}

// One column of every row of a grid.
inline QStringList columnTexts(const QAbstractItemModel* model, int column) {
    QStringList texts;
    for (int r = 0; r < model->rowCount(); ++r)
        texts.append(model->index(r, column).data().toString());
    return texts;
}

} // namespace lookuptest
