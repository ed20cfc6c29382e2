#pragma once

#include "platform/window/CmdTarget.h"

#include <QObject>
#include <QString>

#include <any>
#include <vector>

namespace kvx {

class CDocTemplate;
class CView;

/// What the user opens, edits and saves, apart from the views that show it.
class CDocument : public QObject, public CCmdTarget {
    Q_OBJECT

public:
    ~CDocument() override;

    /// The template that made and owns the document; null for one that was made directly.
    [[nodiscard]] CDocTemplate* GetDocTemplate() const { return m_template; }

    [[nodiscard]] const QString& GetTitle() const { return m_title; }
    /// Also updates the titles of the document's frames.
    void SetTitle(const QString& title);

    [[nodiscard]] const QString& GetPathName() const { return m_pathName; }
    /// Also makes the file's name the title and, when asked, tells the host of a recent file.
    void SetPathName(const QString& path, bool addToRecent = true);

    [[nodiscard]] bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }

    /// Whether the document closes with its last view and is then deleted by its template. It does by default.
    [[nodiscard]] bool GetAutoDelete() const { return m_autoDelete; }
    void SetAutoDelete(bool autoDelete) { m_autoDelete = autoDelete; }

    /// The views, oldest first.
    [[nodiscard]] const std::vector<CView*>& GetViews() const { return m_views; }

    /// The first view that is a `View`, or null.
    template <class View>
    [[nodiscard]] View* FindView() const
    {
        for (CView* view : m_views)
            if (auto* found = dynamic_cast<View*>(view))
                return found;
        return nullptr;
    }

    /// Runs OnUpdate of every view but `sender`. What a hint holds is between a document and its views; an empty one
    /// means that anything may have changed.
    void UpdateAllViews(CView* sender = nullptr, const std::any& hint = {});

    /// Makes this an unmodified document without a path. Returns whether it could.
    [[nodiscard]] virtual bool OnNewDocument();

    /// Lets the user keep unsaved changes before the contents go. Returns false when they must stay.
    [[nodiscard]] virtual bool SaveModified() { return true; }

    /// Destroys the document's frames without asking, then the document itself if it is set to auto-delete.
    virtual void OnCloseDocument();

private:
    friend class CDocTemplate;
    friend class CView;

    CDocTemplate* m_template = nullptr;
    std::vector<CView*> m_views;
    QString m_title;
    QString m_pathName;
    bool m_modified = false;
    bool m_autoDelete = true;
    bool m_closing = false;
};

} // namespace kvx
