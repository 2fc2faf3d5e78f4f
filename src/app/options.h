#pragma once

#include "app/optionsview.h"

#include <QLocale>

#include <cstdint>
#include <functional>

namespace vantrel::app {

// The options kept in options.xml between runs: the seven option check boxes,
// the edition, the Firefox folder, the interface language and the enlarged
// state of the rules editor, as twelve rows of the settings store.

// Writes the whole settings file anew, in one atomic write. A failure shows the
// routine error box and returns false; the program goes on.
bool SalvaOpzioniXML(const OptionsView& view);

// Deletes the settings file when there is one (closing before the agreement
// is accepted, refusing it). A delete that fails shows the routine error box
// with procedureText; the caller goes on.
void DeleteOptionsFile(const QString& procedureText);

// Puts the saved options back into the main window and the shared state.
// Errors are caught: the routine error box is shown once, what was set before
// stays set. A damaged file is kept aside as options.xml.bad, so that closing
// the program does not overwrite it.
void CaricaOpzioniXML(OptionsView& view);

using LocaleProvider = std::function<std::uint32_t()>;

// The Windows locale identifier of a locale (0x0409 for anything unknown).
std::uint32_t localeIdFor(const QLocale& locale);
std::uint32_t systemLocaleId();
// "ITALIANO", "FRENCH", "ESPANOL" or "ENGLISH" for a locale identifier.
QString languageForLocaleId(std::uint32_t lcid);

// Decides the interface language: the saved or chosen one, or else the
// system locale's; then the interface texts are loaded.
void SetLanguage(LanguageHost& host, const LocaleProvider& locale = systemLocaleId);

} // namespace vantrel::app
