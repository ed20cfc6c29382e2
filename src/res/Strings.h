#pragma once

// Every numbered text of the module, in namespace Str.

#include "res/strings/Common.h"
