/*
 * Moves the program's options between the main window, the shared MyMod() state and the settings
 * file, and settles the interface language. Saving collects the values into one numbered list of
 * rows and writes it in a single call. Loading searches for the same group and item pairs and
 * applies the rows in order, so the two directions must agree on names, digits and order. The
 * language choice reads the language group on its own, then falls back on the system locale when
 * no language is set.
 */
#include "app/options.h"

#include "app/cxml.h"
#include "app/errorbox.h"
#include "app/mymod.h"
#include "platform/conversions.h"
#include "platform/files.h"
#include "platform/runtimeerror.h"
#include "platform/units.h"

#include <QFile>

namespace vantrel::app {

namespace pf = vantrel::platform;

namespace {

// Each group name is paired with one item digit, "0" for ChkGroup up to "4" for BOOL1. Saving and
// searching both spell the pair out, so a change on one side needs the same change on the other.
const QString ChkGroup = QStringLiteral("ChkGroup");
const QString OptGroup = QStringLiteral("OptGroup");
const QString LblGroup = QStringLiteral("LblGroup");
const QString ComboGroup = QStringLiteral("ComboGroup");
const QString Bool1Group = QStringLiteral("BOOL1");

// Carried by the error thrown when a saved check box value lies outside 0 to 2.
constexpr int InvalidPropertyValue = 380;

// Takes the zero-based control index: an eighth ChkGroup row is r = 8 and reports element 7. The
// throw leaves the loading loop and lands in the handler of CaricaOpzioniXML.
[[noreturn]] void noSuchControl(int index)
{
    throw pf::RuntimeError(pf::rterr::ControlArrayElementMissing, QStringLiteral("Vantrel"),
                           QStringLiteral("Control array element '%1' doesn't exist").arg(index));
}

// Moves a damaged settings file aside, so that the next save does not
// overwrite what the user may still want.
void keepDamagedFile(const QString& path)
{
    // QFile::rename does not replace an existing file, so an older copy has to go first. One
    // damaged file is kept at a time, the latest.
    const QString aside = path + QStringLiteral(".bad");
    QFile::remove(aside);
    QFile::rename(path, aside);
}

} // namespace

bool SalvaOpzioniXML(const OptionsView& view)
{
    std::vector<StoreRow> rows;
    // Rows are numbered from 1 in the order they are added: the check boxes take 1 to 7, the
    // editions 8 and 9, the folder 10, the language 11 and the zoom state 12.
    const auto add = [&rows](const QString& group, const QString& item, const QVariant& value) {
        rows.push_back(StoreRow{static_cast<int>(rows.size()) + 1, group, item, value});
    };
    // The position within the group is what ties a value to its box, since loading gives row r to
    // box r - 1. Reordering these calls would shift the options of files already saved.
    for (int i = 0; i < OptionCheckCount; ++i)
        add(ChkGroup, QStringLiteral("0"), view.checkValue(i));
    for (int i = 0; i < EditionCount; ++i)
        add(OptGroup, QStringLiteral("1"), view.editionSelected(i));
    add(LblGroup, QStringLiteral("2"), view.folderText());
    // The language and the zoom state come from the shared state, not from the view, so text that
    // is merely shown in the language box is not what gets saved.
    add(ComboGroup, QStringLiteral("3"), MyMod().LangName);
    add(Bool1Group, QStringLiteral("4"), MyMod().GridZoom);
    try {
        writeStoreFile(MyMod().OptionsFile, rows);
    } catch (const pf::RuntimeError& error) {
        ShowRoutineError(QStringLiteral(" SalvaOpzioniXML()"), error.number(), error.description());
        return false;
    }
    return true;
}

void DeleteOptionsFile(const QString& procedureText)
{
    const QString& file = MyMod().OptionsFile;
    // A missing file already is the wanted result, so it shows no box.
    if (!pf::FileExists(file))
        return;
    if (const pf::FileResult deleted = pf::deleteFile(file); !deleted)
        ShowRoutineError(procedureText, pf::rterr::PathFileAccessError,
                         file + QStringLiteral(": ") + deleted.error);
}

void CaricaOpzioniXML(OptionsView& view)
{
    // Without a file the view and the shared state keep whatever they hold.
    MyModState& mod = MyMod();
    if (!pf::FileExists(mod.OptionsFile))
        return;
    try {
        // The store lives inside the try block, so it is destroyed before the handler below may
        // rename the file it was loaded from.
        cXML store;
        store.LoadXML(mod.OptionsFile);

        // Count() and the one-based GetValue(r) refer to the rows found by the latest Search.
        // Fewer rows than boxes leave the remaining boxes as they were; a surplus row stops the
        // load.
        store.Search(ChkGroup, QStringLiteral("0"));
        for (int r = 1; r <= store.Count(); ++r) {
            if (r > OptionCheckCount)
                noSuchControl(r - 1);
            // The range is tested on the converted integer, before the view sees it, so the box is
            // handed nothing but 0, 1 or 2.
            const int value = pf::CInt(pf::CDbl(store.GetValue(r)));
            if (value < 0 || value > 2)
                throw pf::RuntimeError(InvalidPropertyValue, QStringLiteral("Vantrel"),
                                       QStringLiteral("Invalid property value"));
            view.setCheckValue(r - 1, value);
        }

        // Selecting an edition runs its click handler, which therefore finds the check boxes
        // already loaded. The test of box 6 comes afterwards and reads the view again, so it also
        // covers a value the handler changed.
        store.Search(OptGroup, QStringLiteral("1"));
        for (int r = 1; r <= store.Count(); ++r) {
            if (r > EditionCount)
                noSuchControl(r - 1);
            view.setEditionSelected(r - 1, pf::CBool(store.GetValue(r)));
        }

        // A greyed rules-editing box comes back ticked.
        if (view.checkValue(6) != 0)
            view.setCheckValue(6, 1);

        // Should the group hold several rows, the last one wins; with none the label is left
        // alone.
        store.Search(LblGroup, QStringLiteral("2"));
        for (int r = 1; r <= store.Count(); ++r)
            view.setFolderText(store.GetValue(r));

        store.Search(ComboGroup, QStringLiteral("3"));
        for (int r = 1; r <= store.Count(); ++r) {
            mod.LangName = store.GetValue(r);
            view.setLanguageBoxText(store.GetValue(r));
        }
        // This default goes to the box alone; mod.LangName is not touched by it.
        if (view.languageBoxText().trimmed().isEmpty())
            view.setLanguageBoxText(QStringLiteral("ENGLISH"));

        store.Search(Bool1Group, QStringLiteral("4"));
        for (int r = 1; r <= store.Count(); ++r)
            mod.GridZoom = pf::CBool(store.GetValue(r));
    } catch (const pf::RuntimeError& error) {
        // Errors that isStoreFileError does not recognise leave the file where it is.
        if (isStoreFileError(error))
            keepDamagedFile(mod.OptionsFile);
        ShowRoutineError(QStringLiteral(" CaricaOpzioniXML()"), error.number(), error.description());
    }
}

// Looks for an exact pair of language and territory first, then for the language alone. French in
// Belgium gives 0x080C, French in a territory without an entry gives 0x040C, and German gives
// 0x0409.
std::uint32_t localeIdFor(const QLocale& locale)
{
    struct Entry { QLocale::Language language; QLocale::Territory territory; std::uint32_t lcid; };
    static const Entry table[] = {
        {QLocale::Italian, QLocale::Italy, 0x0410}, {QLocale::Italian, QLocale::Switzerland, 0x0810},
        {QLocale::French, QLocale::France, 0x040C}, {QLocale::French, QLocale::Belgium, 0x080C},
        {QLocale::French, QLocale::Canada, 0x0C0C}, {QLocale::French, QLocale::Switzerland, 0x100C},
        {QLocale::French, QLocale::Luxembourg, 0x140C}, {QLocale::French, QLocale::Monaco, 0x180C},
        {QLocale::French, QLocale::Reunion, 0x200C}, {QLocale::French, QLocale::CongoKinshasa, 0x240C},
        {QLocale::French, QLocale::Senegal, 0x280C}, {QLocale::French, QLocale::Cameroon, 0x2C0C},
        {QLocale::French, QLocale::IvoryCoast, 0x300C}, {QLocale::French, QLocale::Mali, 0x340C},
        {QLocale::French, QLocale::Morocco, 0x380C}, {QLocale::French, QLocale::Haiti, 0x3C0C},
        {QLocale::Spanish, QLocale::Spain, 0x0C0A}, {QLocale::Spanish, QLocale::Mexico, 0x080A},
        {QLocale::Spanish, QLocale::Guatemala, 0x100A}, {QLocale::Spanish, QLocale::CostaRica, 0x140A},
        {QLocale::Spanish, QLocale::Panama, 0x180A}, {QLocale::Spanish, QLocale::DominicanRepublic, 0x1C0A},
        {QLocale::Spanish, QLocale::Venezuela, 0x200A}, {QLocale::Spanish, QLocale::Colombia, 0x240A},
        {QLocale::Spanish, QLocale::Peru, 0x280A}, {QLocale::Spanish, QLocale::Argentina, 0x2C0A},
        {QLocale::Spanish, QLocale::Ecuador, 0x300A}, {QLocale::Spanish, QLocale::Chile, 0x340A},
        {QLocale::Spanish, QLocale::Uruguay, 0x380A}, {QLocale::Spanish, QLocale::Paraguay, 0x3C0A},
        {QLocale::Spanish, QLocale::Bolivia, 0x400A}, {QLocale::Spanish, QLocale::ElSalvador, 0x440A},
        {QLocale::Spanish, QLocale::Honduras, 0x480A}, {QLocale::Spanish, QLocale::Nicaragua, 0x4C0A},
        {QLocale::Spanish, QLocale::PuertoRico, 0x500A}, {QLocale::Spanish, QLocale::UnitedStates, 0x540A},
        {QLocale::Spanish, QLocale::LatinAmerica, 0x580A},
    };
    for (const Entry& e : table)
        if (e.language == locale.language() && e.territory == locale.territory())
            return e.lcid;
    switch (locale.language()) {
    case QLocale::Italian: return 0x0410;
    case QLocale::French: return 0x040C;
    case QLocale::Spanish: return 0x0C0A;
    // languageForLocaleId has no case for 0x0409, so these languages end up as "ENGLISH".
    default: return 0x0409;
    }
}

std::uint32_t systemLocaleId()
{
    return localeIdFor(QLocale::system());
}

QString languageForLocaleId(std::uint32_t lcid)
{
    if (lcid == 0x0410 || lcid == 0x0810)
        return QStringLiteral("ITALIANO");
    static const std::uint32_t french[] = {0x040C, 0x080C, 0x0C0C, 0x100C, 0x140C, 0x180C, 0x1C0C,
                                           0x240C, 0x2C0C, 0x300C, 0x340C, 0x380C, 0x3C0C, 0xE40C};
    for (std::uint32_t id : french)
        if (lcid == id)
            return QStringLiteral("FRENCH");
    if (lcid >= 0x040A && lcid <= 0x500A && (lcid & 0x3FF) == 0x00A)
        return QStringLiteral("ESPANOL");
    return QStringLiteral("ENGLISH");
}

void SetLanguage(LanguageHost& host, const LocaleProvider& locale)
{
    MyModState& mod = MyMod();
    if (pf::FileExists(mod.OptionsFile)) {
        // A damaged file is reported once, by the loading of the options that
        // the main window runs; here it only means no saved language.
        QStringList saved;
        // Values are collected before any reaches the host, so a failure halfway through the rows
        // does not leave the box with part of them.
        try {
            cXML store;
            store.LoadXML(mod.OptionsFile);
            store.Search(ComboGroup, QStringLiteral("3"));
            for (int r = 1; r <= store.Count(); ++r)
                saved.append(store.GetValue(r));
        } catch (const pf::RuntimeError&) {
            saved.clear();
        }
        for (const QString& value : saved)
            host.setMainLanguageBox(value);
    }
    // Tested after the host calls above, so a language put into the shared state while they run
    // counts here.
    if (!mod.LangName.trimmed().isEmpty()) {
        host.setMainLanguageBox(mod.LangName);
        // Read back from the main box, so the agreement window shows what that box really holds.
        host.setLicenseLanguageBox(host.mainLanguageBox());
        host.Carica_Lingua();
        return;
    }
    // An empty provider is allowed and means the system locale. The language is stored before
    // Carica_Lingua() runs, as the texts are loaded for it.
    mod.LangName = languageForLocaleId(locale ? locale() : systemLocaleId());
    host.setMainLanguageBox(mod.LangName);
    host.Carica_Lingua();
}

} // namespace vantrel::app
