/*
 * Turns result and error codes into texts and shows them in message boxes over the document's
 * frame. VERRErrorMessage() and FileErrorMessage() only put the text together; both hand it to
 * DocMessageBox(), which fills in the caption and the owner. Codes without a case in the two
 * switches share one unknown-error text, so a new code needs a case of its own to be told apart.
 */
#include "doc/BaseDoc.h"

#include "doc/FileMessages.h"
#include "res/Strings.h"

namespace kvx {

namespace {

StringId PageResultText(PageResult result)
{
    switch (result) {
    case PageResult::WriteFailed:
        return Str::ErrorWritingFile;
    case PageResult::CreateFailed:
    // A save that cannot create its file is reported in the same words as any other failed
    // creation.
    case PageResult::SaveCreateFailed:
        return Str::CannotCreateDataFile;
    case PageResult::ReadFailed:
        return Str::ErrorReadingImage;
    case PageResult::OpenFailed:
        return Str::ErrorOpeningFxs;
    case PageResult::InvalidData:
        return Str::InvalidImageData;
    case PageResult::EncodedBft:
        return Str::EncodedBftFile;
    case PageResult::ColorBitmap:
        return Str::GrayOrColorBitmap;
    case PageResult::ColorPcx:
        return Str::GrayOrColorPcx;
    case PageResult::InvalidWidth:
        return Str::InvalidImageWidth;
    case PageResult::NoLines:
        return Str::ZeroImageHeight;
    case PageResult::NotNative:
        return Str::NotKelvoxFile;
    case PageResult::NoData:
        return Str::HeaderDamaged;
    case PageResult::PcxWidth:
        return Str::PcxWrongWidth;
    case PageResult::ObjectsNotStorable:
        return Str::AnnotationsNotStorable;
    case PageResult::PcxSaveWidth:
        return Str::PcxSaveWrongWidth;
    default:
        return Str::UnknownError;
    }
}

} // namespace

// Stands outside the unnamed namespace, unlike PageResultText(), so other source files can use it
// too.
StringId FileErrorText(FileError cause)
{
    switch (cause) {
    case FileError::Generic:
        return Str::FileError;
    case FileError::FileNotFound:
        return Str::FileNotFound;
    case FileError::BadPath:
        return Str::InvalidPath;
    case FileError::TooManyOpenFiles:
        return Str::TooManyFilesOpen;
    case FileError::AccessDenied:
        return Str::AccessDenied;
    case FileError::InvalidFile:
        return Str::InvalidFile;
    case FileError::DirectoryFull:
        return Str::DirectoryFull;
    case FileError::BadSeek:
        return Str::BadSeekPosition;
    case FileError::HardIO:
        return Str::HardDiskError;
    case FileError::SharingViolation:
        return Str::SharingViolation;
    case FileError::LockViolation:
        return Str::LockViolation;
    case FileError::DiskFull:
        return Str::DiskFull;
    case FileError::EndOfFile:
        return Str::EndOfFile;
    default:
        return Str::UnknownError;
    }
}

// Gives two lines, the message above and the cause below, such as the text for a full disk.
QString FileErrorMessageText(StringId message, FileError cause)
{
    return message.Text() + u'\n' + FileErrorText(cause).Text();
}

BoxAnswer CBaseDoc::DocMessageBox(const QString& text, BoxStyle style) const
{
    // The style is a copy, so filling it in changes neither the caller's object nor the shared
    // ErrorStyle. A title already set is kept, as the one from AskToSave() is.
    if (style.title.isEmpty())
        style.title = Str::MessageCaption;
    // Replaces any owner that the caller has set, and is null when no frame shows the document.
    style.owner = GetMyDangFrame();
    return MessageBox(text, style);
}

BoxAnswer CBaseDoc::VERRErrorMessage(PageResult result, const QString& path, const BoxStyle& style) const
{
    // For the path a.pcx the text gets a second line that reads [a.pcx].
    QString text = PageResultText(result);
    if (!path.isEmpty())
        text += QStringLiteral("\n[") + path + u']';
    return DocMessageBox(text, style);
}

BoxAnswer CBaseDoc::FileErrorMessage(FileError cause, StringId message, const BoxStyle& style) const
{
    return DocMessageBox(FileErrorMessageText(message, cause), style);
}

bool CBaseDoc::OnMissingTextPane()
{
    DocMessageBox(Str::ErrorReadingImage);
    return false;
}

} // namespace kvx
