// The Qt headers nearly every test reads, precompiled once for all tests of the core (see
// tests/CMakeLists.txt). Only headers from outside the project belong here: a project header
// in it would compile every test again whenever that header changed.
#pragma once

#include <QtCore>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
