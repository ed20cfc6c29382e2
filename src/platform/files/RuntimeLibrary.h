#pragma once

#include <QString>

namespace kvx {

/// The folder of the file that holds the module's code (libkvxview.so, or a program linked with its folders), with a
/// final separator. Plug-ins are looked for there and nowhere else.
[[nodiscard]] QString ModuleFolder();

/// A plug-in of the module's folder, opened by absolute path with RTLD_NOW | RTLD_LOCAL and released with the object.
/// Opening never changes the working directory, which print workers share.
class CRuntimeLibrary {
public:
    CRuntimeLibrary() = default;
    ~CRuntimeLibrary() { Release(); }
    CRuntimeLibrary(const CRuntimeLibrary&) = delete;
    CRuntimeLibrary& operator=(const CRuntimeLibrary&) = delete;

    /// Opens `fileName` of ModuleFolder(), releasing what was open. False, with Error() telling why, when it cannot.
    [[nodiscard]] bool Open(const QString& fileName);
    /// Opens the plug-in at an absolute path.
    [[nodiscard]] bool OpenPath(const QString& path);
    [[nodiscard]] bool IsOpen() const { return m_handle != nullptr; }
    /// The address of an exported entry, or null when the plug-in is not open or has no entry of that name.
    [[nodiscard]] void* Find(const char* name) const;
    void Release();
    /// What the system said of the last failed open.
    [[nodiscard]] const QString& Error() const { return m_error; }

private:
    void* m_handle = nullptr;
    QString m_error;
};

/// Opens `fileName` of ModuleFolder() into `library` unless it is open already; true when it is open. A failure is
/// tried again at the next call.
[[nodiscard]] bool OpenOnFirstUse(CRuntimeLibrary& library, const QString& fileName);
/// The entry `name` of `library`, opening `fileName` first as OpenOnFirstUse() does; null when the plug-in cannot be
/// opened or lacks the entry.
[[nodiscard]] void* FindOnFirstUse(CRuntimeLibrary& library, const QString& fileName, const char* name);

} // namespace kvx
