#pragma once

#include "platform/docview/Application.h"

#include <memory>

namespace kvx::bench {

/// The application object that the viewer needs, made only when no benchmark of the program has made one yet, since a
/// process may have only one.
inline std::unique_ptr<CWinApp> ApplicationIfNone()
{
    return GetApp() ? nullptr : std::make_unique<CWinApp>();
}

} // namespace kvx::bench
