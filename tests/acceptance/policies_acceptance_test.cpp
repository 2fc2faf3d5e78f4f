/*
 * Presses APPLY in the main window on a scratch copy of Firefox, then starts that copy and asks
 * its policy engine what it holds, so the verdict rests on the browser and not only on the files.
 * One test compares the active policies with the template; the other applies twice and expects
 * policies.json gone and the distribution folder listed as before. SetUp hands both the copy's
 * path and that first listing. APPLY has to come before the start, because Firefox reads its
 * policies at start-up.
 */
#include "acceptancefixture.h"

#include "app/main/frmvtl.h"
#include "app/main/policytemplates.h"
#include "app/main/programfolder.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>

using namespace vantrel::app;

namespace {

struct PolicyCase {
    const char* name;
    bool extensionUpdates;   // ChkCustom(0)
    bool writePolicies;      // ChkCustom(4)
    bool removeAuxiliary;    // ChkCustom(1)
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in PolicyCase's namespace;
// without it a failure prints the struct's raw bytes.
void PrintTo(const PolicyCase& c, std::ostream* os)
{
    *os << c.name;
}

QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    // A missing folder gives an empty list. The cut leaves the leading slash: policies.json
    // directly in the folder becomes "/policies.json".
    while (it.hasNext())
        files.append(it.next().mid(folder.size()));
    // QDirIterator promises no order, and the lists are compared element by element.
    files.sort();
    return files;
}

class PoliciesAcceptance : public vantrel::app::testing::ProgramFolderTest, public ::testing::WithParamInterface<PolicyCase> {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_FIREFOX(firefox);
        ProgramFolderTest::SetUp();
        program = firefox.copyOfFirefox();
        distributionBefore = filesBelow(program + QStringLiteral("/distribution"));
    }

    // The main window on the copy as the standard edition, the options ticked
    // as the case says, and APPLY pressed.
    void apply(const PolicyCase& c)
    {
        FrmVTL& window = frmVTL();
        window.ensureLoaded();
        window.setEditionSelected(0, true);
        window.setFolderText(program);
        // Boxes are set to 1 or 0 outright because a test may apply twice, and a tick from the
        // first call must not carry over.
        window.setCheckValue(0, c.extensionUpdates ? 1 : 0);
        window.setCheckValue(1, c.removeAuxiliary ? 1 : 0);
        window.setCheckValue(2, 0);
        window.setCheckValue(4, c.writePolicies ? 1 : 0);
        window.XPbtn_Click(0);
        EXPECT_TRUE(MyMod().PathValid) << "APPLY did not accept the Firefox folder " << program.toStdString();
    }

    // What Firefox itself says of its policy engine.
    QJsonObject policyEngine()
    {
        FirefoxSession session;
        firefox.start(session, program, firefox.path(QStringLiteral("profile")));
        // Without active policies the script returns an empty object, which the tests check with
        // isEmpty; the JSON round trip leaves plain data to hand back.
        return firefox
            .run(session, QStringLiteral("return {status: Services.policies.status,"
                                         " active: JSON.parse(JSON.stringify(Services.policies.getActivePolicies() || {}))};"))
            .toObject();
    }

    FirefoxScratch firefox;
    QString program;
    QStringList distributionBefore;
};

constexpr int PolicyEngineInactive = 0;
constexpr int PolicyEngineActive = 1;

} // namespace

TEST_P(PoliciesAcceptance, FirefoxReadsWhatApplyLeaves)
{
    const PolicyCase& c = GetParam();
    apply(c);
    const QJsonObject engine = policyEngine();
    if (c.writePolicies) {
        const QJsonObject expected = QJsonDocument::fromJson(policiesTemplate(c.extensionUpdates))
                                         .object()
                                         .value(QStringLiteral("policies"))
                                         .toObject();
        // A template that does not parse also ends up empty here, and would then equal an engine
        // without policies.
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(engine.value(QStringLiteral("status")).toInt(), PolicyEngineActive);
        const QJsonObject active = engine.value(QStringLiteral("active")).toObject();
        EXPECT_EQ(active, expected) << "Firefox's active policies: "
                                    << QJsonDocument(active).toJson().toStdString();
    } else {
        EXPECT_EQ(engine.value(QStringLiteral("status")).toInt(), PolicyEngineInactive);
        EXPECT_TRUE(engine.value(QStringLiteral("active")).toObject().isEmpty());
    }
}

TEST_P(PoliciesAcceptance, RemovingThePoliciesKeepsTheRestOfDistribution)
{
    PolicyCase written = GetParam();
    written.writePolicies = true;
    apply(written);
    // Proves the file was there, so that its absence after the second APPLY means it was removed.
    ASSERT_TRUE(QFile::exists(program + QStringLiteral("/distribution/policies.json")));
    PolicyCase removed = GetParam();
    removed.writePolicies = false;
    apply(removed);
    EXPECT_FALSE(QFile::exists(program + QStringLiteral("/distribution/policies.json")));
    EXPECT_EQ(filesBelow(program + QStringLiteral("/distribution")), distributionBefore);
    const QJsonObject engine = policyEngine();
    EXPECT_EQ(engine.value(QStringLiteral("status")).toInt(), PolicyEngineInactive);
    EXPECT_TRUE(engine.value(QStringLiteral("active")).toObject().isEmpty());
}

// The case's name becomes the end of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryPoliciesChoice, PoliciesAcceptance,
                         ::testing::Values(PolicyCase{"ExtensionUpdatesOn", true, true, false},
                                           PolicyCase{"ExtensionUpdatesOff", false, true, true},
                                           PolicyCase{"RemovedWithUpdatesOn", true, false, false},
                                           PolicyCase{"RemovedWithUpdatesOff", false, false, false}),
                         [](const ::testing::TestParamInfo<PolicyCase>& info) { return info.param.name; });
