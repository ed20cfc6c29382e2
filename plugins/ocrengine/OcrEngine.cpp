// The entries of the recognition engine: handles from 1 over CEngine, each recognising on a thread of its own.

#include "Engine.h"

#include <kvxview/engines/OcrEngine.h>

#include <map>
#include <memory>
#include <mutex>

namespace kvxocr {
namespace {

/// The open handles.
class EngineTable {
public:
    // Handles only count upwards and are not given out again after icr_destroy, so a stale handle
    // cannot reach a newer engine. INT32_MAX itself is never given out, which keeps m_next from
    // overflowing.
    int32_t Add()
    {
        std::lock_guard lock(m_mutex);
        if (m_next == INT32_MAX)
            return -1;
        const int32_t handle = m_next++;
        m_engines.emplace(handle, std::make_shared<CEngine>());
        return handle;
    }

    // The result shares ownership: an engine found here stays alive for its caller even if another
    // thread takes the handle out of the table meanwhile.
    std::shared_ptr<CEngine> Find(int32_t handle)
    {
        // The table is locked for the lookup alone. The engine has its own mutex, so a long call
        // on one handle does not hold up the others.
        std::lock_guard lock(m_mutex);
        const auto found = m_engines.find(handle);
        return found == m_engines.end() ? nullptr : found->second;
    }

    // Ends the handle without ending the engine: from here on Find gives null for it, while the
    // caller decides when the thread is stopped.
    std::shared_ptr<CEngine> Take(int32_t handle)
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_engines.find(handle);
        if (found == m_engines.end())
            return nullptr;
        std::shared_ptr<CEngine> engine = std::move(found->second);
        m_engines.erase(found);
        return engine;
    }

private:
    std::mutex m_mutex;
    std::map<int32_t, std::shared_ptr<CEngine>> m_engines;
    int32_t m_next = 1;
};

EngineTable& Engines()
{
    // Never destroyed: at exit Tesseract's own caches go first, and a handle that a host left open would end its
    // Tesseract into them. The plug-in stays loaded for the same reason (see CMakeLists.txt).
    static EngineTable& table = *new EngineTable;
    return table;
}

/// Calls a member of the handle's engine; an unknown handle gives -1.
template <class Call>
int32_t With(int32_t handle, Call call)
{
    // This copy of the pointer must last until the call returns; it may be the last owner if the
    // handle is destroyed on another thread.
    const std::shared_ptr<CEngine> engine = Engines().Find(handle);
    return engine ? call(*engine) : -1;
}

} // namespace
} // namespace kvxocr

using kvxocr::CEngine;
using kvxocr::With;

extern "C" {

OCR_ENGINE_API const char* swapi_get_verstr(void)
{
    return "3.1 (Tesseract 5.3)";
}

OCR_ENGINE_API int32_t icr_initialize(const IcrInitRecord* record)
{
    // The record has to be there, but nothing in it is read.
    if (record == nullptr)
        return -1;
    return kvxocr::Engines().Add();
}

OCR_ENGINE_API int32_t icr_set_value(int32_t handle, int32_t id, int32_t value)
{
    return With(handle, [&](CEngine& engine) { return engine.SetValue(id, value); });
}

OCR_ENGINE_API int32_t icr_load_language(int32_t handle, int32_t language)
{
    return With(handle, [&](CEngine& engine) { return engine.LoadLanguage(language); });
}

OCR_ENGINE_API int32_t icr_start_document(int32_t handle, int32_t outputKind, const char* /*text*/)
{
    return With(handle, [&](CEngine& engine) { return engine.StartDocument(outputKind); });
}

// An output file needs a started document and a path, and is created at once. A memory input needs
// neither. Tokens count from 1, so -1 is the only failure value.
OCR_ENGINE_API int32_t icr_make_io_token(int32_t handle, int32_t kind, const char* path)
{
    return With(handle, [&](CEngine& engine) { return engine.MakeToken(kind, path); });
}

OCR_ENGINE_API int32_t icr_end_document(int32_t handle)
{
    return With(handle, [&](CEngine& engine) { return engine.EndDocument(); });
}

OCR_ENGINE_API int32_t icr_free_token(int32_t handle, int32_t token)
{
    return With(handle, [&](CEngine& engine) { return engine.FreeToken(token); });
}

OCR_ENGINE_API int32_t icr_image_dflts(int32_t handle, const IcrImageDefaults* defaults)
{
    // The engine takes a reference, so null has to be turned away before With. This leaves the
    // number of icr_get_errno unchanged, as no engine is asked.
    if (defaults == nullptr)
        return -1;
    return With(handle, [&](CEngine& engine) { return engine.SetImageDefaults(*defaults); });
}

OCR_ENGINE_API int32_t icr_set_preprocessing(int32_t handle, int32_t bits)
{
    return With(handle, [&](CEngine& engine) { return engine.SetPreprocessing(bits); });
}

OCR_ENGINE_API int32_t icr_image_source(int32_t handle, int32_t format, int32_t token, int32_t /*parameter*/)
{
    return With(handle, [&](CEngine& engine) { return engine.SetImageSource(format, token); });
}

OCR_ENGINE_API int32_t icr_read_image(int32_t handle, int32_t /*reserved*/, int32_t page)
{
    return With(handle, [&](CEngine& engine) { return engine.ReadImage(page); });
}

// Comes after icr_image_dflts, icr_image_source and icr_read_image, with the token of the image
// source. The length must be exactly bytesPerRow times height: 3 bytes a row and 10 rows take 30.
// Null with length 0 is accepted and changes nothing.
OCR_ENGINE_API int32_t icr_set_data(int32_t handle, int32_t token, const void* data, int32_t length)
{
    return With(handle, [&](CEngine& engine) { return engine.SetData(token, data, length); });
}

// The number is that of the last failure; a later success does not reset it. The engine's numbers
// are 0 to 7, so -1 here means an unknown handle.
OCR_ENGINE_API int32_t icr_get_errno(int32_t handle)
{
    return With(handle, [&](CEngine& engine) { return engine.Errno(); });
}

OCR_ENGINE_API int32_t icr_text_sink(int32_t handle, int32_t token)
{
    return With(handle, [&](CEngine& engine) { return engine.SetTextSink(token); });
}

OCR_ENGINE_API int32_t icr_reset_region_index(int32_t handle, int32_t /*index*/)
{
    return With(handle, [&](CEngine& engine) { return engine.ResetRegionIndex(); });
}

// The index is ignored: the region added last goes first. The result is 1 once none is left, which
// can end a caller's loop.
OCR_ENGINE_API int32_t icr_clear_region(int32_t handle, int32_t /*index*/)
{
    return With(handle, [&](CEngine& engine) { return engine.ClearRegion(); });
}

OCR_ENGINE_API int32_t icr_make_pgon(int32_t handle, int32_t left, int32_t top, int32_t width, int32_t height)
{
    const int32_t polygon = With(handle, [&](CEngine& engine) { return engine.MakePolygon(left, top, width, height); });
    // Polygon numbers start at 1 and 0 stands for failure, so the -1 of an unknown handle is
    // turned into 0 as well.
    return polygon < 0 ? 0 : polygon;
}

// The engine copies the polygon's box to the end of its region list. A new image does not empty
// that list, so regions hold for later pages until icr_clear_region removes them.
OCR_ENGINE_API int32_t icr_set_region(int32_t handle, int32_t /*type*/, int32_t /*reserved1*/, int32_t /*reserved2*/,
                                      int32_t polygon)
{
    return With(handle, [&](CEngine& engine) { return engine.SetRegion(polygon); });
}

// A 0 means only that the page was handed to the thread. Whether it was recognised and written
// shows later in icr_get_status.
OCR_ENGINE_API int32_t icr_recognize(int32_t handle)
{
    return With(handle, [&](CEngine& engine) { return engine.Recognize(); });
}

OCR_ENGINE_API int32_t icr_get_status(int32_t handle, IcrStatusRecord* record)
{
    if (record == nullptr)
        return -1;
    return With(handle, [&](CEngine& engine) { return engine.GetStatus(*record); });
}

OCR_ENGINE_API int32_t icr_get_percent_recognized(int32_t handle)
{
    return With(handle, [&](CEngine& engine) { return engine.PercentRecognized(); });
}

OCR_ENGINE_API int32_t icr_get_data(int32_t handle, int32_t token, void* buffer, int32_t length)
{
    return With(handle, [&](CEngine& engine) { return engine.GetData(token, buffer, length); });
}

OCR_ENGINE_API int32_t icr_get_valid_im(int32_t handle, IcrValidImage* image)
{
    if (image == nullptr)
        return -1;
    return With(handle, [&](CEngine& engine) { return engine.GetValidImage(*image); });
}

// The state becomes ready even when this gives -1, so a caller that polls the state does not wait
// for ever.
OCR_ENGINE_API int32_t icr_save_style(int32_t handle, int32_t token)
{
    return With(handle, [&](CEngine& engine) { return engine.SaveStyle(token); });
}

// Also gives 0 when a finished page could not be taken out of the file again; the state then stays
// as it was instead of becoming cancelled.
OCR_ENGINE_API int32_t icr_cancel(int32_t handle)
{
    return With(handle, [&](CEngine& engine) { return engine.Cancel(); });
}

OCR_ENGINE_API int32_t icr_destroy(int32_t handle)
{
    // The handle leaves the table first, so a second icr_destroy gets -1 and no new call finds an
    // engine that is shutting down.
    const std::shared_ptr<CEngine> engine = kvxocr::Engines().Take(handle);
    if (!engine)
        return -1;
    // Called outright, because another thread may still share the engine and put off its
    // destructor. It waits for a page under way to stop.
    engine->Destroy();
    return 0;
}

} // extern "C"
