#pragma once

#include "platform/window/Command.h"
#include "support/PathOrList.h"

namespace kvx {

class CMutantDocTemplate;

/// Opens `source` in `docTemplate` as opening a file there does, and gives the viewer frame `command` when that open
/// gave the document: after a refused or cancelled open the frame still shows the document before, which must not
/// be printed or recognised in its place. Returns whether the command ran.
bool OpenAndSendCommand(CMutantDocTemplate& docTemplate, const PathOrList& source, CommandId command);

} // namespace kvx
