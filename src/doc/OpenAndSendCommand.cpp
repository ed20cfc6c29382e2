#include "doc/OpenAndSendCommand.h"

#include "doc/MutantDocTemplate.h"

namespace kvx {

bool OpenAndSendCommand(CMutantDocTemplate& docTemplate, const PathOrList& source, CommandId command)
{
    if (source.IsEmpty() || !docTemplate.OpenDocumentFile(source, true))
        return false;
    return docTemplate.SendToFaxFrame(command);
}

} // namespace kvx
