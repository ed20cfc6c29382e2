#pragma once

#include "doc/PageFrame.h"
#include "platform/window/Message.h"
#include "platform/window/Modal.h"
#include "view/frames/BaseFrame.h"

#include <kvxview/Types.h>

#include <memory>
#include <optional>

namespace kvx {

/// To the designer's frame: a file-set list of the data file, the fax to write and, at will, a token file. The frame
/// writes the fax, frees the list, answers 0 and closes. A list of another count is left as it is, and so is the
/// frame.
inline constexpr Message<HGLOBAL> WM_RASTERIZECOVER{WM_USER + 201};

/// Lets the user choose a cover page and opens it in the designer. The dialog lives with the module's entry points,
/// which hand it over here.
using CoverOpenDialog = void (*)();
void SetCoverOpenDialog(CoverOpenDialog open);

/// The frame of the cover page designer: its command, alignment, drawing and font bars, its menu, and the closing
/// that hands the cover's path back to a host that waits for it.
class CCoverFrame : public CBaseFrame, public ICoverFrame {
    Q_OBJECT

public:
    CCoverFrame();
    ~CCoverFrame() override;

    /// Disables `owner`, which may be null, until the frame is destroyed.
    void SetOwner(QWidget* owner);

    [[nodiscard]] std::optional<int> RunNewCoverDialog() override;

signals:
    /// The designer has agreed to close, with the file of the cover that was open; empty for one never saved.
    void CoverClosed(const QString& path);

protected:
    void CreateToolBar() override;
    void CreateAnnotBar() override;
    void SetupToolbarTitles() override;
    void SetupMenu() override;
    void showEvent(QShowEvent* event) override;
    /// Asks about unsaved changes; a Cancel, or a save that fails, keeps the designer as it was.
    void OnClose() override;
    void OnDestroy() override;

private:
    void OnViewToolbar();
    [[nodiscard]] bool ToolbarsShown() const;
    void OnFileOpen();
    void OnHelpFinder();
    int OnRasterizeCover(HGLOBAL list);

    std::unique_ptr<CWindowDisabler> m_ownerDisabled;
};

} // namespace kvx
