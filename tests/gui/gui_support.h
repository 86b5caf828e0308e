#pragma once
// The former name of gui_fixture.h, for the test files that still include it.

#include "gui/gui_fixture.h"
