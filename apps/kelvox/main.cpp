// kelvox: a small host for the viewer module. It holds no logic of its own that another host would have to copy:
// it reads its arguments, prepares the settings that a host owns, and hands everything else to the module.

#include <kvxview/Application.h>
#include <kvxview/CommandLine.h>
#include <kvxview/Cover.h>
#include <kvxview/Designer.h>
#include <kvxview/FileSet.h>
#include <kvxview/Ocr.h>
#include <kvxview/Preview.h>
#include <kvxview/Print.h>
#include <kvxview/Settings.h>
#include <kvxview/Viewer.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

/// What the system's own libraries leak is no finding of a build with LeakSanitizer, which asks the program for it.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    // Qt's printer support keeps CUPS's cache of each queue's driver options, which is never freed.
    return "leak:_ppdCacheCreateWithPPD\n";
}

namespace {

constexpr int BadArgument = 2;

const char Usage[] =
    "Usage: kelvox [FILE...]\n"
    "       kelvox --preview FILE...\n"
    "       kelvox --fill COVER DATA\n"
    "       kelvox --rasterize DATA FAX [TABLE]\n"
    "       kelvox --ocr [--folder DIR] [--format CODE] [--progress] [--view] FILE...\n"
    "       kelvox --ocr-setup [CHOICE CODE [FOLDER]]\n"
    "       kelvox --design [COVER]\n"
    "Shows fax files in the viewer; without a file, asks for one.\n"
    "  --preview  show the files as a fax about to be sent, and print the decision\n"
    "  --fill     let the user fill in the cover page COVER, write its texts to DATA when sent, and\n"
    "             print \"sent\" or \"cancelled\" and whether the texts hold field tokens\n"
    "  --rasterize  write the cover that the fill data file DATA fills in as the fax file FAX,\n"
    "               with the field values of the token table file TABLE\n"
    "  --design   let the user draw a new cover page, or the cover page COVER, and print the file\n"
    "             of the cover that was open when the designer closed\n"
    "  --ocr      recognise the text of the files' pages and save it beside the first file, or in DIR,\n"
    "             in the output format CODE (103, ASCII text, when none is given); with --view show\n"
    "             the text in the viewer instead; --progress shows how it goes; print TRUE or FALSE\n"
    "  --ocr-setup  let the user choose what becomes of recognised text, starting from CHOICE\n"
    "             (0 the receive log, 1 a file), CODE and FOLDER, and print the three\n"
    "  @LIST      open the files named in the file LIST\n"
    "  --help     show this text\n"
    "  --version  show the version\n";

int Refuse(const char* message, const char* argument)
{
    std::fprintf(stderr, "kelvox: %s: %s (see kelvox --help)\n", message, argument);
    return BadArgument;
}

/// The host's folders for the module's data and cover pages, made where they are missing. The program directory is
/// where the speller finds its dictionaries and keeps word lists, so it must be one the user can write.
void SeedDirectories()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString data = base + "/data/";
    const QString cover = base + "/covers/";
    const QString dictionaries = base + "/dictionaries/";
    for (const QString& folder : {data, cover, dictionaries})
        QDir().mkpath(folder);
    KvxSeedDirectories(QFile::encodeName(data).constData(), QFile::encodeName(cover).constData(),
                       QFile::encodeName(dictionaries).constData());
}

/// Whether a window of the module is still open.
bool AnyWindowShown()
{
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            return true;
    }
    return false;
}

/// The token table that a host builds of the entries in a file: as many whole entries as it holds, then the empty
/// one that ends a table. Nothing when the file cannot be read.
std::optional<std::vector<KvxTokenEntry>> ReadTokenTable(const char* path)
{
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    std::vector<KvxTokenEntry> table(static_cast<std::size_t>(bytes.size()) / sizeof(KvxTokenEntry) + 1);
    std::memcpy(table.data(), bytes.constData(), (table.size() - 1) * sizeof(KvxTokenEntry));
    return table;
}

/// kelvox --rasterize DATA FAX [TABLE]
int Rasterize(int argc, char* argv[])
{
    if (argc < 4 || argc > 5)
        return Refuse("give a data file, a fax file and perhaps a token table", argv[1]);
    std::optional<std::vector<KvxTokenEntry>> table;
    if (argc == 5 && !(table = ReadTokenTable(argv[4])))
        return Refuse("cannot read the token table", argv[4]);

    const QGuiApplication application(argc, argv);
    if (!rasterize_cover(nullptr, argv[2], argv[3], 0, table ? table->data() : nullptr)) {
        std::fprintf(stderr, "kelvox: cannot write %s from %s\n", argv[3], argv[2]);
        return 1;
    }
    return 0;
}

/// The designer, until the user closes it.
int DesignCoverPage(const char* cover)
{
    char path[KVX_MAX_PATH] = {};
    if (cover && std::strlen(cover) >= sizeof path)
        return Refuse("not a usable file name", cover);
    if (cover)
        std::strcpy(path, cover);
    DesignCoverModal(path, nullptr);
    std::printf("%s\n", path);
    return 0;
}

/// The filler over no window of the host's, with no data to start from.
int FillCover(const char* cover, const char* data)
{
    BOOL hasFieldTokens = FALSE;
    const BOOL sent = cover_fill(nullptr, cover, "", data, &hasFieldTokens, nullptr, nullptr);
    std::printf("%s\n", sent ? "sent" : "cancelled");
    std::printf("field tokens: %s\n", hasFieldTokens ? "yes" : "no");
    return 0;
}

/// What kelvox --ocr was asked for.
struct OcrRequest {
    const char* folder = nullptr;
    WORD format = 103;
    BOOL progress = FALSE;
    BOOL view = FALSE;
    HGLOBAL records = 0;
};

/// A number of 16 bits, whole.
std::optional<WORD> ReadWord(const char* text)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 0xFFFF)
        return std::nullopt;
    return static_cast<WORD>(value);
}

/// kelvox --ocr [--folder DIR] [--format CODE] [--progress] [--view] FILE...: the files go into one request, record
/// by record, as fax files.
std::optional<OcrRequest> ReadOcrRequest(int argc, char* argv[])
{
    OcrRequest request;
    for (int index = 2; index < argc; ++index) {
        const char* argument = argv[index];
        if (std::strcmp(argument, "--folder") == 0 && index + 1 < argc) {
            request.folder = argv[++index];
        } else if (std::strcmp(argument, "--format") == 0 && index + 1 < argc) {
            const std::optional<WORD> format = ReadWord(argv[++index]);
            if (!format) {
                Refuse("not an output format code", argv[index]);
                return std::nullopt;
            }
            request.format = *format;
        } else if (std::strcmp(argument, "--progress") == 0) {
            request.progress = TRUE;
        } else if (std::strcmp(argument, "--view") == 0) {
            request.view = TRUE;
        } else if (argument[0] == '-' && argument[1] != '\0') {
            Refuse("unknown option", argument);
            return std::nullopt;
        } else {
            const bool added = request.records ? PEHandle_Add(request.records, 0, argument, 14) != FALSE
                                               : (request.records = PEHandle_New(0, argument, 14)) != 0;
            if (!added) {
                Refuse("too many files, or a name too long", argument);
                return std::nullopt;
            }
        }
    }
    if (!request.records)
        Refuse("no file to recognise", argv[1]);
    return request.records ? std::optional(request) : std::nullopt;
}

/// The three values of kelvox --ocr-setup [CHOICE CODE [FOLDER]].
struct OcrSetup {
    WORD saveChoice = 0;
    WORD format = 103;
    char folder[KVX_MAX_PATH] = "";
};

std::optional<OcrSetup> ReadOcrSetup(int argc, char* argv[])
{
    OcrSetup setup;
    if (argc != 2 && argc != 4 && argc != 5) {
        Refuse("give a save choice and a format code, and perhaps a folder", argv[1]);
        return std::nullopt;
    }
    if (argc >= 4) {
        const std::optional<WORD> choice = ReadWord(argv[2]);
        const std::optional<WORD> format = ReadWord(argv[3]);
        if (!choice || !format) {
            Refuse("not a number of 16 bits", !choice ? argv[2] : argv[3]);
            return std::nullopt;
        }
        setup.saveChoice = *choice;
        setup.format = *format;
    }
    if (argc == 5) {
        if (std::strlen(argv[4]) >= sizeof setup.folder) {
            Refuse("a folder too long", argv[4]);
            return std::nullopt;
        }
        std::strcpy(setup.folder, argv[4]);
    }
    return setup;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--rasterize") == 0)
        return Rasterize(argc, argv);
    std::optional<OcrRequest> ocr;
    std::optional<OcrSetup> ocrSetup;
    if (argc > 1 && std::strcmp(argv[1], "--ocr") == 0 && !(ocr = ReadOcrRequest(argc, argv)))
        return BadArgument;
    if (argc > 1 && std::strcmp(argv[1], "--ocr-setup") == 0 && !(ocrSetup = ReadOcrSetup(argc, argv)))
        return BadArgument;

    // Every argument is a name, quoted for the module's reader, which would take an unquoted /home/a.fxs as a switch.
    // Only the "@" of a list stays outside the quotes, where the reader looks for it, and only first.
    QByteArray line;
    const bool preview = argc > 1 && std::strcmp(argv[1], "--preview") == 0;
    const bool fill = argc > 1 && std::strcmp(argv[1], "--fill") == 0;
    if (fill && argc != 4)
        return Refuse("--fill takes a cover page and a data file", argv[1]);
    const bool design = argc > 1 && std::strcmp(argv[1], "--design") == 0;
    if (design && argc > 3)
        return Refuse("--design takes at most one cover page", argv[1]);
    const int firstName = ocr || ocrSetup || fill || design ? argc : preview ? 2 : 1;
    for (int index = firstName; index < argc; ++index) {
        const char* argument = argv[index];
        if (std::strcmp(argument, "--help") == 0) {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (std::strcmp(argument, "--version") == 0) {
            std::printf("kelvox %s\n", KVX_VERSION);
            return 0;
        }
        if (argument[0] == '-' && argument[1] != '\0')
            return Refuse("unknown option", argument);
        const bool list = line.isEmpty() && argument[0] == '@';
        const char* name = list ? argument + 1 : argument;
        if (name[0] == '\0' || std::strchr(name, '"'))
            return Refuse("not a usable file name", argument);
        line += (list ? "@\"" : line.isEmpty() ? "\"" : " \"") + QByteArray(name) + '"';
    }

    if (preview && line.isEmpty())
        return Refuse("no file to preview", argv[1]);

    HGLOBAL list = 0;
    int switchCode = KVX_SWITCH_NONE;
    if (!line.isEmpty() && !ProcessCommandLine(line.constData(), &switchCode, &list))
        return Refuse("cannot read the file names", argv[1]);

    QApplication application(argc, argv);
    QApplication::setApplicationName("kelvox");
    QApplication::setApplicationVersion(KVX_VERSION);
    // The module's frames come and go; the program ends only when the viewer agrees to close.
    QApplication::setQuitOnLastWindowClosed(false);

    int status = 0;
    {
        kvx::CWinApp host;
        // kelvox has no window of its own, so the viewer's frame becomes the main window.
        host.SetMainWindow(nullptr);
        host.AnswerCommand(kvx::HostCommand::About, [] {
            QMessageBox::about(QApplication::activeWindow(), "About kelvox",
                               QString("kelvox %1\nA viewer for fax pages and their annotations.").arg(KVX_VERSION));
        });
        // The program's own help is what it tells on its command line.
        for (const std::uint32_t help : {kvx::HostCommand::HelpTopics, kvx::HostCommand::HelpFinder}) {
            host.AnswerCommand(help, [] {
                QMessageBox::information(QApplication::activeWindow(), "kelvox Help", QString::fromUtf8(Usage));
            });
        }
        InitJNView();
        SeedDirectories();

        if (fill)
            return FillCover(argv[2], argv[3]);
        if (ocrSetup) {
            KVXVIEW_OcrSetupDlg(0, &ocrSetup->saveChoice, &ocrSetup->format, ocrSetup->folder);
            std::printf("%u\n%u\n%s\n", static_cast<unsigned>(ocrSetup->saveChoice),
                        static_cast<unsigned>(ocrSetup->format), ocrSetup->folder);
            return 0;
        }
        if (ocr) {
            const BOOL recognised =
                KVXVIEW_OcrFaxEvent(ocr->records, ocr->folder, ocr->format, nullptr, ocr->progress, ocr->view);
            PEHandle_Delete(ocr->records);
            std::printf("%s\n", recognised ? "TRUE" : "FALSE");
            std::fflush(stdout);
            // The viewer shows the fax with its text until the user closes it.
            if (!ocr->view || !recognised)
                return 0;
        }
        if (design)
            return DesignCoverPage(argc == 3 ? argv[2] : nullptr);
        if (preview) {
            const DWORD decision = HandlePreviewFax(&list, nullptr, 0, 1);
            std::printf("decision 0x%04X\n", static_cast<unsigned>(decision));
            // The files to send, which differ from those given where the user had a page saved to a copy.
            char name[KVX_MAX_PATH];
            WORD type = 0;
            for (WORD item = 1; item <= FSHandleGetCount(list); ++item) {
                if (FSHandleGetNth(list, item, &type, name))
                    std::printf("%s\n", name);
            }
            FSHandleDelete(list);
            return 0;
        }
        if (ocr) {
            // The viewer is open already.
        } else if (list) {
            ViewFax(list);
            FSHandleDelete(list);
        } else if (!DoOpenKVXFile()) {
            return 0;
        }

        QObject::connect(&application, &QApplication::lastWindowClosed, [] {
            if (ViewFaxCheckExit())
                QApplication::quit();
        });
        if (AnyWindowShown()) {
            status = application.exec();
        } else {
            std::fputs("kelvox: the viewer has no window to show\n", stderr);
            status = 1;
        }
    }
    return status;
}
