/*
 * Finds the folder that this code was loaded from and opens plug-ins there with dlopen(). Open()
 * adds the folder and hands on to OpenPath(), which alone sets the handle; the two functions for
 * first use put off opening until an entry is wanted.
 */
#include "platform/files/RuntimeLibrary.h"

#include "platform/files/Paths.h"

#include <QFileInfo>

#include <array>
#include <climits>

#include <dlfcn.h>
#include <unistd.h>

namespace kvx {

QString ModuleFolder()
{
    Dl_info info{};
    QString file;
    // The function's own address lies in this module, so dladdr() names the file that holds it, be
    // it a library or a program.
    if (dladdr(reinterpret_cast<const void*>(&ModuleFolder), &info) != 0 && info.dli_fname != nullptr)
        file = PathFromNative(info.dli_fname);
    // The system names a program by the argv[0] it was started with, which may be relative to a folder since left.
    if (!QFileInfo(file).isAbsolute()) {
        std::array<char, PATH_MAX> target{};
        // readlink() writes no terminating zero, so the returned length must bound the view.
        const ssize_t length = readlink("/proc/self/exe", target.data(), target.size());
        file = length > 0 ? PathFromNative(QByteArrayView(target.data(), length)) : QString();
    }
    QString folder = QFileInfo(file).absolutePath();
    // Only the root folder already ends with '/'.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

bool CRuntimeLibrary::Open(const QString& fileName)
{
    return OpenPath(ModuleFolder() + fileName);
}

bool CRuntimeLibrary::OpenPath(const QString& path)
{
    // The old plug-in goes first, even if the new one then fails to open; addresses found in it
    // must not be used afterwards.
    Release();
    m_error.clear();
    // Given a name without a slash, dlopen() would search the system's library folders.
    if (!QFileInfo(path).isAbsolute()) {
        m_error = QStringLiteral("%1 is not an absolute path").arg(path);
        return false;
    }
    m_handle = dlopen(PathToNative(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (m_handle == nullptr) {
        const char* error = dlerror();
        m_error = error != nullptr ? QString::fromLocal8Bit(error) : path;
    }
    return m_handle != nullptr;
}

void* CRuntimeLibrary::Find(const char* name) const
{
    if (m_handle == nullptr || name == nullptr)
        return nullptr;
    return dlsym(m_handle, name);
}

void CRuntimeLibrary::Release()
{
    if (m_handle != nullptr)
        dlclose(m_handle);
    m_handle = nullptr;
}

bool OpenOnFirstUse(CRuntimeLibrary& library, const QString& fileName)
{
    // The order matters: Open() on an open library would release it, and with it the entries
    // already handed out.
    return library.IsOpen() || library.Open(fileName);
}

void* FindOnFirstUse(CRuntimeLibrary& library, const QString& fileName, const char* name)
{
    return OpenOnFirstUse(library, fileName) ? library.Find(name) : nullptr;
}

} // namespace kvx
