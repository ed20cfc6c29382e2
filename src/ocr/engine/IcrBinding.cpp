#include "ocr/engine/IcrBinding.h"

#include "platform/files/RuntimeLibrary.h"

namespace kvx {
namespace {

// Not released at exit, when the engine's and the recognition library's own threads may still be winding down: the
// connections release the engine, and each conversion the converter.
CRuntimeLibrary& Engine()
{
    static auto* library = new CRuntimeLibrary;
    return *library;
}

CRuntimeLibrary& Converter()
{
    static auto* library = new CRuntimeLibrary;
    return *library;
}

} // namespace

bool LoadIcrLibrary()
{
    return OpenOnFirstUse(Engine(), QStringLiteral(OCR_ENGINE_LIBRARY_NAME));
}

void FreeIcrLibrary()
{
    Engine().Release();
}

bool IsIcrLibraryLoaded()
{
    return Engine().IsOpen();
}

bool LoadConverterLibrary()
{
    return OpenOnFirstUse(Converter(), QStringLiteral(OCR_CONVERTER_LIBRARY_NAME));
}

void FreeConverterLibrary()
{
    Converter().Release();
}

QString OcrEnginePluginPath()
{
    return ModuleFolder() + QStringLiteral(OCR_ENGINE_LIBRARY_NAME);
}

void* FindIcrEntry(const char* name)
{
    return FindOnFirstUse(Engine(), QStringLiteral(OCR_ENGINE_LIBRARY_NAME), name);
}

void* FindConverterEntry(const char* name)
{
    return FindOnFirstUse(Converter(), QStringLiteral(OCR_CONVERTER_LIBRARY_NAME), name);
}

const std::array<IcrWrapperRow, 60>& IcrWrapperRows()
{
#define KVX_ICR_ROW(name, arguments, failure)                                                                          \
    IcrWrapperRow{#name, arguments, true, decltype(icr::name)::ToWord(failure),                                        \
                  [] { return icr::name.CallWithZeros(); }},
#define KVX_ICR_VOID_ROW(name, arguments)                                                                              \
    IcrWrapperRow{#name, arguments, false, 0, [] { return icr::name.CallWithZeros(); }},
    static const std::array<IcrWrapperRow, 60> rows{{KVX_ICR_WRAPPERS(KVX_ICR_ROW, KVX_ICR_ROW, KVX_ICR_VOID_ROW)}};
#undef KVX_ICR_ROW
#undef KVX_ICR_VOID_ROW
    return rows;
}

} // namespace kvx
