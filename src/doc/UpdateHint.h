#pragma once

#include <any>

namespace kvx {

class CAnnot;
class CAnnotList;

/// What a document tells its views through UpdateAllViews. It is valid only during that call.
struct UpdateHint {
    enum class Kind {
        Everything = 0,       ///< Another page, size or zoom.
        Object = 1,           ///< Repaint `object`.
        Objects = 2,          ///< Repaint the objects of `list`.
        OleObjects = 4,       ///< Repaint the current page's embedded and linked pictures.
        CustomZoom = 5,       ///< Apply the custom zoom percentage, then as Everything.
        ResetScrollSizes = 6, ///< Another file has been opened.
    };

    Kind kind = Kind::Everything;
    const CAnnot* object = nullptr;
    const CAnnotList* list = nullptr;

    [[nodiscard]] static UpdateHint Of(const CAnnot& object) { return {Kind::Object, &object}; }
    [[nodiscard]] static UpdateHint Of(const CAnnotList& list) { return {Kind::Objects, nullptr, &list}; }

    /// The hint that OnUpdate was given; Everything when there is none.
    [[nodiscard]] static UpdateHint From(const std::any& hint)
    {
        const auto* given = std::any_cast<UpdateHint>(&hint);
        return given ? *given : UpdateHint{};
    }
};

} // namespace kvx
