/*
 * Holds the one shared preview state, built on first use.
 */
#include "view/preview/PreviewState.h"

namespace kvx {

PreviewState& GetPreviewState()
{
    static PreviewState state;
    return state;
}

} // namespace kvx
