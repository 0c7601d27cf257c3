// What the main window knows of its changes: the marker in the caption, which
// shows exactly while the controls or memos differ from what the last load or
// save left, and the bar that says when another program changed the file the
// window shows.
#include "mainwindow/memotext.h"
#include "mainwindow/tform1.h"

#include "botfolder/programstate.h"
#include "document/lumseterror.h"
#include "guicommon/commandboundary.h"
#include "ui_tform1.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

void TForm1::watchForChanges() {
    const QWidget* central = m_ui->centralwidget;
    for (QCheckBox* box : central->findChildren<QCheckBox*>())
        connect(box, &QCheckBox::stateChanged, this, &TForm1::controlEdited);
    for (QRadioButton* button : central->findChildren<QRadioButton*>())
        connect(button, &QRadioButton::toggled, this, &TForm1::controlEdited);
    for (QComboBox* list : central->findChildren<QComboBox*>())
        connect(list, &QComboBox::currentIndexChanged, this, &TForm1::controlEdited);
    for (QLineEdit* field : central->findChildren<QLineEdit*>())
        connect(field, &QLineEdit::textChanged, this, &TForm1::controlEdited);
    // Colouring a memo does not change its contents.
    for (size_t k = 0; k < m_memos.size(); ++k) {
        connect(m_memos[k]->document(), &QTextDocument::contentsChange, this,
                [this, k](int position, int, int added) { memoEdited(k, position, added); });
    }
    rememberMemos();
}

void TForm1::controlEdited() {
    if (m_showing)
        return;
    m_controlsChanged = controlsDiffer();
    updateMarker();
}

void TForm1::memoEdited(size_t kind, qsizetype position, qsizetype added) {
    MemoLeft& left = m_memoLeft[kind];
    if (m_showing) {
        // Whatever is shown now is compared whole.
        left.head = left.tail = 0;
        return;
    }
    // What no edit since has touched: the head and tail of the memo left as
    // they were. A memo of another length has changed; one of the same
    // length (an edit and its undo, a character typed over another) is
    // compared only between them, so a keystroke in a memo of megabytes
    // reads only what it touched.
    const QTextDocument* document = m_memos[kind]->document();
    const qsizetype length = document->characterCount() - 1;
    left.head = qMin(left.head, position);
    left.tail = qMax<qsizetype>(0, qMin(left.tail, length - position - added));
    if (length != left.raw.size()) {
        m_memoChanged[kind] = true;
    } else {
        const qsizetype end = qMax(left.head, length - left.tail);
        QTextCursor touched(m_memos[kind]->document());
        touched.setPosition(int(left.head));
        touched.setPosition(int(end), QTextCursor::KeepAnchor);
        const std::optional<bool> same = sameMemoSpan(
            QStringView(left.raw).mid(left.head, end - left.head), touched.selectedText());
        m_memoChanged[kind] =
            same ? !*same : memoText(m_memos[kind]) != ownMemoText(document, left.raw);
    }
    updateMarker();
}

bool TForm1::holdsChanges() const {
    return m_controlsChanged ||
           std::any_of(m_memoChanged.begin(), m_memoChanged.end(), [](bool c) { return c; });
}

void TForm1::updateMarker() {
    const bool changed = holdsChanges();
    if (changed == isWindowModified())
        return;
    // The placeholder is in the caption only while there are changes, so
    // the caption reads exactly as loaded or saved otherwise.
    QString title = windowTitle();
    if (changed) {
        setWindowTitle(title + QLatin1String("[*]"));
        setWindowModified(true);
        return;
    }
    if (title.endsWith(QLatin1String("[*]")))
        title.chop(3);
    setWindowModified(false);
    setWindowTitle(title);
}

void TForm1::rememberMemos() {
    for (size_t k = 0; k < m_memos.size(); ++k) {
        MemoLeft& left = m_memoLeft[k];
        left.raw = m_memos[k]->document()->toRawText();
        left.head = left.tail = left.raw.size();
        m_memoChanged[k] = false;
    }
    updateMarker();
}

void TForm1::showStoredDocument() {
    const QScopedValueRollback<bool> showing(m_showing, true);
    ConfigToForm(loadSettings(m_document.lines()));
    for (size_t k = 0; k < m_memos.size(); ++k) {
        const QString stored = m_document.memo(blocks::Kind(k)).text();
        if (memoText(m_memos[k]) != stored)
            setMemoText(m_memos[k], stored);
    }
    m_controlsChanged = false;
    rememberMemos();
}

void TForm1::knowFile(const QString& path, const fileio::FileStamp& stamp) {
    m_known.path = path;
    m_known.stamp = stamp;
    m_dismissedStamp = {};
    if (auto* bar = findChild<QWidget*>(QStringLiteral("ChangedOnDiskBar")))
        bar->hide();
    watchKnownFile();
}

void TForm1::watchKnownFile() {
    if (!m_watcher) {
        m_watcher = new QFileSystemWatcher(this);
        // A save by another program comes as several events (a write, a
        // rename over the file); the file is looked at once they are over.
        m_diskCheck = new QTimer(this);
        m_diskCheck->setSingleShot(true);
        m_diskCheck->setInterval(150);
        connect(m_diskCheck, &QTimer::timeout, this, &TForm1::checkFileOnDisk);
        const auto later = [this] { m_diskCheck->start(); };
        connect(m_watcher, &QFileSystemWatcher::fileChanged, this, later);
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, later);
    }
    const QStringList watched = m_watcher->files() + m_watcher->directories();
    if (!watched.isEmpty())
        m_watcher->removePaths(watched);
    if (m_known.path.isEmpty())
        return;
    // The folder too: a file replaced by a rename is a new file, which the
    // watch on the old one does not see.
    const QFileInfo file(m_known.path);
    m_watcher->addPath(file.absolutePath());
    if (file.exists())
        m_watcher->addPath(file.absoluteFilePath());
}

void TForm1::checkFileOnDisk() {
    if (m_known.path.isEmpty())
        return;
    const QString file = QFileInfo(m_known.path).absoluteFilePath();
    if (!m_watcher->files().contains(file) && QFileInfo::exists(file))
        m_watcher->addPath(file);
    const fileio::FileStamp now = fileio::currentStamp(m_known.path);
    if (now == m_known.stamp || now.state == fileio::FileStamp::Missing || now == m_dismissedStamp)
        return;
    showChangedOnDiskBar();
}

void TForm1::showChangedOnDiskBar() {
    auto* bar = findChild<QFrame*>(QStringLiteral("ChangedOnDiskBar"), Qt::FindDirectChildrenOnly);
    if (!bar) {
        bar = new QFrame(this);
        bar->setObjectName(QStringLiteral("ChangedOnDiskBar"));
        bar->setFrameShape(QFrame::StyledPanel);
        bar->setAutoFillBackground(true);
        QPalette colours = bar->palette();
        colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
        colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
        bar->setPalette(colours);
        auto* text = new QLabel(bar);
        text->setObjectName(QStringLiteral("ChangedOnDiskText"));
        text->setWordWrap(true);
        auto* reload = new QPushButton(QStringLiteral("Перезагрузить"), bar);
        reload->setObjectName(QStringLiteral("ReloadButton"));
        auto* keep = new QPushButton(QStringLiteral("Не перезагружать"), bar);
        keep->setObjectName(QStringLiteral("KeepButton"));
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(reload);
        buttons->addWidget(keep);
        auto* layout = new QVBoxLayout(bar);
        layout->setContentsMargins(6, 4, 6, 4);
        layout->addWidget(text);
        layout->addLayout(buttons);
        connect(reload, &QPushButton::clicked, this, &TForm1::reloadChangedFile);
        connect(keep, &QPushButton::clicked, this, [this, bar] {
            m_dismissedStamp = fileio::currentStamp(m_known.path);
            bar->hide();
        });
    }
    bar->findChild<QLabel*>(QStringLiteral("ChangedOnDiskText"))
        ->setText(QStringLiteral("Файл «%1» изменён другой программой.")
                      .arg(elideForMessage(QFileInfo(m_known.path).fileName(), 60)));
    bar->show();
    bar->raise();
    placeChangedOnDiskBar();
}

void TForm1::placeChangedOnDiskBar() {
    auto* bar = findChild<QWidget*>(QStringLiteral("ChangedOnDiskBar"), Qt::FindDirectChildrenOnly);
    if (!bar || !bar->isVisible())
        return;
    const int barWidth = width() - 8;
    const int barHeight = bar->heightForWidth(barWidth) > 0 ? bar->heightForWidth(barWidth)
                                                            : bar->sizeHint().height();
    bar->setGeometry(4, height() - barHeight - 4, barWidth, barHeight);
}

void TForm1::reloadChangedFile() {
    if (holdsChanges()) {
        QMessageBox box(QMessageBox::Question, QString::fromLatin1(kAppTitle),
                        QStringLiteral("Загрузить файл заново? Изменения в окне будут потеряны."),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setObjectName(QStringLiteral("ReloadQuestion"));
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Перезагрузить"));
        box.button(QMessageBox::No)->setText(QStringLiteral("Отмена"));
        box.setDefaultButton(QMessageBox::No);
        if (guicommon::runModal(box) != QMessageBox::Yes)
            return;
    }
    const QString path = m_known.path;
    runCommand([this, &path] {
        fileio::FileStamp stamp;
        std::optional<ConfigDocument> document = readDocument(path, &stamp);
        if (document)
            showDocument(std::move(*document), stamp, path);
    });
}
