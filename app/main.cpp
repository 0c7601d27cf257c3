/*
 * Runs the program with the OpenGL view for the about cube.
 */
#include "about/gl/glsceneviewer.h"
#include "app/startup.h"

int main(int argc, char** argv) {
    return runLumset(argc, argv, GLSceneViewer::create);
}
