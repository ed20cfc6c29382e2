// The scripted engine that tests of the connection put in the engine's place: its script, its log and its hold.

#include "tests/plugins/ScriptedEngine.h"
#include "tests/support/ProjectPaths.h"

#include <kvxview/engines/OcrEngine.h>

#include <QFile>

#include <gmock/gmock.h>

#include <dlfcn.h>

namespace kvx::test {
namespace {

/// Looks an entry up by name, as the module does.
template <class Function>
Function* Entry(void* library, const char* name)
{
    // The cast checks nothing: Function has to match the entry's real signature, which is why
    // callers take it from the header with decltype. A name the library does not export gives
    // null.
    return reinterpret_cast<Function*>(dlsym(library, name));
}

// Returns null when loading fails, with the reason left in dlerror; otherwise the caller owns the
// handle and closes it. RTLD_NOW makes an unresolved function fail here rather than at its first
// call, and RTLD_LOCAL keeps the plug-in's symbols from resolving references in libraries loaded
// later.
void* OpenScripted(const char* folder)
{
    return dlopen(
        QFile::encodeName(BuildPath(QString::fromLatin1(folder) + u'/' + OCR_ENGINE_LIBRARY_NAME)).constData(),
        RTLD_NOW | RTLD_LOCAL);
}

TEST(ScriptedEngine, AnswersFromItsScriptLogsTheCallsAndHoldsAPage)
{
    void* library = OpenScripted(SCRIPTED_ENGINE_FOLDER);
    ASSERT_NE(library, nullptr) << dlerror();
    auto* script = Entry<decltype(scripted_engine_script)>(library, "scripted_engine_script");
    auto* log = Entry<decltype(scripted_engine_log)>(library, "scripted_engine_log");
    auto* finish = Entry<decltype(scripted_engine_finish)>(library, "scripted_engine_finish");
    auto* version = Entry<decltype(swapi_get_verstr)>(library, "swapi_get_verstr");
    auto* status = Entry<decltype(icr_get_status)>(library, "icr_get_status");
    auto* recognize = Entry<decltype(icr_recognize)>(library, "icr_recognize");
    auto* cancel = Entry<decltype(icr_cancel)>(library, "icr_cancel");
    auto* setData = Entry<decltype(icr_set_data)>(library, "icr_set_data");
    auto* token = Entry<decltype(icr_make_io_token)>(library, "icr_make_io_token");
    // Stops the test before a missing entry could be called through a null pointer.
    ASSERT_TRUE(script && log && finish && version && status && recognize && cancel && setData && token);
    EXPECT_NE(dlsym(library, "icr_text_sink"), nullptr);

    // Each entry takes its own lines in order, so lines of different entries may be mixed freely.
    // The status line reads as state 3, sub-code 4, nothing pending, cancel words 1 and 2, and
    // result 7.
    script("swapi_get_verstr 3.0\n# a comment\nicr_get_status 3 4 0 1 2 = 7\nicr_cancel 1\nicr_recognize hold\n");
    EXPECT_STREQ(version(), "3.0");
    IcrStatusRecord record{};
    EXPECT_EQ(status(1, &record), 7);
    EXPECT_EQ(record.state, OCR_STATE_ATTENTION);
    EXPECT_EQ(record.subCode, OCR_SUB_ERROR);
    EXPECT_EQ(record.cancelPending, 1);
    EXPECT_EQ(record.cancelOperation, 2);
    EXPECT_EQ(token(1, OCR_TOKEN_OUTPUT_FILE, "/tmp/out.xdc"), 1);
    EXPECT_EQ(setData(1, 1, nullptr, 0), 0);

    // A held page stays busy through a refused cancel, until the test lets it finish.
    EXPECT_EQ(recognize(1), 0);
    // The scripted 1 refuses the cancel, so the hold survives. The only status line was used up
    // above, so the polls below report the hold itself.
    EXPECT_EQ(cancel(1), 1);
    for (int poll = 0; poll < 3; ++poll) {
        EXPECT_EQ(status(1, &record), 0);
        EXPECT_EQ(record.state, OCR_STATE_BUSY);
    }
    finish();
    EXPECT_EQ(status(1, &record), 0);
    EXPECT_EQ(record.state, OCR_STATE_READY);
    EXPECT_EQ(record.pending, 0);
    EXPECT_EQ(recognize(1), 0) << "no answer left: the page is done at once";
    EXPECT_EQ(status(1, &record), 0);
    EXPECT_EQ(record.state, OCR_STATE_READY);

    // The script and finish calls leave no line. Four status lines follow the cancel: three polls
    // while busy and one after finish.
    EXPECT_EQ(std::string(log()), "swapi_get_verstr()\n"
                                  "icr_get_status(1, *)\n"
                                  "icr_make_io_token(1, 4, \"/tmp/out.xdc\")\n"
                                  "icr_set_data(1, 1, 0, 0)\n"
                                  "icr_recognize(1)\n"
                                  "icr_cancel(1)\n"
                                  "icr_get_status(1, *)\n"
                                  "icr_get_status(1, *)\n"
                                  "icr_get_status(1, *)\n"
                                  "icr_get_status(1, *)\n"
                                  "icr_recognize(1)\n"
                                  "icr_get_status(1, *)\n");
    // A new script also empties the log, so only the version call below is in it.
    script("swapi_get_verstr -\n");
    EXPECT_EQ(version(), nullptr);
    EXPECT_STREQ(log(), "swapi_get_verstr()\n");
    // The entry pointers and the log text belong to the library and must not be used after this.
    dlclose(library);

    void* withoutSink = OpenScripted(SCRIPTED_ENGINE_WITHOUT_TEXT_SINK_FOLDER);
    ASSERT_NE(withoutSink, nullptr) << dlerror();
    EXPECT_EQ(dlsym(withoutSink, "icr_text_sink"), nullptr);
    // Shows that lookup works in this library, so the null above means the sink alone is absent.
    EXPECT_NE(dlsym(withoutSink, "icr_recognize"), nullptr);
    dlclose(withoutSink);
}

} // namespace
} // namespace kvx::test
