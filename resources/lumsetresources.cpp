/*
 * Runs Q_INIT_RESOURCE once only, through a function-local static's one-time initialisation.
 */
#include "resources/lumsetresources.h"

#include <QtGlobal>

void initLumsetResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(lumset);
        return true;
    }();
    Q_UNUSED(registered);
}
