// The headers of the tests of the core and the Qt Widgets headers, precompiled once for all
// tests of the windows (see tests/CMakeLists.txt).
#pragma once

#include "PrecompiledCoreHeaders.h"

#include <QtGui>
#include <QtWidgets>
