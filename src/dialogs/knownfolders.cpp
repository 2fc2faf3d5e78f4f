/*
 * Translates the system's folder names into Linux paths through two tables. The first holds the
 * identifiers by row; the second ties some of those rows, and the special-folder numbers that go
 * with them, to Qt's standard locations. A lookup by identifier or by number walks the second
 * table and asks Qt for the path at the time of the call, so nothing is cached and the functions
 * share only constant data. Callers such as ShellDialog's setInitDir and SetRootFolder treat an
 * empty path as "no such folder here".
 */
#include "dialogs/knownfolders.h"

#include <QStandardPaths>
#include <QUuid>

#include <array>

namespace vantrel::dialogs {

namespace {

// The rows in their published order; row 25 is the desktop, 27 the documents
// folder, 59 the program-files folder.
constexpr std::array<const char*, KnownFolderCount> kGuids = {
    "{008CA0B1-55B4-4C56-B8A8-4DE4B299D3BE}", // AccountPictures
    "{DE61D971-5EBC-4F02-A3A9-6C82895E5C04}", // AddNewPrograms
    "{724EF170-A42D-4FEF-9F26-B60E846FBA4F}", // AdminTools
    "{B2C5E279-7ADD-439F-B28C-C41FE1BBF672}", // AppDataDesktop
    "{7BE16610-1F7F-44AC-BFF0-83E15F2FFCA1}", // AppDataDocuments
    "{7CFBEFBC-DE1F-45AA-B843-A542AC536CC9}", // AppDataFavorites
    "{559D40A3-A036-40FA-AF61-84CB430A4D34}", // AppDataProgramData
    "{A3918781-E5F2-4890-B3D9-A7E54332328C}", // ApplicationShortcuts
    "{1E87508D-89C2-42F0-8A7E-645A0F50CA58}", // AppsFolder
    "{A305CE99-F527-492B-8B1A-7E76FA98D6E4}", // AppUpdates
    "{AB5FB87B-7CE2-4F83-915D-550846C9537B}", // CameraRoll
    "{9E52AB10-F80D-49DF-ACB8-4330F5687855}", // CDBurning
    "{DF7266AC-9274-4867-8D55-3BD661DE872D}", // ChangeRemovePrograms
    "{D0384E7D-BAC3-4797-8F14-CBA229B392B5}", // CommonAdminTools
    "{C1BAE2D0-10DF-4334-BEDD-7AA20B227A9D}", // CommonOEMLinks
    "{0139D44E-6AFE-49F2-8690-3DAFCAE6FFB8}", // CommonPrograms
    "{A4115719-D62E-491D-AA7C-E74B8BE3B067}", // CommonStartMenu
    "{82A5EA35-D9CD-47C5-9629-E15D2F714E6E}", // CommonStartup
    "{B94237E7-57AC-4347-9151-B08C6C32D1F7}", // CommonTemplates
    "{0AC0837C-BBF8-452A-850D-79D08E667CA7}", // ComputerFolder
    "{4BFEFB45-347D-4006-A5BE-AC0CB0567192}", // ConflictFolder
    "{6F0CD92B-2E97-45D1-88FF-B0D186B8DEDD}", // ConnectionsFolder
    "{56784854-C6CB-462B-8169-88E350ACB882}", // Contacts
    "{82A74AEB-AEB4-465C-A014-D097EE346D63}", // ControlPanelFolder
    "{2B0F765D-C0E9-4171-908E-08A611B84FF6}", // Cookies
    "{B4BFCC3A-DB2C-424C-B029-7FE99A87C641}", // Desktop
    "{5CE4A5E9-E4EB-479D-B89F-130C02886155}", // DeviceMetadataStore
    "{FDD39AD0-238F-46AF-ADB4-6C85480369C7}", // Documents
    "{7B0DB17D-9CD2-4A93-9733-46CC89022E7C}", // DocumentsLibrary
    "{374DE290-123F-4565-9164-39C4925E467B}", // Downloads
    "{1777F761-68AD-4D8A-87BD-30B759FA33DD}", // Favorites
    "{FD228CB7-AE11-4AE3-864C-16F3910AB8FE}", // Fonts
    "{CAC52C1A-B53D-4EDC-92D7-6B2E8AC19434}", // Games
    "{054FAE61-4DD8-4787-80B6-090220C4B700}", // GameTasks
    "{D9DC8A3B-B784-432E-A781-5A1130A75963}", // History
    "{52528A6B-B9E3-4ADD-B60D-588C2DBA842D}", // HomeGroup
    "{9B74B6A3-0DFD-4F11-9E78-5F7800F2E772}", // HomeGroupCurrentUser
    "{BCB5256F-79F6-4CEE-B725-DC34E402FD46}", // ImplicitAppShortcuts
    "{352481E8-33BE-4251-BA85-6007CAEDCF9D}", // InternetCache
    "{4D9F7874-4E0C-4904-967B-40B0D20C3E4B}", // InternetFolder
    "{1B3EA5DC-B587-4786-B4EF-BD1DC332AEAE}", // Libraries
    "{BFB9D5E0-C6A9-404C-B2B2-AE6DB6AF4968}", // Links
    "{F1B32785-6FBA-4FCF-9D55-7B8E7F157091}", // LocalAppData
    "{A520A1A4-1780-4FF6-BD18-167343C5AF16}", // LocalAppDataLow
    "{2A00375E-224C-49DE-B8D1-440DF7EF3DDC}", // LocalizedResourcesDir
    "{4BD8D571-6D19-48D3-BE97-422220080E43}", // Music
    "{2112AB0A-C86A-4FFE-A368-0DE96E47012E}", // MusicLibrary
    "{C5ABBF53-E17F-4121-8900-86626FC2C973}", // NetHood
    "{D20BEEC4-5CA8-4905-AE3B-BF251EA09B53}", // NetworkFolder
    "{31C0DD25-9439-4F12-BF41-7FF4EDA38722}", // Objects3D
    "{2C36C0AA-5812-4B87-BFD0-4CD0DFB19B39}", // OriginalImages
    "{69D2CF90-FC33-4FB7-9A0C-EBB0F0FCB43C}", // PhotoAlbums
    "{A990AE9F-A03B-4E80-94BC-9912D7504104}", // PicturesLibrary
    "{33E28130-4E1E-4676-835A-98395C3BC3BB}", // Pictures
    "{DE92C1C7-837F-4F69-A3BB-86E631204A23}", // Playlists
    "{76FC4E2D-D6AD-4519-A663-37BD56068185}", // PrintersFolder
    "{9274BD8D-CFD1-41C3-B35E-B13F55A758F4}", // PrintHood
    "{5E6C858F-0E22-4760-9AFE-EA3317B67173}", // Profile
    "{62AB5D82-FDC1-4DC3-A9DD-070D1D495D97}", // ProgramData
    "{905E63B6-C1BF-494E-B29C-65B732D3D21A}", // ProgramFiles
    "{6D809377-6AF0-444B-8957-A3773F02200E}", // ProgramFilesX64
    "{7C5A40EF-A0FB-4BFC-874A-C0F2E0B9FA8E}", // ProgramFilesX86
    "{F7F1ED05-9F6D-47A2-AAAE-29D317C6F066}", // ProgramFilesCommon
    "{6365D5A7-0F0D-45E5-87F6-0DA56B6A4F7D}", // ProgramFilesCommonX64
    "{DE974D24-D9C6-4D3E-BF91-F4455120B917}", // ProgramFilesCommonX86
    "{A77F5D77-2E2B-44C3-A6A2-ABA601054A51}", // Programs
    "{DFDF76A2-C82A-4D63-906A-5644AC457385}", // Public
    "{C4AA340D-F20F-4863-AFEF-F87EF2E6BA25}", // PublicDesktop
    "{ED4824AF-DCE4-45A8-81E2-FC7965083634}", // PublicDocuments
    "{3D644C9B-1FB8-4F30-9B45-F670235F79C0}", // PublicDownloads
    "{DEBF2536-E1A8-4C59-B6A2-414586476AEA}", // PublicGameTasks
    "{48DAF80B-E6CF-4F4E-B800-0E69D84EE384}", // PublicLibraries
    "{3214FAB5-9757-4298-BB61-92A9DEAA44FF}", // PublicMusic
    "{B6EBFB86-6907-413C-9AF7-4FC2ABF07CC5}", // PublicPictures
    "{E555AB60-153B-4D17-9F04-A5FE99FC15EC}", // PublicRingtones
    "{0482AF6C-08F1-4C34-8C90-E17EC98B1E17}", // PublicUserTiles
    "{2400183A-6185-49FB-A2D8-4A392A602BA3}", // PublicVideos
    "{52A4F021-7B75-48A9-9F6B-4B87A210BC8F}", // QuickLaunch
    "{AE50C081-EBD2-438A-8655-8A092E34987A}", // Recent
    "{BD85E001-112E-431E-983B-7B15AC09FFF1}", // RecordedTV
    "{1A6FDBA2-F42D-4358-A798-B74D745926C5}", // RecordedTVLibrary
    "{B7534046-3ECB-4C18-BE4E-64CD4CB7D6AC}", // RecycleBinFolder
    "{8AD10C31-2ADB-4296-A8F7-E4701232C972}", // ResourceDir
    "{C870044B-F49E-4126-A9C3-B52A1FF411E8}", // Ringtones
    "{3EB685DB-65F9-4CF6-A03A-E3EF65729F3D}", // RoamingAppData
    "{AAA8D5A5-F1D6-4259-BAA8-78E7EF60835E}", // RoamedTileImages
    "{00BCFC5A-ED94-4E48-96A1-3F6217F21990}", // RoamingTiles
    "{B250C668-F57D-4EE1-A63C-290EE7D1AA1F}", // SampleMusic
    "{C4900540-2379-4C75-844B-64E6FAF8716B}", // SamplePictures
    "{15CA69B3-30EE-49C1-ACE1-6B5EC372AFB5}", // SamplePlaylists
    "{859EAD94-2E85-48AD-A71A-0969CB56A6CD}", // SampleVideos
    "{4C5C32FF-BB9D-43B0-B5B4-2D72E54EAAA4}", // SavedGames
    "{3B193882-D3AD-4EAB-965A-69829D1FB59F}", // SavedPictures
    "{E25B5812-BE88-4BD9-94B0-29233477B6C3}", // SavedPicturesLibrary
    "{7D1D3A04-DEBB-4115-95CF-2F29DA2920DA}", // SavedSearches
    "{B7BEDE81-DF94-4682-A7D8-57A52620B86F}", // Screenshots
    "{EE32E446-31CA-4ABA-814F-A5EBD2FD6D5E}", // SEARCH_CSC
    "{0D4C3DB6-03A3-462F-A0E6-08924C41B5D4}", // SearchHistory
    "{190337D1-B8CA-4121-A639-6D472D16972A}", // SearchHome
    "{98EC0E18-2098-4D44-8644-66979315A281}", // SEARCH_MAPI
    "{7E636BFE-DFA9-4D5E-B456-D7B39851D8A9}", // SearchTemplates
    "{8983036C-27C0-404B-8F08-102D10DCFD74}", // SendTo
    "{7B396E54-9EC5-4300-BE0A-2482EBAE1A26}", // SidebarDefaultParts
    "{A75D362E-50FC-4FB7-AC2C-A8BEAA314493}", // SidebarParts
    "{A52BBA46-E9E1-435F-B3D9-28DAA648C0F6}", // SkyDrive
    "{767E6811-49CB-4273-87C2-20F355E1085B}", // SkyDriveCameraRoll
    "{24D89E24-2F19-4534-9DDE-6A6671FBB8FE}", // SkyDriveDocuments
    "{339719B5-8C47-4894-94C2-D8F77ADD44A6}", // SkyDrivePictures
    "{625B53C3-AB48-4EC1-BA1F-A1EF4146FC19}", // StartMenu
    "{B97D20BB-F46A-4C97-BA10-5E3608430854}", // Startup
    "{43668BF8-C14E-49B2-97C9-747784D784B7}", // SyncManagerFolder
    "{289A9A43-BE44-4057-A41B-587A76D7E7F9}", // SyncResultsFolder
    "{0F214138-B1D3-4A90-BBA9-27CBC0C5389A}", // SyncSetupFolder
    "{1AC14E77-02E7-4E5D-B744-2EB1AE5198B7}", // System
    "{D65231B0-B2F1-4857-A4CE-A8E7C6EA7D27}", // SystemX86
    "{A63293E8-664E-48DB-A079-DF759E0509F7}", // Templates
    "{5B3749AD-B49F-49C1-83EB-15370FBD4882}", // TreeProperties
    "{9E3995AB-1F9C-4F13-B827-48B24B6C7174}", // UserPinned
    "{0762D272-C50A-4BB0-A382-697DCD729B80}", // UserProfiles
    "{5CD7AEE2-2219-4A67-B85D-6C9CE15660CB}", // UserProgramFiles
    "{BCBD3057-CA5C-4622-B42D-BC56DB0AE516}", // UserProgramFilesCommon
    "{F3CE0F7C-4901-4ACC-8648-D5D44B04EF8F}", // UsersFiles
    "{A302545D-DEFF-464B-ABE8-61C8648D939B}", // UsersLibraries
    "{18989B1D-99B5-455B-841C-AB7C74E4DDFC}", // Videos
    "{491E922F-5643-4AF4-A7EB-4E7A138D8174}", // VideosLibrary
    "{F38BF404-1D43-42F2-9305-67DE0B28FC23}", // Windows
};

// Rows and special-folder numbers that have a Linux counterpart.
struct LinuxFolder {
    // Index into kGuids, used there without a range check, so it must stay within 0 to
    // KnownFolderCount - 1. It is a position, not an identifier: inserting or moving a line in
    // kGuids means renumbering these rows as well.
    int row;
    // The -1 lies outside the 0 to 255 that callers pass on, so a row marked with it can be
    // reached by its identifier only.
    int csidl;   // -1 when no special-folder number names it
    QStandardPaths::StandardLocation location;
};

// The desktop has two entries because two numbers, 0x00 and 0x10, name it. A search by identifier
// stops at the first of them, which does no harm as long as both carry the same location. A folder
// added here becomes reachable by identifier and, unless its number is -1, by number, with no
// change to the functions below.
constexpr std::array<LinuxFolder, 12> kLinuxFolders = {{
    {25, 0x00, QStandardPaths::DesktopLocation},
    {25, 0x10, QStandardPaths::DesktopLocation},
    {27, 0x05, QStandardPaths::DocumentsLocation},
    {29, -1, QStandardPaths::DownloadLocation},
    {45, 0x0D, QStandardPaths::MusicLocation},
    {53, 0x27, QStandardPaths::PicturesLocation},
    {123, 0x0E, QStandardPaths::MoviesLocation},
    {57, 0x28, QStandardPaths::HomeLocation},
    {84, 0x1A, QStandardPaths::GenericConfigLocation},
    {42, 0x1C, QStandardPaths::GenericDataLocation},
    {38, 0x20, QStandardPaths::GenericCacheLocation},
    {31, 0x14, QStandardPaths::FontsLocation},
}};

} // namespace

// The rows here are the full table, so a row can give an identifier for which knownFolderPath then
// finds no Linux path: row 59 does, row 25 gives the desktop's, which has one.
QString knownFolderGuid(int folderId)
{
    // Both ends need the test, since the cast below would turn a negative number into a huge
    // index. 125 is the last row accepted; 126 and -1 give an empty text.
    if (folderId < 0 || folderId >= KnownFolderCount)
        return {};
    return QString::fromLatin1(kGuids[static_cast<size_t>(folderId)]);
}

// An empty result does not tell a malformed identifier from a well-formed one without a Linux
// folder. SetRootFolder needs that difference, so it calls isBracedGuid first and stores the shell
// path "::{...}" when only the path is lacking.
QString knownFolderPath(const QString& guid)
{
    // QUuid also parses text without braces, so the strict form has to be checked before the
    // conversion.
    if (!isBracedGuid(guid))
        return {};
    // Comparing parsed values instead of text is what makes the letter case irrelevant.
    const QUuid wanted(guid);
    for (const LinuxFolder& folder : kLinuxFolders) {
        if (QUuid(QString::fromLatin1(kGuids[static_cast<size_t>(folder.row)])) == wanted)
            return QStandardPaths::writableLocation(folder.location);
    }
    return {};
}

// Expects a number from 0 to 255, which numberedSpecialFolder and ShellDialog's
// specialFolderNumber check beforehand. A -1 let through would match the downloads entry, whose -1
// means that it has no number. For example, 5 equals 0x05 and gives the documents folder, while 2
// matches no entry and gives an empty path.
QString specialFolderPath(int csidl)
{
    for (const LinuxFolder& folder : kLinuxFolders) {
        if (folder.csidl == csidl)
            return QStandardPaths::writableLocation(folder.location);
    }
    return {};
}

// The result says whether the value was a number, not whether a folder was found. The number 5
// gives true and the documents path; 300 gives true and an empty path, which SetRootFolder then
// reports as no root stored.
bool numberedSpecialFolder(const QVariant& value, QString& path)
{
    // Text is turned away first because a QString also counts as convertible to int. Without this
    // test "5", or even a path, would be taken for a number here and never reach the caller's own
    // handling of text. On this return `path` keeps what it held.
    if (value.typeId() == QMetaType::QString || !value.canConvert<int>())
        return false;
    bool ok = false;
    const int csidl = value.toInt(&ok);
    // A failed conversion or a number out of range clears `path`, so no earlier value survives a
    // true result. The lower bound also keeps -1 away from the table's marker.
    path = ok && csidl >= 0 && csidl <= 255 ? specialFolderPath(csidl) : QString();
    return true;
}

bool isBracedGuid(const QString& text)
{
    // The length is 32 hex digits, 4 hyphens and 2 braces. The size and brace tests come first
    // because QUuid accepts looser forms; isNull then catches text that has the right length but
    // does not parse.
    return text.size() == 38 && text.startsWith(u'{') && text.endsWith(u'}') && !QUuid(text).isNull();
}

} // namespace vantrel::dialogs
