#pragma once

#include "platform/gdi/DC.h"

namespace kvx {

class CAnnot;

/// Selects an object's pen and brush for as long as it lives.
class ObjectTools {
public:
    [[nodiscard]] ObjectTools(CDC& dc, const CAnnot& object);

private:
    SavedDC m_saved;
};

/// Sets a context up for dotted outlines that vanish when drawn again, for as long as it lives.
class XorTools {
public:
    [[nodiscard]] explicit XorTools(CDC& dc);

private:
    SavedDC m_saved;
};

} // namespace kvx
