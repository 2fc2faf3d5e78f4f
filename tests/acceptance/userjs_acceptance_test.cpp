/*
 * Saves a user.js through the rules editor, starts Firefox on the same scratch profile and
 * compares the preferences it reports with what was written. Names and expected values travel as
 * Pref lists: prefsOfUserJs or shippedDefaults builds one, prefsScript turns it into a script for
 * the browser, and expectFirefoxHas checks the answer. One test covers the default set and the
 * shipped default values, the other a rules file with values that cannot be written as
 * preferences. The save has to come before the start, because Firefox reads user.js at start-up.
 * HOME points into the scratch folder from SetUp to TearDown.
 */
#include "acceptancefixture.h"

#include "app/languagetable.h"
#include "app/main/frmvtl.h"
#include "app/main/programfolder.h"
#include "controls/listboxex.h"
#include "rules/frmgrid.h"
#include "rules/rulesfile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRadioButton>
#include <QRegularExpression>

#include <limits>

using namespace vantrel;

namespace {

// Firefox's preference types (nsIPrefBranch).
constexpr int PrefString = 32;
constexpr int PrefInt = 64;
constexpr int PrefBool = 128;

// A value as user.js or a rules file writes it, and the type Firefox gives it.
struct PrefValue {
    // Zero is also the type Firefox reports for a name it does not know, so it stands both for "no
    // readable value" and for "not there".
    int type = 0;
    QJsonValue value;
};

// Tries boolean, then integer, then quoted string; what fits none of them keeps its text with type
// 0. So true gives a boolean, +7 the integer 7, and "true" in quotes a string.
PrefValue readPrefValue(const QString& raw)
{
    const QString text = raw.trimmed();
    if (text == QLatin1String("true") || text == QLatin1String("false"))
        return {PrefBool, text == QLatin1String("true")};
    bool isInt = false;
    // Fails outside the range of int: -2147483648 is still read, while 2147483648 falls through to
    // type 0.
    const int number = text.toInt(&isInt);
    if (isInt)
        return {PrefInt, number};
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"'))) {
        QString inner = text.mid(1, text.size() - 2);
        inner.replace(QStringLiteral("\\\""), QStringLiteral("\"")).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
        return {PrefString, inner};
    }
    return {0, text};
}

struct Pref {
    QString name;
    PrefValue expected;
};

std::vector<Pref> prefsOfUserJs(const QByteArray& content)
{
    // The name may hold escaped characters. The value runs to the last ");" of the line, so a
    // string that contains ");" itself is still captured whole.
    static const QRegularExpression line(QStringLiteral("^user_pref \\(\"((?:[^\"\\\\]|\\\\.)*)\",(.*)\\);$"));
    std::vector<Pref> prefs;
    // Lines have to end in CR LF: several lines joined by a bare LF would stay one text, which the
    // pattern does not match. Empty parts are dropped, so a final line break adds no entry.
    for (const QString& text : QString::fromUtf8(content).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const auto match = line.match(text);
        // A line that does not match fails the test but does not end the reading, so the remaining
        // preferences are still collected.
        EXPECT_TRUE(match.hasMatch()) << "not a preference line of user.js: " << text.toStdString();
        if (match.hasMatch())
            prefs.push_back({match.captured(1), readPrefValue(match.captured(2))});
    }
    return prefs;
}

// The names go in as a JSON array, which is also a valid JavaScript literal, so quotes and
// backslashes need no further care. The branch is pasted in as code and must be an expression. The
// type is asked first because a getter throws on a preference of another type; a failed read
// leaves null beside the type.
QString prefsScript(const std::vector<Pref>& prefs, const QString& branch)
{
    QJsonArray names;
    for (const Pref& pref : prefs)
        names.append(pref.name);
    return QStringLiteral(
               "const branch = %1; const out = {};"
               "for (const name of %2) {"
               "  const type = branch.getPrefType(name); let value = null;"
               "  try {"
               "    if (type == %3) value = branch.getBoolPref(name);"
               "    else if (type == %4) value = branch.getIntPref(name);"
               "    else if (type == %5) value = branch.getStringPref(name);"
               "  } catch (e) { value = null; }"
               "  out[name] = {type, value};"
               "}"
               "return out;")
        .arg(branch, QString::fromUtf8(QJsonDocument(names).toJson(QJsonDocument::Compact)))
        .arg(PrefBool)
        .arg(PrefInt)
        .arg(PrefString);
}

// A name that is absent from the answer yields an empty entry and so type 0, which the first check
// reports. Unknown name, wrong type and wrong value are separate checks, so the log tells which
// one it was.
void expectFirefoxHas(const QJsonObject& seen, const std::vector<Pref>& prefs, const char* what)
{
    for (const Pref& pref : prefs) {
        const QJsonObject entry = seen.value(pref.name).toObject();
        EXPECT_NE(entry.value(QStringLiteral("type")).toInt(), 0)
            << pref.name.toStdString() << ": Firefox does not know this preference (" << what << ")";
        EXPECT_EQ(entry.value(QStringLiteral("type")).toInt(), pref.expected.type)
            << pref.name.toStdString() << ": Firefox holds another type (" << what << ")";
        // The values are wrapped in arrays for the message because a QJsonDocument holds only an
        // array or an object, not a bare value.
        EXPECT_EQ(entry.value(QStringLiteral("value")), pref.expected.value)
            << pref.name.toStdString() << ": Firefox holds "
            << QJsonDocument(QJsonArray{entry.value(QStringLiteral("value"))}).toJson(QJsonDocument::Compact).toStdString()
            << ", expected " << QJsonDocument(QJsonArray{pref.expected.value}).toJson(QJsonDocument::Compact).toStdString()
            << " (" << what << ")";
    }
}

class UserJsAcceptance : public app::testing::ProgramFolderTest {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_FIREFOX(firefox);
        ProgramFolderTest::SetUp();
        // The rules database as the start-up seeds it from the shipped templates.
        copyTree(path("data/$VTL-user"), path("data/VTL-user"));
        // Kept before the next line replaces it, for TearDown to put back.
        savedHome = qEnvironmentVariable("HOME");
        qputenv("HOME", firefox.path(QStringLiteral("home")).toUtf8());
        profile = firefox.path(QStringLiteral("home/.mozilla/firefox/vantrel.default-esr"));
        QDir().mkpath(profile);
        // Holds nothing but a comment, so the profile brings no preference values of its own into
        // the comparison.
        QFile prefs(profile + QStringLiteral("/prefs.js"));
        ASSERT_TRUE(prefs.open(QIODevice::WriteOnly));
        prefs.write("// Mozilla User Preferences\n");
    }

    void TearDown() override
    {
        // Drops the shared editor, so that frmGridExists in a later test tells of that test's own
        // click and not of an editor left over from this one.
        rules::releaseFrmGrid();
        ProgramFolderTest::TearDown();
        // TearDown also runs when SetUp was skipped before HOME was saved; the guard then keeps
        // HOME from being overwritten with an empty value.
        if (!savedHome.isEmpty())
            qputenv("HOME", savedHome.toUtf8());
    }

    // The user's road: the main window on the standard edition, the rules
    // editor opened on the default set, CONTINUA, then SALVA.
    void saveFromTheRulesEditor()
    {
        app::MyModState& mod = app::MyMod();
        mod.LangName = QStringLiteral("ENGLISH");
        // A failed ASSERT leaves only this helper, and the calling test goes on until its own
        // ASSERT on opening user.js stops it.
        ASSERT_TRUE(app::LoadLanguageTexts());
        app::FrmVTL& window = app::frmVTL();
        window.ensureLoaded();
        window.setEditionSelected(0, true);
        window.setFolderText(firefox.copyOfFirefox());
        window.setCheckValue(6, 1);
        window.XPbtn_Click(5);
        ASSERT_TRUE(mod.PathValid);
        // Asked before the editor is fetched, so the answer shows what the click did.
        ASSERT_TRUE(rules::frmGridExists());
        rules::FrmGrid& editor = rules::frmGrid();
        editor.OptP[0]->setChecked(true);
        // setChecked changes the button's state without a click signal, so the handler is called
        // directly.
        editor.OptP_Click(0);
        editor.XPbtnGrid_Click(0);
        // Fetched anew, so the call does not rely on the editor still being the same object after
        // the first click.
        rules::frmGrid().XPbtnGrid_Click(1);
    }

    // Firefox's console messages about user.js or a preference file it could not parse.
    QJsonArray prefsParseErrors(FirefoxSession& session)
    {
        // Any console message that mentions user.js counts, in upper or lower case. The texts are
        // returned rather than a count, so a failure can print them.
        return firefox
            .run(session, QStringLiteral("return Services.console.getMessageArray()"
                                         ".map(m => m.message || String(m))"
                                         ".filter(m => /prefs parse error|user\\.js/i.test(m));"))
            .toArray();
    }

    // The rule names of a shipped template with the value of its default column.
    std::vector<Pref> shippedDefaults(const QString& file, int defaultField) const
    {
        // Reads the templates themselves and not the copy made in SetUp, so edits to that copy
        // have no effect here. defaultField must be a column that each record has.
        std::vector<Pref> prefs;
        const rules::RulesReadResult read = rules::readRulesFile(path("data/$VTL-user/english/") + file);
        EXPECT_TRUE(read.ok) << read.error.toStdString();
        for (const rules::RuleRecord& record : read.records) {
            prefs.push_back({record[0].trimmed(), readPrefValue(record[static_cast<std::size_t>(defaultField)])});
        }
        return prefs;
    }

    FirefoxScratch firefox;
    QString savedHome;
    QString profile;
};

} // namespace

TEST_F(UserJsAcceptance, FirefoxTakesEveryPreferenceSalvaWrites)
{
    saveFromTheRulesEditor();
    QFile userJs(profile + QStringLiteral("/user.js"));
    ASSERT_TRUE(userJs.open(QIODevice::ReadOnly)) << "SALVA wrote no user.js into " << profile.toStdString();
    const std::vector<Pref> prefs = prefsOfUserJs(userJs.readAll());
    // Guards against a nearly empty file, for which the loops below would pass without checking
    // much.
    ASSERT_GE(prefs.size(), 80u) << "user.js holds fewer preferences than the default set";
    for (const Pref& pref : prefs)
        EXPECT_NE(pref.expected.type, 0) << pref.name.toStdString() << ": a value of no Firefox type";

    FirefoxSession session;
    firefox.start(session, firefox.path(QStringLiteral("firefox")), profile);
    const QJsonObject seen = firefox.run(session, prefsScript(prefs, QStringLiteral("Services.prefs"))).toObject();
    expectFirefoxHas(seen, prefs, "value from user.js");

    // The rules' default column against Firefox's own default branch.
    std::vector<Pref> defaults = shippedDefaults(QStringLiteral("VTL-user-D1.txt"), 3);
    // The default stands one column earlier in this file: in a row such as name|1|0| field 1 is
    // the value and field 2 the default.
    const std::vector<Pref> freeValues = shippedDefaults(QStringLiteral("VTL-user-D2.txt"), 2);
    defaults.insert(defaults.end(), freeValues.begin(), freeValues.end());
    ASSERT_GE(defaults.size(), 80u);
    // The default branch leaves out user values, so what user.js has just set cannot hide
    // Firefox's own defaults.
    const QJsonObject defaultBranch =
        firefox.run(session, prefsScript(defaults, QStringLiteral("Services.prefs.getDefaultBranch('')"))).toObject();
    expectFirefoxHas(defaultBranch, defaults, "default of the shipped rules");

    const QJsonArray messages = prefsParseErrors(session);
    EXPECT_TRUE(messages.isEmpty()) << QJsonDocument(messages).toJson().toStdString();
    // Stopped first, so that the output checked next covers the whole run.
    session.stop();
    EXPECT_FALSE(session.output().contains(QStringLiteral("prefs parse error"))) << session.output().toStdString();
}

// A hand-edited rules file with values Firefox cannot read between values it
// can: the rows Firefox cannot read are left out of user.js and named in the
// event log; Firefox reads every other line, and its console has no error.
TEST_F(UserJsAcceptance, ValuesFirefoxCannotReadNeverCostTheRestOfUserJs)
{
    // Has to be written before the editor loads the rules. Rows marked "left out" hold bare text,
    // a number one above the largest int, and a control character; good rows stand before, between
    // and after them, and the last has no line break. The space after \x01 is needed: b is a hex
    // digit, and without the space the escape would read as \x01b.
    write(QStringLiteral("data/VTL-user/english/VTL-user-D2.txt"),
          "vantrel.test.first|1|0|\r\n"
          "vantrel.test.url|https://example.com||left out\r\n"
          "vantrel.test.quote|\"a\"b\"||\r\n"
          "vantrel.test.backslash|\"C:\\dir\\\"||\r\n"
          "vantrel.test.single|'it's'||\r\n"
          "vantrel.test.overflow|2147483648||left out\r\n"
          "vantrel.test.signed|+7||\r\n"
          "vantrel.test.lowest|-2147483648||\r\n"
          "vantrel.test.control|\"a\x01 b\"||left out\r\n"
          "vantrel.test.last|\"end\"||");
    saveFromTheRulesEditor();
    // Spelled out by hand because readPrefValue would not do for all raw rows: 'it's' in single
    // quotes would come back as type 0. The lowest int comes from numeric_limits because the
    // literal 2147483648 does not fit int, so its negation would not be an int either.
    const std::vector<Pref> held{
        {QStringLiteral("vantrel.test.first"), {PrefInt, 1}},
        {QStringLiteral("vantrel.test.quote"), {PrefString, QStringLiteral("a\"b")}},
        {QStringLiteral("vantrel.test.backslash"), {PrefString, QStringLiteral("C:\\dir\\")}},
        {QStringLiteral("vantrel.test.single"), {PrefString, QStringLiteral("it's")}},
        {QStringLiteral("vantrel.test.signed"), {PrefInt, 7}},
        {QStringLiteral("vantrel.test.lowest"), {PrefInt, std::numeric_limits<int>::min()}},
        {QStringLiteral("vantrel.test.last"), {PrefString, QStringLiteral("end")}},
    };
    const std::vector<Pref> leftOut{
        {QStringLiteral("vantrel.test.url"), {}},
        {QStringLiteral("vantrel.test.overflow"), {}},
        {QStringLiteral("vantrel.test.control"), {}},
    };
    QFile userJs(profile + QStringLiteral("/user.js"));
    ASSERT_TRUE(userJs.open(QIODevice::ReadOnly)) << "SALVA wrote no user.js into " << profile.toStdString();
    const std::vector<Pref> written = prefsOfUserJs(userJs.readAll());
    // back() on an empty vector is undefined, so the test must stop here if nothing was read.
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.back().name, QStringLiteral("vantrel.test.last"));

    app::FrmVTL& window = app::frmVTL();
    QStringList log;
    for (int i = 0; i < window.LstLog->ListCount(); ++i)
        log << window.LstLog->List(i);
    for (const Pref& pref : leftOut) {
        // Exactly one entry is expected, so a row reported twice fails as well. The " = " after
        // the name keeps a longer name with the same beginning from matching.
        EXPECT_EQ(log.filter(QStringLiteral("user.js: ") + pref.name + QStringLiteral(" = ")).size(), 1)
            << pref.name.toStdString() << " is not named in the log:\n" << log.join(QLatin1Char('\n')).toStdString();
    }

    FirefoxSession session;
    firefox.start(session, firefox.path(QStringLiteral("firefox")), profile);
    const QJsonObject seen = firefox.run(session, prefsScript(written, QStringLiteral("Services.prefs"))).toObject();
    expectFirefoxHas(seen, written, "every line of user.js");
    const QJsonObject mine = firefox.run(session, prefsScript(held, QStringLiteral("Services.prefs"))).toObject();
    // The check before this one takes its expected values from user.js itself and would pass even
    // if SALVA had altered a value; this one ties Firefox to the rules file.
    expectFirefoxHas(mine, held, "value as the rules file holds it");
    const QJsonObject absent = firefox.run(session, prefsScript(leftOut, QStringLiteral("Services.prefs"))).toObject();
    for (const Pref& pref : leftOut) {
        // Firefox has no default for these made-up names, so any type other than 0 would mean that
        // the row got through.
        EXPECT_EQ(absent.value(pref.name).toObject().value(QStringLiteral("type")).toInt(), 0)
            << pref.name.toStdString() << " reached Firefox";
    }
    const QJsonArray messages = prefsParseErrors(session);
    EXPECT_TRUE(messages.isEmpty()) << QJsonDocument(messages).toJson().toStdString();
    session.stop();
    EXPECT_FALSE(session.output().contains(QStringLiteral("prefs parse error"))) << session.output().toStdString();
}
