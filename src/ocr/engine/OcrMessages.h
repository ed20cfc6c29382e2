#pragma once

#include "platform/window/Message.h"

#include <cstdint>

namespace kvx {

/// What the connection tells its owner window of the engine's work.
enum class OcrEngineNotice : std::int32_t {
    RecognitionStarted = 1, ///< sent
    ImageAccepted = 2,      ///< posted: the engine reads the image
    ImageRead = 3,          ///< posted
    Progress = 4,           ///< sent, with the percentage recognised
    PageRecognised = 5,     ///< sent
    Cancelled = 6,          ///< posted
    Failed = 7,             ///< posted: the wait ended in an error
};

/// The notice and, for OcrEngineNotice::Progress, the percentage; 0 otherwise.
inline constexpr Message<OcrEngineNotice, std::int32_t> WM_OCRENGINESTATUS{WM_USER + 2};

} // namespace kvx
