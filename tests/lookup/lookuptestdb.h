#pragma once

// The test reference database, built from tests/lookup/testdata.sql; its path
// comes from the test's environment.

#include <QString>
#include <QtGlobal>

namespace lookuptest {

inline QString testDatabase() {
    return qEnvironmentVariable("LUMSET_TEST_DATABASE");
}

} // namespace lookuptest
