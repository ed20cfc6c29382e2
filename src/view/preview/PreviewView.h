#pragma once

#include "view/views/Group3View.h"

namespace kvx {

/// The fax page view of the preview: it starts with the annotations hidden, and its Exit closes the preview.
class CPreviewMView : public CGroup3View {
    Q_OBJECT

public:
    CPreviewMView();
};

} // namespace kvx
