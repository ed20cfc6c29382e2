// The scripted recognition engine: a plug-in built only for the tests, never installed, which tests put in the
// engine's place under the engine's file name. It answers from a script, logs every call, and stays busy for as long as
// a test wants.
//
// The script holds one answer a line, "entry value", used by that entry's next call in order; an entry with no answer
// left behaves as an engine that recognises each page at once:
//   swapi_get_verstr 3.0                  the version text; "swapi_get_verstr -" answers null
//   icr_get_status S [SUB [PENDING [A [B]]]] [= R]
//                                         one status: state, sub-code, pending bytes, the two words of a refused
//                                         cancel (offsets 16 and 20), and the call's result R (0 when left out)
//   icr_recognize hold                    the page stays busy (state 2, result 0) until scripted_engine_finish or a
//                                         cancel that icr_cancel's answer lets through; the call itself returns 0
//   icr_cancel 1                          any other entry: its next result
// Lines starting with '#' and empty lines are skipped. The log holds one call a line, "name(arguments)": numbers as
// they came, pointers as 0 or *, texts in double quotes; icr_image_dflts logs the resolutions, width and height of its
// record.
#pragma once

#define SCRIPTED_ENGINE_FOLDER "tests/scripted-engine"
#define SCRIPTED_ENGINE_WITHOUT_TEXT_SINK_FOLDER "tests/scripted-engine-without-text-sink"

#ifdef __cplusplus
extern "C" {
#endif

/** Replaces the script and empties the log, as a fresh engine. */
void scripted_engine_script(const char* script);
/** The calls so far, one a line. Valid until the next call of the engine. */
const char* scripted_engine_log(void);
/** Lets a held page finish: the next status is state 1 with nothing pending. */
void scripted_engine_finish(void);
/** Whether a held page is still busy. */
int scripted_engine_busy(void);

#ifdef __cplusplus
}
#endif
