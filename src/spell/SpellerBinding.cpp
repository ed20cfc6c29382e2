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
    CRuntimeLibrary& library = Speller();
    return library.IsOpen() || library.Open(QStringLiteral(SPELLER_LIBRARY_NAME));
}

void* FindSpellerEntry(const char* name)
{
    return LoadSpeller() ? Speller().Find(name) : nullptr;
}

} // namespace kvx
