// What every test file uses on top of the common headers.
#define GTEST_HAS_PTHREAD 1  // As the library was built and its CMake target defines it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Precompiled.h"
