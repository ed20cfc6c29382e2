/*
 * Reads cover files step by step into an object list, for a page or for a standalone set of
 * objects. The first step that fails is recorded in the result, from which the message for the
 * user is made later.
 */
#include "doc/pages/CoverObjects.h"

#include "doc/FileMessages.h"
#include "doc/pages/BasePage.h"
#include "pagefile/cover/CVPFile.h"
#include "res/Strings.h"

namespace kvx {

QString CoverReading::Message() const
{
    if (!failed)
        return {};
    switch (*failed) {
    case CoverLoadStep::Open:
        return FileErrorMessageText(Str::ErrorOpeningFile, cause);
    case CoverLoadStep::Header:
        return Str::ErrorReadingFileHeader.Text();
    case CoverLoadStep::Records:
        return Str::ErrorReadingAnnotation.Text();
    }
    return {};
}

CoverReading ReadCoverFile(CCVPFile& cover, CAnnotList& objects)
{
    const ScopedOpen open(cover);
    if (!open)
        return {.failed = CoverLoadStep::Open, .cause = cover.GetError()};
    if (!cover.ReadValidHeader())
        return {.failed = CoverLoadStep::Header};
    if (!ReadLayerRecords(cover, objects))
        return {.failed = CoverLoadStep::Records};
    return {.size = {cover.GetWidth(), cover.GetHeight()}};
}

bool ReadLayerRecords(CBaseFile& file, CAnnotList& objects)
{
    // A file without annotations is a success and leaves the list as it was.
    if (!file.HasAnnotations())
        return true;
    if (!objects.LoadRecords(file))
        return false;
    objects.UpdateOleItemExtents();
    return true;
}

CCoverObjects::CCoverObjects(const QString& path) : m_path(path)
{
    CCVPFile cover(path);
    m_reading = ReadCoverFile(cover, m_layer);
}

CCoverObjects::~CCoverObjects()
{
    // The layer refers to this object as its document, so it is emptied while all members still
    // exist.
    m_layer.RemoveAll();
}

CSize CCoverObjects::GetPageSize() const
{
    return IsLoaded() ? m_reading.size : DefaultPageSize;
}

} // namespace kvx
