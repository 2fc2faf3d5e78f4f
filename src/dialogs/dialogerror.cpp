#include "dialogs/dialogerror.h"

namespace vantrel::dialogs {

namespace {

QString kindWord(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Open: return QStringLiteral("Open");
    case DialogKind::Save: return QStringLiteral("Save");
    case DialogKind::BrowseForFolder: return QStringLiteral("BrowseForFolder");
    case DialogKind::None: break;
    }
    return {};
}

QString describe(qint32 code)
{
    const QString resourceNotFound =
        QStringLiteral("The common dialog box function failed to find a specified resource.");
    switch (code) {
    case dlgerr::Cancelled: return QStringLiteral("Cancel was selected");
    case 1: return QStringLiteral("The lStructSize member of the initialization structure for the "
                                  "corresponding common dialog box is invalid.");
    case 2: return QStringLiteral("The common dialog box function failed during initialization.");
    case 3: return QStringLiteral("The ENABLETEMPLATE flag was set in the Flags member of the initialization "
                                  "structure for the corresponding common dialog box, but you failed to "
                                  "provide a corresponding template.");
    case 4: return QStringLiteral("The ENABLETEMPLATE flag was set in the Flags member of the initialization "
                                  "structure for the corresponding common dialog box, but you failed to "
                                  "provide a corresponding instance handle.");
    case 5: return QStringLiteral("The common dialog box function failed to load a specified string.");
    case 6:
    case 7: return resourceNotFound;
    case 8: return QStringLiteral("The common dialog box function failed to lock a specified resource.");
    case 9: return QStringLiteral("The common dialog box function was unable to allocate memory for "
                                  "internal structures.");
    case 10: return QStringLiteral("The common dialog box function was unable to lock the memory associated "
                                   "with a handle.");
    case 12: return QStringLiteral("The RegisterWindowMessage function returned an error code when it was "
                                   "called by the common dialog box function.");
    case 0x3001: return QStringLiteral("An attempt to subclass a list box failed because sufficient memory "
                                       "was not available.");
    case dlgerr::InvalidFileName: return QStringLiteral("A file name is invalid.");
    case dlgerr::BufferTooSmall: return QStringLiteral("The PathFileBufferSize is too small for the file "
                                                       "name(s) specified by the user.");
    case dlgerr::CannotCreate: return QStringLiteral("The dialog box could not be created");
    default: break;
    }
    return QStringLiteral("Unknown error code of ") + QString::number(code);
}

} // namespace

DialogError dialogErrorFor(qint32 code, DialogKind kind)
{
    if (code == 0)
        code = dlgerr::Cancelled;
    return DialogError(code, QStringLiteral("Common Dialog ") + kindWord(kind), describe(code));
}

} // namespace vantrel::dialogs
