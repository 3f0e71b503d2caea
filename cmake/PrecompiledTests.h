#include "Precompiled.h"

#define GTEST_HAS_PTHREAD 1 // As the library's package defines it for every test.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
