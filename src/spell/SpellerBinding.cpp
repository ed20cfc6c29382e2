#include "spell/SpellerBinding.h"

#include "platform/files/RuntimeLibrary.h"

namespace kvx {
namespace {

CRuntimeLibrary& Speller()
{
    // Never released: a context may still hold the plug-in's records when the process ends.
    static auto* library = new CRuntimeLibrary;
    return *library;
}

} // namespace

bool LoadSpeller()
{
    return OpenOnFirstUse(Speller(), QStringLiteral(SPELLER_LIBRARY_NAME));
}

void* FindSpellerEntry(const char* name)
{
    return FindOnFirstUse(Speller(), QStringLiteral(SPELLER_LIBRARY_NAME), name);
}

} // namespace kvx
