#pragma once

#include "platform/docview/View.h"

namespace kvx::test {

/// A view that shows nothing, where the documents need one but no test looks at it.
class PlainView : public CView {
protected:
    void OnDraw(CDC&) override {}
};

} // namespace kvx::test
