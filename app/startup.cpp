#include "app/startup.h"

#include "about/tfabout.h"
#include "botfolder/programstate.h"
#include "guicommon/commandboundary.h"
#include "guicommon/startuptrace.h"
#include "lookup/refdata/database.h"
#include "lookup/tdm.h"
#include "lookup/tfdb.h"
#include "lookup/tfskillconf.h"
#include "mainwindow/tform1.h"
#include "worldmap/tfmap.h"

#include <QDir>
#include <QMessageBox>

TForm1* Form1 = nullptr;
TFMap* FMap = nullptr;
TFabout* Fabout = nullptr;
TFDB* FDB = nullptr;
TFSkillConf* FSkillConf = nullptr;
TDM* DM = nullptr;

namespace {

// Said once, over the shown main window: what does not work, where the
// database was looked for and why it did not open.
void tellReferenceDataMissing(const QStringList& looked, const QString& reason) {
    QStringList paths;
    for (const QString& path : looked)
        paths.append(QDir::toNativeSeparators(path));
    Form1->disableReferenceLookups(
        QStringLiteral("Недоступно: справочная база не открылась.\n%1").arg(reason));
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kAppTitle),
                    QStringLiteral("Справочная база не открылась, поэтому поиск NPC торговцев и "
                                   "база скиллов недоступны. Настройки, блоки и карта работают.\n\n"
                                   "Где искали базу:\n%1\n\nПричина: %2")
                        .arg(paths.join(QLatin1Char('\n')), reason),
                    QMessageBox::Ok, Form1);
    box.setObjectName(QStringLiteral("NoReferenceDataBox"));
    guicommon::runModal(box);
}

} // namespace

void startLumset(const StartupOptions& options) {
    // The main window comes first: its creation finds BaseDir and the
    // master servers, which the later windows rely on.
    Form1 = new TForm1(options.programDir);

    // The trade search: Button4 asks for buy blocks, Button3 for the sell
    // NPC. Like the other lookup windows it has no parent, so its controls
    // never answer a search of the main window for its own by name.
    FDB = new TFDB();
    QObject::connect(Form1, &TForm1::tradeSearchRequested, FDB, &TFDB::showForTradePick);
    QObject::connect(FDB, &TFDB::buyBlockChosen, Form1, &TForm1::appendBuyBlock);
    QObject::connect(FDB, &TFDB::sellNpcPicked, Form1, &TForm1::setSellNpc);

    // The world map: the main window asks for it with the pick mode, and a
    // pick comes back into the lock map or storage NPC field. It has no
    // parent, so its Button1..Button101 never answer a search of the main
    // window for its own Button1 or Button5.
    FMap = new TFMap();
    QObject::connect(Form1, &TForm1::worldMapRequested, FMap, &TFMap::pick);
    QObject::connect(FMap, &TFMap::lockMapPicked, Form1, &TForm1::setLockMap);
    QObject::connect(FMap, &TFMap::storageNpcPicked, Form1, &TForm1::setStorageNpc);

    // The skill picker, shown modeless.
    FSkillConf = new TFSkillConf();
    QObject::connect(Form1, &TForm1::skillPickerRequested, FSkillConf,
                     &TFSkillConf::BSkillAddClick);
    QObject::connect(FSkillConf, &TFSkillConf::skillBlockChosen, Form1, &TForm1::appendSkillBlock);
    // Left open, it would keep the program running after the main window.
    QObject::connect(Form1, &TForm1::closing, FSkillConf, &QWidget::hide);

    // The database module, handed to both lookup windows. Editing settings
    // needs no reference data: without it the program says so once and
    // starts with the buttons that need it off.
    const QStringList databases = options.databasePath.isEmpty()
                                      ? refdata::databaseCandidates(options.programDir)
                                      : QStringList{options.databasePath};
    QString reason;
    DM = TDM::create(databases, reason);
    if (DM) {
        FDB->attachDataModule(*DM);
        FSkillConf->attachDataModule(*DM);
        // A failure here is shown once per showing of the picker, and the
        // skill lists stay as far as they were filled.
        guicommon::runRepeatedCommand(FSkillConf, [] { DM->openProfessions(); });
    }

    // The about window comes last. Its 3-D view is made on its first showing;
    // the main window's closing frees that view's rendering context.
    Fabout = new TFabout(options.sceneViewFactory, Form1);
    QObject::connect(Form1, &TForm1::aboutRequested, Fabout, &TFabout::showModally);
    QObject::connect(Form1, &TForm1::closing, Fabout, &TFabout::releaseRenderingContext);

    // Only the main window is shown, once every window exists.
    guicommon::traceStartup("windows");
    if (!options.preferencesPath.isEmpty())
        Form1->keepPreferencesIn(options.preferencesPath);
    Form1->show();
    if (!DM)
        tellReferenceDataMissing(databases, reason);
    // A database other than the program's own is said where it stays in view.
    const QString databaseNote =
        DM ? refdata::databaseNote(databases, DM->databasePath()) : QString();
    if (!databaseNote.isEmpty())
        Form1->showStatusNote(databaseNote);
    // A file named on the command line is loaded into the shown window, so
    // an error about it shows over the window.
    if (!options.documentPath.isEmpty())
        Form1->openDocument(options.documentPath);
}

void stopLumset() {
    delete DM;
    DM = nullptr;
    delete FSkillConf;
    FSkillConf = nullptr;
    delete FDB;
    FDB = nullptr;
    delete Fabout;
    Fabout = nullptr;
    delete FMap;
    FMap = nullptr;
    delete Form1;
    Form1 = nullptr;
}
