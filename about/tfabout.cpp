#include "about/tfabout.h"

#include "botfolder/programstate.h"
#include "guicommon/commandboundary.h"
#include "ui_tfabout.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QMessageBox>
#include <QMouseEvent>
#include <QUrl>

// Placeholders of this project, not of any real site or person.
const QString TFabout::kWebPage = QStringLiteral("https://lumset.example.org/");
const QString TFabout::kMailAddress = QStringLiteral("lumset@example.org");

namespace {

// The program's version, four whole numbers, given by the build.
const QString kVersionText = QStringLiteral(LUMSET_VERSION_TEXT);

void openWithDesktop(const QString& link) {
    // The desktop's handler wants a valid URL: blanks in the link text are
    // sent percent-encoded. Whether a handler exists is not examined.
    QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode));
}

} // namespace

TFabout::TFabout(SceneViewFactory sceneViewFactory, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TFabout>()),
      m_sceneViewFactory(std::move(sceneViewFactory)), m_frameClock(m_scene, this),
      m_openLink(openWithDesktop) {
    // The same small dialog font as the main window, set before the controls
    // exist so each of them resolves its font once.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    setFont(font);
    m_ui->setupUi(this);
    // A fixed border with only the close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(254, 80);
    move(474, 357);
    setMouseTracking(true);

    QPalette black = palette();
    black.setColor(QPalette::WindowText, Qt::black);
    setPalette(black);
    QPalette blue = m_ui->Label4->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    m_ui->Label4->setPalette(blue);

    m_ui->Label4->setText(kWebPage);
    m_ui->Label2->setText(QStringLiteral("mailto:") + kMailAddress);
    for (QLabel* link : {m_ui->Label4, m_ui->Label2})
        link->installEventFilter(this);
    setSceneView(m_ui->GLSceneViewer1);

    m_frameClock.setObjectName(QStringLiteral("GLCadencer1"));
    m_colourTimer.setObjectName(QStringLiteral("Timer1"));
    m_colourTimer.setInterval(10);
    connect(&m_colourTimer, &QTimer::timeout, this, &TFabout::Timer1Timer);
    m_draw = [this](int count) { return int(m_random.bounded(count)); };

    FormCreate();
}

TFabout::~TFabout() = default;

void TFabout::FormCreate() {
    m_ui->Label5->setText(QStringLiteral("Lumset v") + kVersionText);
    for (QLabel* label : findChildren<QLabel*>())
        label->adjustSize();
}

void TFabout::showModally() {
    m_frameClock.start();
    m_colourTimer.start();
    guicommon::runModal(*this);
}

void TFabout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    createSceneView();
    FormShow();
}

void TFabout::FormShow() {
    m_random.seed(quint32(QDateTime::currentMSecsSinceEpoch()));
    m_colours.initialise(m_draw);
}

// Every way of closing the window (its close box, the system's close command,
// Escape) ends in hiding it; a hide by the window system itself (minimising)
// leaves it open.
void TFabout::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        FormClose();
}

void TFabout::FormClose() {
    m_frameClock.stop();
    m_colourTimer.stop();
}

void TFabout::Timer1Timer() {
    const ColourCycle::Colours colours = m_colours.step(m_draw);
    m_scene.diffuse = colours.diffuse;
    m_scene.emission = colours.emission;
}

void TFabout::createSceneView() {
    if (m_sceneViewMade || !m_sceneViewFactory)
        return;
    m_sceneViewMade = true;
    QWidget* placeholder = m_sceneView;
    QWidget* view = m_sceneViewFactory(m_scene, this);
    view->setGeometry(placeholder->geometry());
    setSceneView(view);
    delete placeholder;
    view->show();
}

void TFabout::setSceneView(QWidget* view) {
    view->setObjectName(QStringLiteral("GLSceneViewer1"));
    view->installEventFilter(this);
    connect(&m_frameClock, &SpinClock::progressed, view, qOverload<>(&QWidget::update));
    m_sceneView = view;
}

void TFabout::releaseRenderingContext() {
    if (!m_sceneViewMade)
        return;
    // Destroying the view frees its context; an empty placeholder takes its
    // place, and a later showing would make a new view.
    auto* placeholder = new QWidget(this);
    placeholder->setGeometry(m_sceneView->geometry());
    delete m_sceneView;
    setSceneView(placeholder);
    placeholder->show();
    m_sceneViewMade = false;
}

void TFabout::Label4Click() {
    m_openLink(kWebPage);
}

void TFabout::Label2Click() {
    // The blank before the question mark and the one in the subject are part
    // of the link as the program has always built it.
    m_openLink(QStringLiteral("mailto:") + kMailAddress + QStringLiteral(" ?subject=") +
               m_ui->Label5->text());
}

bool TFabout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_sceneView && event->type() == QEvent::MouseButtonPress) {
        GLSceneViewer1MouseDown(static_cast<QMouseEvent*>(event)->buttons());
        return false;
    }
    auto* label = qobject_cast<QLabel*>(watched);
    if (label && (label == m_ui->Label4 || label == m_ui->Label2)) {
        if (event->type() == QEvent::MouseMove) {
            Label4MouseMove(label);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // A click is a left press and release over the same label.
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton &&
                label->rect().contains(mouse->position().toPoint()))
                label == m_ui->Label4 ? Label4Click() : Label2Click();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFabout::Label4MouseMove(QLabel* label) {
    QFont underlined = label->font();
    underlined.setUnderline(true);
    label->setFont(underlined);
}

void TFabout::mouseMoveEvent(QMouseEvent* event) {
    // Moves over the controls that do not follow the mouse reach the window
    // too; only the bare surface clears the underline.
    if (!childAt(event->position().toPoint()))
        FormMouseMove();
    QDialog::mouseMoveEvent(event);
}

void TFabout::FormMouseMove() {
    for (QLabel* link : {m_ui->Label4, m_ui->Label2}) {
        QFont plain = link->font();
        plain.setUnderline(false);
        link->setFont(plain);
    }
}

void TFabout::GLSceneViewer1MouseDown(Qt::MouseButtons buttons) {
    if (!(buttons & Qt::MiddleButton))
        return;
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kAppTitle),
                    QStringLiteral("ээээ... это зачем? =)"), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("MiddleButtonBox"));
    guicommon::runModal(box);
}
