// The program's command line: its options, and the files it names opened as the Load commands open them.
#include "support/window_app.h"
#include "ui/geometry/geometry_window.h"
#include "ui/runoff/rain_editor.h"
#include "ui/shell/command_line.h"

#include <QProcess>
#include <QTest>

using namespace kalven;
using namespace kalven::test;

namespace {

// Folder of example files, given by the build as KALVEN_EXAMPLES_DIR.
const std::string kExamples = KALVEN_EXAMPLES_DIR;

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void optionsAndFiles_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("version");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("nothing") << QStringList{} << false << false << QStringList{};
        QTest::newRow("help") << QStringList{"--help"} << true << false << QStringList{};
        QTest::newRow("short help") << QStringList{"-h"} << true << false << QStringList{};
        QTest::newRow("version") << QStringList{"--version"} << false << true << QStringList{};
        QTest::newRow("pair") << QStringList{"a.BSN", "b.PLU"} << false << false << QStringList{"a.BSN", "b.PLU"};
        // "--ini" takes the next argument with it and "--ini=" carries its value inline; both
        // forms are dropped, so of the four arguments only a.BSN is a file.
        QTest::newRow("settings skipped") << QStringList{"--ini", "K.INI", "a.BSN", "--ini=L.INI"} << false << false
                                          << QStringList{"a.BSN"};
    }

    void optionsAndFiles() {
        QFETCH(QStringList, args);
        // The parser gets the program name first, as in a real argv, then the row's arguments.
        std::vector<std::string> argv{"kalven"};
        for (const QString& a : args) argv.push_back(a.toStdString());
        const CommandLine line = parse_command_line(argv);
        QFETCH(bool, help);
        QCOMPARE(line.help, help);
        QFETCH(bool, version);
        QCOMPARE(line.version, version);
        QFETCH(QStringList, files);
        QStringList got;
        for (const std::string& f : line.files) got << QString::fromStdString(f);
        QCOMPARE(got, files);
    }

    void helpAndVersionPrintAndEndWell_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("start");
        QTest::newRow("help") << "--help" << "Usage: kalven";
        QTest::newRow("version") << "--version" << "kalven " KALVEN_VERSION;
    }

    void helpAndVersionPrintAndEndWell() {
        QFETCH(QString, option);
        QFETCH(QString, start);
        QProcess program;
        // Runs the built program itself, waiting up to 60 s, and requires a normal exit with code
        // 0 and the expected start of standard output.
        program.start(KALVEN_APP_BINARY, {option});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(program.readAllStandardOutput().startsWith(start.toUtf8()), qPrintable(option));
    }

    void aGoodPairOpens() {
        WindowApp app(100);
        // One catchment and one rain file: both names are recorded, and the geometry window and
        // the rain editor both end up loaded.
        open_files(app.main->context(), {kExamples + "/square.BSN", kExamples + "/storm.PLU"});
        QVERIFY(app.services.messages.empty());
        QCOMPARE(app.state.FICH_BSN, kExamples + "/square.BSN");
        QCOMPARE(app.state.FICH_PLU, kExamples + "/storm.PLU");
        QVERIFY(app.main->windows().loaded<GeometryWindow>() != nullptr);
        QVERIFY(app.main->windows().loaded<RainEditor>() != nullptr);
    }

    void aMissingFileGetsTheLoadMessage_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("catchment") << "missing.BSN";
        // The rain file has a lowercase extension.
        QTest::newRow("rain") << "missing.plu";
    }

    void aMissingFileGetsTheLoadMessage() {
        QFETCH(QString, file);
        WindowApp app(100);
        // The copy lets the row check that neither stored file name changed after the failed load.
        const ProjectState before = app.state;
        open_files(app.main->context(), {kExamples + "/" + file.toStdString()});
        QCOMPARE(app.services.messages.size(), std::size_t(1));
        // The read-error message of the Load commands, from the same table text.
        QVERIFY(app.services.messages[0].text.startsWith(app.text(19, 2)));
        QCOMPARE(app.state.FICH_BSN, before.FICH_BSN);
        QCOMPARE(app.state.FICH_PLU, before.FICH_PLU);
    }
};

}  // namespace

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
