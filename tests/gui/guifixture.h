#pragma once

// Shared pieces of the window tests: a bot folder on disk, the window started
// on it, answers for its modal dialogs, and a picture of everything a command
// may change (to prove that a failed command changed nothing).

#include "app/startup.h"
#include "mainwindow/tform1.h"
#include "ui_tform1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QQueue>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace guitest {

inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Lines joined the way the program writes them: each one followed by CR LF.
inline QByteArray crlf(const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines)
        out += line.toUtf8() + "\r\n";
    return out;
}

// A server table with four masters; most tests only need it to exist, so that
// starting the window shows no message.
inline QByteArray defaultServerTable() {
    return crlf({"# masters", "[Chaos]", "ip 203.0.113.10", "[Loki]", "[Iris]", "[Ночь]"});
}

// A bot folder with control/ and tables/ below a temporary directory. The
// folder itself may be given a name of its own (blanks, shell characters).
class BotFolder {
public:
    explicit BotFolder(bool withServerTable = true, const QString& name = QStringLiteral("bot")) {
        m_root = QDir(m_temp.path()).filePath(name) + QLatin1Char('/');
        QDir().mkpath(m_root + QLatin1String("control"));
        QDir().mkpath(m_root + QLatin1String("tables"));
        if (withServerTable)
            writeBytes(path(QStringLiteral("tables/servers.txt")), defaultServerTable());
    }

    // Ends with a separator, as BaseDir does.
    const QString& root() const { return m_root; }
    QString path(const QString& relative) const { return m_root + relative; }
    QString configPath() const { return path(QStringLiteral("control/config.txt")); }

    void write(const QString& relative, const QByteArray& bytes) const {
        writeBytes(path(relative), bytes);
    }
    QByteArray read(const QString& relative) const { return readBytes(path(relative)); }

    // Gives every file an old modification time, so that any write shows.
    void ageFiles() const {
        const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6));
        QDirIterator it(m_root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
    }

    // Every entry below the folder with its kind, bytes and modification time.
    QStringList files() const {
        QStringList out;
        QDirIterator it(m_root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            const QString rel = info.absoluteFilePath().mid(m_root.size());
            if (info.isDir())
                out << rel + QLatin1String("/");
            else
                out << rel + QLatin1Char(' ') +
                           QString::fromLatin1(readBytes(info.absoluteFilePath()).toHex()) +
                           QLatin1Char(' ') + info.lastModified().toString(Qt::ISODateWithMs);
        }
        out.sort();
        return out;
    }

private:
    QTemporaryDir m_temp;
    QString m_root;
};

// A message box as the window showed it.
struct ShownBox {
    QString objectName;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

inline ShownBox describeBox(const QMessageBox& box) {
    return {box.objectName(), box.windowTitle(), box.text(), box.icon()};
}

// Answers the window's modal dialogs through its seam: file dialogs from a
// queue of prepared answers (a path to accept, or a cancel), message boxes by
// recording them and pressing OK.
class ModalAnswers {
public:
    void acceptFile(const QString& path) { m_files.enqueue(path); }
    void cancelFile() { m_files.enqueue(QString()); }

    TForm1::ModalRunner runner() {
        return [this](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                boxes << describeBox(*box);
                return int(QMessageBox::Ok);
            }
            if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                fileDialogs << files->objectName();
                fileDialogDirs << files->directory().absolutePath();
                if (m_files.isEmpty()) {
                    ++unanswered;
                    return int(QDialog::Rejected);
                }
                const QString path = m_files.dequeue();
                if (path.isNull())
                    return int(QDialog::Rejected);
                files->selectFile(path);
                return int(QDialog::Accepted);
            }
            ++unanswered;
            return int(QDialog::Rejected);
        };
    }

    bool filesAllUsed() const { return m_files.isEmpty(); }

    QList<ShownBox> boxes;
    QStringList fileDialogs;    // object names of the file dialogs shown
    QStringList fileDialogDirs; // the folder each of them opened in
    int unanswered = 0;

private:
    QQueue<QString> m_files;
};

// Answers real modal message boxes: a repeating timer looks for the active
// modal widget and presses its OK button, recording what it showed.
class RealBoxCloser : public QObject {
public:
    RealBoxCloser() {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == m_last)
                return;
            m_last = box;
            seen << describeBox(*box);
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
        });
        m_timer.start();
    }
    ~RealBoxCloser() override { m_timer.stop(); }

    QList<ShownBox> seen;

private:
    QTimer m_timer;
    QPointer<QMessageBox> m_last;
};

// The window started on a bot folder, with its modal dialogs answered by
// `answers`; stopped again when the session ends.
class Session {
public:
    explicit Session(const BotFolder& bot) {
        startLumset(bot.root());
        window = Form1;
        window->setModalRunner(answers.runner());
    }
    ~Session() { stopLumset(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Ui::TForm1* ui() const { return window->ui(); }

    // "Загрузить..." answered with `path`.
    void load(const QString& path) {
        answers.acceptFile(path);
        ui()->N2->trigger();
    }

    TForm1* window = nullptr;
    ModalAnswers answers;
};

// ---------------------------------------------------------------------------
// Driving controls the way the user does

// Clicks a radio button's indicator (its centre may lie beside the indicator).
inline void clickRadio(QRadioButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect indicator =
        button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

inline void clickCheckBox(QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator =
        box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

inline void setChecked(QCheckBox* box, bool checked) {
    if (box->isChecked() != checked)
        clickCheckBox(box);
}

// Types text as key presses, one character (code point) at a time; letters
// outside Latin-1 arrive as key events carrying their text, as an input
// method delivers them.
inline void typeText(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, length),
                            Qt::NoModifier);
        i += length - 1;
    }
}

// Replaces an edit field's text by typing.
inline void typeInto(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    typeText(field, text);
}

// Applies a short list of user edits, "Name=value" each: check boxes take
// on/off, radio buttons "on", lists an item text or "-" for no selection,
// edit fields their new text.
inline void applyEdits(TForm1* window, const QStringList& edits) {
    for (const QString& edit : edits) {
        const qsizetype eq = edit.indexOf(QLatin1Char('='));
        const QString name = edit.left(eq);
        const QString value = edit.mid(eq + 1);
        QWidget* widget = window->findChild<QWidget*>(name);
        QVERIFY2(widget, qPrintable(name));
        // The user first turns to the page that holds the control.
        QTabWidget* pages = window->ui()->PageControl1;
        for (int i = 0; i < pages->count(); ++i) {
            if (pages->widget(i)->isAncestorOf(widget))
                pages->setCurrentIndex(i);
        }
        if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            setChecked(box, value == QLatin1String("on"));
        } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            clickRadio(radio);
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            // A drop-down list offers no way back to "nothing selected" but a
            // document; the index is set directly for that case.
            const int index = value == QLatin1String("-") ? -1 : list->findText(value);
            QVERIFY2(value == QLatin1String("-") || index >= 0, qPrintable(edit));
            list->setCurrentIndex(index);
        } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            typeInto(field, value);
        } else {
            QFAIL(qPrintable(QStringLiteral("no way to edit ") + name));
        }
    }
}

// The state a reader sees in one control, or in a radio group given by its
// name prefix: the checked button's name, "-" for none.
inline QString describeControl(const TForm1* window, const QString& name) {
    QWidget* widget = window->findChild<QWidget*>(name);
    if (auto* list = qobject_cast<QComboBox*>(widget))
        return list->currentIndex() < 0 ? QStringLiteral("-") : list->currentText();
    if (auto* box = qobject_cast<QCheckBox*>(widget))
        return box->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        return field->text();
    QStringList checked;
    const auto radios = window->findChildren<QRadioButton*>();
    for (QRadioButton* radio : radios) {
        if (radio->objectName().startsWith(name, Qt::CaseInsensitive) && radio->isChecked())
            checked << radio->objectName();
    }
    return checked.isEmpty() ? QStringLiteral("-") : checked.join(QLatin1Char(','));
}

// Everything a command may change: the document, every control of the
// window, the memos, the caption, the document file name and the two menu
// items that a load enables.
inline QStringList windowState(const TForm1* window) {
    QStringList state;
    const Ui::TForm1* ui = window->ui();
    state << QStringLiteral("caption=") + window->windowTitle()
          << QStringLiteral("file=") + window->documentFileName()
          << QStringLiteral("N3=%1 N6=%2").arg(ui->N3->isEnabled()).arg(ui->N6->isEnabled())
          << QStringLiteral("bom=%1").arg(window->configLines().hasByteOrderMark());
    for (const QString& line : window->configLines().lines())
        state << QStringLiteral("line:") + line;
    const QWidget* central = ui->centralwidget;
    for (const QLineEdit* field : central->findChildren<QLineEdit*>())
        state << field->objectName() + QLatin1Char('=') + field->text();
    for (const QComboBox* list : central->findChildren<QComboBox*>())
        state << list->objectName() + QStringLiteral("=%1").arg(list->currentIndex());
    for (const QAbstractButton* button : central->findChildren<QAbstractButton*>()) {
        if (button->isCheckable())
            state << button->objectName() + QStringLiteral("=%1").arg(button->isChecked());
    }
    for (const QPlainTextEdit* memo : central->findChildren<QPlainTextEdit*>())
        state << memo->objectName() + QLatin1Char('=') + memo->toPlainText();
    return state;
}

// What a stopped command leaves: exactly one critical box with `title` and
// `text`, and the window and the files just as they were before it.
inline void checkStoppedWithBox(const QList<ShownBox>& boxes, const QString& title,
                                const QString& text, const QStringList& stateBefore,
                                const QStringList& stateAfter, const QStringList& filesBefore,
                                const QStringList& filesAfter) {
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, title);
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes[0].text, text);
    QCOMPARE(stateAfter, stateBefore);
    QCOMPARE(filesAfter, filesBefore);
}

} // namespace guitest
