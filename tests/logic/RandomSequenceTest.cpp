#include "Driver.h"
#include <gtest/gtest.h>
