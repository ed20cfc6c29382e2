// The scripted recognition engine of the tests; see ScriptedEngine.h.

#include "ScriptedEngine.h"

#include <kvxview/engines/OcrEngine.h>

#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <sstream>
#include <string>

// Stands in for a recognition engine behind a C interface: its entries log their calls and return
// scripted answers. scripted_engine_script fills one queue of answers per entry name in a single
// shared Script, and an engine entry locks that object, logs its arguments, then takes its next
// answer or a fallback. State, busy flag and percentage imitate a recognition run, which
// icr_recognize starts and which scripted_engine_finish or icr_cancel can end. A test loads its
// script first, since loading wipes the log and all earlier state.
#define SCRIPTED_API __attribute__((visibility("default")))

namespace {

struct Status {
    IcrStatusRecord record{};
    int32_t result = 0;
};

// Reset, Next and Result take no lock themselves, so the caller must already hold the mutex.
struct Script {
    std::mutex mutex;
    // Answers are used up in script order, one per call. A drained queue stays in the map, which
    // is why Next checks for both a missing and an empty one.
    std::map<std::string, std::deque<std::string>> answers;
    std::string log;
    std::string version = "3.1 (scripted)";
    bool nullVersion = false;
    int32_t state = OCR_STATE_IDLE; // what a status without a scripted answer reports
    // True only while a recognition scripted as "hold" is running.
    bool busy = false;
    int32_t percent = 0;
    int32_t nextToken = 1;
    int32_t nextPolygon = 1;

    // Restores the initial values of the fields above. A field added there needs a line here too,
    // or its value carries over from one script to the next.
    void Reset()
    {
        answers.clear();
        log.clear();
        state = OCR_STATE_IDLE;
        busy = false;
        percent = 0;
        nextToken = 1;
        nextPolygon = 1;
        version = "3.1 (scripted)";
        nullVersion = false;
    }

    /// The next scripted answer of an entry, when there is one.
    bool Next(const char* entry, std::string& answer)
    {
        // Uses find because operator[] would add an empty queue for each entry asked about. When
        // nothing is found the caller's string stays untouched, which icr_recognize relies on.
        const auto found = answers.find(entry);
        if (found == answers.end() || found->second.empty())
            return false;
        answer = found->second.front();
        found->second.pop_front();
        return true;
    }

    // Reads the answer as a decimal number, so "-3" gives -3. An entry scripted without a value
    // gives 0, not the fallback.
    int32_t Result(const char* entry, int32_t fallback)
    {
        std::string answer;
        return Next(entry, answer) ? static_cast<int32_t>(std::strtol(answer.c_str(), nullptr, 10)) : fallback;
    }
};

// The object is created on the first call and shared by all entries.
Script& Engine()
{
    static Script script;
    return script;
}

std::string Argument(int32_t value)
{
    return std::to_string(value);
}
// Addresses differ from run to run, so only null or not null is logged, which keeps the log
// comparable.
std::string Argument(const void* pointer)
{
    return pointer == nullptr ? "0" : "*";
}
// The quotes tell a text "0" from a null pointer, which is logged as a bare 0.
std::string Argument(const char* text)
{
    return text == nullptr ? "0" : "\"" + std::string(text) + "\"";
}

// Writes one line per call, such as icr_set_value(1, 5, 2). The fold runs from left to right and
// clears `first` after each argument, so the comma comes before the second and later ones. Without
// arguments it leaves empty brackets.
template <class... Arguments>
void Log(Script& script, const char* name, Arguments... arguments)
{
    std::string line = std::string(name) + '(';
    bool first = true;
    ((line += (first ? "" : ", ") + Argument(arguments), first = false), ...);
    script.log += line + ")\n";
}

/// An entry whose scripted answer is its result, else `fallback`.
#define SIMPLE_ENTRY(name, fallback, ...)                                                                              \
    Script& script = Engine();                                                                                         \
    std::lock_guard lock(script.mutex);                                                                                \
    Log(script, #name, __VA_ARGS__);                                                                                   \
    return script.Result(#name, fallback)

} // namespace

extern "C" {

// Each line holds an entry name, a space and a value, such as "icr_recognize hold". A null text
// acts like an empty one and just resets the engine.
SCRIPTED_API void scripted_engine_script(const char* text)
{
    Script& script = Engine();
    std::lock_guard lock(script.mutex);
    script.Reset();
    std::istringstream lines(text == nullptr ? "" : text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        // Only the first space separates, so a value may contain spaces itself. Without a space
        // the whole line is the entry name and the value is empty.
        const std::size_t space = line.find(' ');
        const std::string entry = line.substr(0, space);
        const std::string value = space == std::string::npos ? std::string() : line.substr(space + 1);
        if (entry == "swapi_get_verstr") {
            // The version is not queued: it answers every call until the next script, and the last
            // such line wins. A single dash makes the entry return null.
            script.nullVersion = value == "-";
            script.version = value;
        } else {
            // Repeated lines for one entry answer its successive calls in order.
            script.answers[entry].push_back(value);
        }
    }
}

// The pointer leads into the log's own buffer, so copy the text before another call is logged or a
// new script is loaded.
SCRIPTED_API const char* scripted_engine_log(void)
{
    return Engine().log.c_str();
}

SCRIPTED_API void scripted_engine_finish(void)
{
    Script& script = Engine();
    std::lock_guard lock(script.mutex);
    // Only a held recognition is completed; otherwise a cancelled or idle state would be turned
    // into ready.
    if (script.busy) {
        script.busy = false;
        script.state = OCR_STATE_READY;
        script.percent = 100;
    }
}

SCRIPTED_API int scripted_engine_busy(void)
{
    Script& script = Engine();
    std::lock_guard lock(script.mutex);
    return script.busy ? 1 : 0;
}

// The text belongs to the engine and stays valid until the next script is loaded.
SCRIPTED_API const char* swapi_get_verstr(void)
{
    Script& script = Engine();
    std::lock_guard lock(script.mutex);
    Log(script, "swapi_get_verstr");
    return script.nullVersion ? nullptr : script.version.c_str();
}

SCRIPTED_API int32_t icr_initialize(const IcrInitRecord* record)
{
    // The macro declares its own locals and returns, so it must be the last statement of its
    // block.
    SIMPLE_ENTRY(icr_initialize, 1, static_cast<const void*>(record));
}

SCRIPTED_API int32_t icr_set_value(int32_t handle, int32_t id, int32_t value)
{
    SIMPLE_ENTRY(icr_set_value, 0, handle, id, value);
}

SCRIPTED_API int32_t icr_load_language(int32_t handle, int32_t language)
{
    Script& script = Engine();
    std::lock_guard lock(script.mutex);
    Log(script, "icr_load_language", handle, language);
    // The state changes whatever result is scripted, so even a failing call leaves the engine
    // idle.
    script.state = OCR_STATE_IDLE;
    return script.Result("icr_load_language", 0);
}

SCRIPTED_API int32_t icr_start_document(int32_t handle, int32_t outputKind, const char* text)
{
    Script& script = Engine();
    std::lock_guard lock(script.mutex);
    Log(script, "icr_start_document", handle, outputKind, text);
    script.state = OCR_STATE_IDLE;
    return script.Result("icr_start_document", 0);
}

SCRIPTED_API int32_t icr_make_io_token(int32_t handle, int32_t kind, const char* path)
{
    Script& script = Engine();
    std::lock_guard lock(script.mutex);
    Log(script, "icr_make_io_token", handle, kind, path);
    // The counter advances even when an answer is scripted, because the fallback is evaluated
    // before the call. If the first call is scripted as 7, an unscripted second one returns 2.
    return script.Result("icr_make_io_token", script.nextToken++);
}

SCRIPTED_API int32_t icr_end_document(int32_t handle)
{
    SIMPLE_ENTRY(icr_end_document, 0, handle);
}

SCRIPTED_API int32_t icr_free_token(int32_t handle, int32_t token)
{
    SIMPLE_ENTRY(icr_free_token, 0, handle, token);
}

SCRIPTED_API int32_t icr_image_dflts(int32_t handle, const IcrImageDefaults* defaults)
{
    if (defaults == nullptr) {
        // The braces keep the locals of this expansion apart from those of the next one, and its
        // return keeps a null pointer from being read below.
        SIMPLE_ENTRY(icr_image_dflts, 0, handle, static_cast<const void*>(defaults));
    }
    // The resolutions are what the module works out of the page's header.
    SIMPLE_ENTRY(icr_image_dflts, 0, handle, defaults->xResolution, defaults->yResolution, defaults->width,
                 defaults->height);
}

SCRIPTED_API int32_t icr_set_preprocessing(int32_t handle, int32_t bits)
{
    SIMPLE_ENTRY(icr_set_preprocessing, 0, handle, bits);
}

SCRIPTED_API int32_t icr_image_source(int32_t handle, int32_t format, int32_t token, int32_t parameter)
{
    SIMPLE_ENTRY(icr_image_source, 0, handle, format, token, parameter);
}

SCRIPTED_API int32_t icr_read_image(int32_t handle, int32_t reserved, int32_t page)
{
    Script& script = Engine();
    std::lock_guard lock(script.mutex);
    Log(script, "icr_read_image", handle, reserved, page);
    script.state = OCR_STATE_IDLE;
    // Without this a new page would still report the 100 percent of the page before.
    script.percent = 0;
    return script.Result("icr_read_image", 0);
}

SCRIPTED_API int32_t icr_set_data(int32_t handle, int32_t token, const void* data, int32_t length)
{
    Script& script = Engine();
    std::lock_guard lock(script.mutex);
    // The data is logged as a mere pointer, so the log shows its length but not its content.
    Log(script, "icr_set_data", handle, token, data, length);
    script.state = OCR_STATE_READY;
    return script.Result("icr_set_data", 0);
}

// A failure scripted for another entry does not set this value; it needs its own line in the
// script.
SCRIPTED_API int32_t icr_get_errno(int32_t handle)
{
    SIMPLE_ENTRY(icr_get_errno, 0, handle);
}

#ifndef SCRIPTED_WITHOUT_TEXT_SINK
// Building with SCRIPTED_WITHOUT_TEXT_SINK leaves this symbol out, so a lookup by name finds
// nothing.
SCRIPTED_API int32_t icr_text_sink(int32_t handle, int32_t token)
{
    SIMPLE_ENTRY(icr_text_sink, 0, handle, token);
}
#endif

SCRIPTED_API int32_t icr_reset_region_index(int32_t handle, int32_t index)
{
    SIMPLE_ENTRY(icr_reset_region_index, 0, handle, index);
}

SCRIPTED_API int32_t icr_clear_region(int32_t handle, int32_t index)
{
    SIMPLE_ENTRY(icr_clear_region, 1, handle, index);
}

// Polygons are numbered from 1, independently of the tokens.
SCRIPTED_API int32_t icr_make_pgon(int32_t handle, int32_t left, int32_t top, int32_t width, int32_t height)
{
    Script& script = Engine();
    std::lock_guard lock(script.mutex);
    Log(script, "icr_make_pgon", handle, left, top, width, height);
    return script.Result("icr_make_pgon", script.nextPolygon++);
}

SCRIPTED_API int32_t icr_set_region(int32_t handle, int32_t type, int32_t reserved1, int32_t reserved2, int32_t polygon)
{
    SIMPLE_ENTRY(icr_set_region, 0, handle, type, reserved1, reserved2, polygon);
}

SCRIPTED_API int32_t icr_recognize(int32_t handle)
{
    Script& script = Engine();
    std::lock_guard lock(script.mutex);
    Log(script, "icr_recognize", handle);
    std::string answer;
    // A scripted number is returned at once and leaves state, busy flag and percentage as they
    // were. From here on the answer is either "hold" or, with nothing scripted, empty.
    if (script.Next("icr_recognize", answer) && answer != "hold")
        return static_cast<int32_t>(std::strtol(answer.c_str(), nullptr, 10));
    // "hold" leaves the run busy at 0 percent until a later call ends it; an empty answer
    // completes the page immediately.
    script.busy = answer == "hold";
    script.state = script.busy ? OCR_STATE_BUSY : OCR_STATE_READY;
    script.percent = script.busy ? 0 : 100;
    return 0;
}

SCRIPTED_API int32_t icr_get_status(int32_t handle, IcrStatusRecord* record)
{
    Script& script = Engine();
    std::lock_guard lock(script.mutex);
    Log(script, "icr_get_status", handle, static_cast<const void*>(record));
    // The call is logged, but a null record uses up no scripted answer.
    if (record == nullptr)
        return -1;
    *record = {};
    std::string answer;
    if (script.Next("icr_get_status", answer)) {
        int32_t result = 0;
        // An answer lists the record's fields in order, with an optional result after an equals
        // sign: "3 0 1=-2" sets state 3, subCode 0 and pending 1, and returns -2.
        const std::size_t equals = answer.find('=');
        if (equals != std::string::npos) {
            result = static_cast<int32_t>(std::strtol(answer.c_str() + equals + 1, nullptr, 10));
            answer.resize(equals);
        }
        std::istringstream fields(answer);
        // Fields missing at the end keep their cleared values, because extraction stops at the end
        // of the text. The engine's own state is not changed by a scripted status.
        fields >> record->state >> record->subCode >> record->pending >> record->cancelPending >>
            record->cancelOperation;
        return result;
    }
    record->state = script.state;
    return 0;
}

// During a held run successive calls give 10, 20 and so on to 90, then 99 until the run ends. A
// scripted answer replaces the returned number, but the progress still advances.
SCRIPTED_API int32_t icr_get_percent_recognized(int32_t handle)
{
    Script& script = Engine();
    std::lock_guard lock(script.mutex);
    Log(script, "icr_get_percent_recognized", handle);
    // Each question while busy finds the page ten further on, short of done.
    if (script.busy)
        script.percent = script.percent + 10 > 99 ? 99 : script.percent + 10;
    return script.Result("icr_get_percent_recognized", script.percent);
}

// Fills the whole length with the letter x and adds no terminating null. This happens even when
// the scripted result reports a failure.
SCRIPTED_API int32_t icr_get_data(int32_t handle, int32_t token, void* buffer, int32_t length)
{
    Script& script = Engine();
    std::lock_guard lock(script.mutex);
    Log(script, "icr_get_data", handle, token, static_cast<const void*>(buffer), length);
    if (buffer != nullptr && length > 0)
        std::string(static_cast<std::size_t>(length), 'x').copy(static_cast<char*>(buffer), length);
    return script.Result("icr_get_data", 0);
}

// The image record is only logged as a pointer and never written to.
SCRIPTED_API int32_t icr_get_valid_im(int32_t handle, IcrValidImage* image)
{
    SIMPLE_ENTRY(icr_get_valid_im, 0, handle, static_cast<const void*>(image));
}

SCRIPTED_API int32_t icr_save_style(int32_t handle, int32_t token)
{
    Script& script = Engine();
    std::lock_guard lock(script.mutex);
    Log(script, "icr_save_style", handle, token);
    // Saving counts as finished at once, so the next unscripted status reports ready.
    script.state = OCR_STATE_READY;
    return script.Result("icr_save_style", 0);
}

SCRIPTED_API int32_t icr_cancel(int32_t handle)
{
    Script& script = Engine();
    std::lock_guard lock(script.mutex);
    Log(script, "icr_cancel", handle);
    // The result is taken first because it decides the outcome: a scripted nonzero value refuses
    // the cancel and leaves a held run busy.
    const int32_t result = script.Result("icr_cancel", 0);
    if (result == 0) {
        script.busy = false;
        script.state = OCR_STATE_CANCELLED;
    }
    return result;
}

SCRIPTED_API int32_t icr_destroy(int32_t handle)
{
    Script& script = Engine();
    std::lock_guard lock(script.mutex);
    Log(script, "icr_destroy", handle);
    // Ends a held run, but the log and unused answers survive, so a test can still read them after
    // the handle is gone.
    script.busy = false;
    return script.Result("icr_destroy", 0);
}

} // extern "C"
