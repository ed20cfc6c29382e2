#include "platform/files/File.h"
#include "platform/files/SafeFile.h"
#include "res/Commands.h"
#include "res/Strings.h"
#include "view/toolbars/ToolBarArray.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>

#include <cstdlib>

using namespace kvx;

namespace {

const QString Section = QStringLiteral("Bars");

/// The file that holds the layout alone.
Bytes SavedAgain(const BarLayout& layout, const QString& path)
{
    if (!WriteWholeFile(path, {}) || !SaveBarLayout(IniStore(path), Section, layout))
        std::abort();
    return ReadWholeFile(path).value();
}

void AddDefaultBars(CToolBarArray& bars)
{
    bars.AddDefaultBar({Str::CommandToolbar, {Cmd::EditCopy, Cmd::EditPaste}});
    bars.AddDefaultBar({Str::UtilityToolbar, {Cmd::EditCut}, true});
}

/// The lines of the file in which a frame keeps its default bars.
const QList<QByteArray>& DefaultLines()
{
    static const QList<QByteArray> lines = [] {
        const QString path = SettingsFolder() + "defaults.ini";
        QMainWindow frame;
        CToolBarArray bars(frame, Section, IniSection::ViewToolbars, IniStore(path));
        AddDefaultBars(bars);
        bars.MakeDefaultBars();
        if (!bars.SaveBarState())
            std::abort();
        return AsChars(ReadWholeFile(path).value()).toByteArray().split('\n');
    }();
    return lines;
}

/// The default bars' file with the values of its lines replaced by the lines of `bytes`, an empty one keeping its
/// value, so that most of what is tried is read far.
Bytes MendValues(ByteSpan bytes)
{
    const QList<QByteArray> values = AsChars(bytes).toByteArray().split('\n');
    QByteArray text;
    for (qsizetype index = 0; index < DefaultLines().size(); ++index) {
        QByteArray line = DefaultLines()[index];
        const qsizetype equals = line.indexOf('=');
        if (equals >= 0 && index < values.size() && !values[index].isEmpty())
            line = line.left(equals + 1) + values[index];
        text += line + '\n';
    }
    return ToBytes(AsBytes(text));
}

} // namespace

// Takes any bytes for the file that keeps the toolbars' layout, or for the values in a file that a frame wrote. A
// layout that loads is saved again alike, and a frame restores any file to bars that it can save and restore again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static const QApplication application(argc, argv);

    if (size < 1)
        return 0;
    const QString folder = SettingsFolder();
    const ByteSpan bytes(data + 1, size - 1);
    if (!QDir().mkpath(folder) ||
        !WriteWholeFile(folder + "registry.ini", data[0] % 2 != 0 ? ByteSpan(MendValues(bytes)) : bytes))
        std::abort();

    if (const std::optional<BarLayout> layout = LoadBarLayout(RegistryStore(), Section)) {
        const Bytes once = SavedAgain(*layout, folder + "once.ini");
        const std::optional<BarLayout> reread = LoadBarLayout(IniStore(folder + "once.ini"), Section);
        if (!reread || SavedAgain(*reread, folder + "twice.ini") != once)
            std::abort();
    }

    QMainWindow frame;
    CToolBarArray bars(frame, Section, IniSection::ViewToolbars);
    AddDefaultBars(bars);
    if (!bars.Restore() && bars.GetCount() == 0)
        std::abort();
    if (!bars.SaveBarState() || !bars.LoadBarState())
        std::abort();
    return 0;
}
