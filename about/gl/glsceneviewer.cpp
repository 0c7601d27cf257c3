#include "about/gl/glsceneviewer.h"

#include <QSurfaceFormat>

#include <GL/gl.h>
#include <GL/glu.h>

namespace {

// The camera: a focal length of 4 over the 73-pixel view at 96 dots per inch
// puts the near plane here, with a half-width and half-height of 0.5 on it.
constexpr double kNear = 4.0 * 2.0 * 96.0 / (73.0 * 25.4);
constexpr double kHalfExtent = 0.5;
constexpr double kCameraZ = -1.27;

// A symmetric frustum with no far limit: the limit of glFrustum's matrix as
// the far plane goes to infinity (column-major).
void loadInfiniteFrustum() {
    const double scale = kNear / kHalfExtent;
    const GLdouble matrix[16] = {scale, 0, 0, 0, 0, scale, 0, 0, 0, 0, -1, -1, 0, 0, -2 * kNear, 0};
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(matrix);
}

void setLight() {
    const GLfloat position[4] = {10, 10, -15, 1};
    const GLfloat white[4] = {1, 1, 1, 1};
    const GLfloat black[4] = {0, 0, 0, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
    glLightfv(GL_LIGHT0, GL_AMBIENT, black);
    glLightfv(GL_LIGHT0, GL_SPECULAR, black);
    glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 180);
    glLightf(GL_LIGHT0, GL_CONSTANT_ATTENUATION, 1);
    glLightf(GL_LIGHT0, GL_LINEAR_ATTENUATION, 0);
    glLightf(GL_LIGHT0, GL_QUADRATIC_ATTENUATION, 0);
}

// The unit cube centred on the origin, faces wound counter-clockwise seen
// from outside, normals outward.
void drawCube() {
    struct Face {
        GLfloat normal[3];
        GLfloat corners[4][3];
    };
    static const Face faces[6] = {
        {{0, 0, 1}, {{-.5f, -.5f, .5f}, {.5f, -.5f, .5f}, {.5f, .5f, .5f}, {-.5f, .5f, .5f}}},
        {{0, 0, -1}, {{.5f, -.5f, -.5f}, {-.5f, -.5f, -.5f}, {-.5f, .5f, -.5f}, {.5f, .5f, -.5f}}},
        {{1, 0, 0}, {{.5f, -.5f, .5f}, {.5f, -.5f, -.5f}, {.5f, .5f, -.5f}, {.5f, .5f, .5f}}},
        {{-1, 0, 0}, {{-.5f, -.5f, -.5f}, {-.5f, -.5f, .5f}, {-.5f, .5f, .5f}, {-.5f, .5f, -.5f}}},
        {{0, 1, 0}, {{-.5f, .5f, .5f}, {.5f, .5f, .5f}, {.5f, .5f, -.5f}, {-.5f, .5f, -.5f}}},
        {{0, -1, 0}, {{-.5f, -.5f, -.5f}, {.5f, -.5f, -.5f}, {.5f, -.5f, .5f}, {-.5f, -.5f, .5f}}},
    };
    glBegin(GL_QUADS);
    for (const Face& face : faces) {
        glNormal3fv(face.normal);
        for (const auto& corner : face.corners)
            glVertex3fv(corner);
    }
    glEnd();
}

} // namespace

GLSceneViewer::GLSceneViewer(const CubeScene& scene, QWidget* parent)
    : QOpenGLWidget(parent), m_scene(scene) {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setDepthBufferSize(24);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    setFormat(format);
}

QWidget* GLSceneViewer::create(const CubeScene& scene, QWidget* parent) {
    return new GLSceneViewer(scene, parent);
}

void GLSceneViewer::initializeGL() {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_NORMALIZE);
    const GLfloat sceneAmbient[4] = {0.2f, 0.2f, 0.2f, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, sceneAmbient);
}

void GLSceneViewer::paintGL() {
    const QColor face = palette().color(QPalette::Window);
    glClearColor(GLclampf(face.redF()), GLclampf(face.greenF()), GLclampf(face.blueF()), 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    loadInfiniteFrustum();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 0, kCameraZ, 0, 0, 0, 0, 1, 0);
    setLight();

    // Turn about the up axis, then roll about the facing axis as it lies
    // after the turn.
    glRotated(m_scene.turnAngle, 0, 1, 0);
    glRotated(m_scene.rollAngle, 0, 0, 1);

    const GLfloat ambient[4] = {0.2f, 0.2f, 0.2f, 1};
    const GLfloat black[4] = {0, 0, 0, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, m_scene.diffuse.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, m_scene.emission.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, black);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 0);
    drawCube();
}
