#pragma once

// Every numbered text of the module, in namespace Str.

#include "res/strings/Annotations.h"
#include "res/strings/Common.h"
#include "res/strings/CoverDialogs.h"
#include "res/strings/Documents.h"
#include "res/strings/Ocr.h"
#include "res/strings/PageFiles.h"
#include "res/strings/Papers.h"
#include "res/strings/Print.h"
#include "res/strings/Speller.h"
#include "res/strings/Viewer.h"
