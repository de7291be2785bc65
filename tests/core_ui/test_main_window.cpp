/*
 * Tests the main window and its start function Main: start failures on an absent, corrupt or
 * fieldless dictionary, the messages and standard error a start gives, toolbar availability as
 * editors open and close, placement, background and icons, help, printer setup, the busy-work
 * runner, and painting when no thread can start. MainWindowTest gets a fully loaded window built
 * from the binaries' data folder, with scripted dialogs recording every box. The StartUp and
 * MainWindowLoad tests reset state and install dialogs themselves, since they expect Main to fail
 * or drive MDIForm_Load directly. The shared state() carries kind flags, the current kind and work
 * folder paths between the window and the tests, so each test resets it at its start and end.
 */
#include "core/app_state.h"
#include "core/ui/main_window.h"
#include "core/ui/startup.h"
#include "core/ui/toolbar_icons.h"
#include "forms/ui/editor_window.h"
#include "platform/drawing_threads.h"
#include "platform/scripted_dialogs.h"
#include "test_support.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

using namespace mf;

namespace mf::test {
// Turned on by the painting test so that no new thread can start, and off again before it ends.
void setRefuseThreads(bool refuse);   // helpers/refuse_threads.cpp
}

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        state().reset();
        dialogs_.install();
        main_ = Main(test::binDir(), test::binDir());
        // On a failed start the recorded message texts are printed, so the failure says why.
        ASSERT_TRUE(main_) << dialogs_.messageTexts().join("; ").toStdString();
    }
    void TearDown() override {
        // Main may return no window; closing before reset runs the window's own close handling,
        // which removes the work area.
        if (main_) main_->close();
        main_.reset();
        state().reset();
    }
    ScriptedDialogs dialogs_;
    std::unique_ptr<TabMain> main_;
};

} // namespace

TEST(StartUp, MissingDictionaryEndsWithMessageAndNoWindow) {
    state().reset();
    ScriptedDialogs d;
    d.install();
    // An empty folder has no DICT folder, so the dictionary file does not exist.
    QTemporaryDir empty;
    auto main = Main(empty.path(), empty.path());
    EXPECT_FALSE(main);
    ASSERT_EQ(d.messages().size(), 1);
    EXPECT_EQ(d.messages()[0].title, "错误");
    // The box text is a fixed first line, then "数据词典 ", the dictionary path and, after the colon,
    // the reason.
    EXPECT_EQ(d.messages()[0].text, "缺少系统运行所必须的数据词典...\n数据词典 " + empty.path() + "/DICT/系统词典.db：文件不存在");
    EXPECT_EQ(d.messages()[0].icon, MsgIcon::Critical);
    // An empty TempZip shows the start stopped before any work folder was made.
    EXPECT_TRUE(state().TempZip.isEmpty());  // no work folder was made
}

TEST(StartUp, CorruptDictionaryEndsWithMessage) {
    state().reset();
    ScriptedDialogs d;
    d.install();
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("DICT");
    QFile f(dir.path() + "/DICT/系统词典.db");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is not a database, just some bytes\x01\x02\x03");
    f.close();
    EXPECT_FALSE(Main(dir.path(), dir.path()));
    // Only the part up to the colon is fixed; the reason comes from the database reader.
    EXPECT_TRUE(d.lastMessage().text.startsWith("缺少系统运行所必须的数据词典...\n数据词典 " + dir.path() + "/DICT/系统词典.db："));
}

// A dictionary without field pairs would let every save write an empty application.
TEST(StartUp, AnEmptyFieldTableEndsWithTheDictionaryMessage) {
    state().reset();
    ScriptedDialogs d;
    d.install();
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("DICT");
    const QString db = dir.path() + "/DICT/系统词典.db";
    ASSERT_TRUE(QFile::copy(test::shippedDictionary(), db));
    // QFile::copy keeps the source's permissions, so the copy is made writable before rows are
    // deleted from it.
    QFile::setPermissions(db, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.toUtf8().constData(), &h), SQLITE_OK);
    // Empties TRANCODE while the rest of the dictionary stays valid.
    EXPECT_EQ(sqlite3_exec(h, "DELETE FROM TRANCODE", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(h);
    EXPECT_FALSE(Main(dir.path(), dir.path()));
    ASSERT_EQ(d.messages().size(), 1);
    EXPECT_EQ(d.lastMessage().title, "错误");
    EXPECT_EQ(d.lastMessage().text, "缺少系统运行所必须的数据词典...\n数据词典 " + db + "：TRANCODE 中没有任何一类申请的字段");
    EXPECT_TRUE(state().TempZip.isEmpty());
}

TEST_F(MainWindowTest, LoadSetsUpWorkFoldersStatusAndAvailability) {
    EXPECT_EQ(main_->windowTitle(), "岩契录件主窗");
    for (int k = 1; k <= kKindCount; ++k) {
        EXPECT_EQ(state().KindMarker[k], kindMarker(k));
        // Each kind gets a work folder under its marker, with a trailing slash.
        EXPECT_TRUE(QFileInfo(state().KindTempDir[k]).isDir()) << k;
        EXPECT_TRUE(state().KindTempDir[k].endsWith("/" + kindMarker(k) + "/"));
    }
    // With no editor open, save, print, attachment and cascade are unavailable.
    for (const char* key : {"SAVE", "PRINT", "annex", "WIN"})
        EXPECT_FALSE(main_->toolbarButtonAvailable(key)) << key;
    for (const char* key : {"NEW", "CHANGE", "CONT", "Cession", "DEL", "DING", "CHECK", "OPEN", "PSET", "EXIT", "HELP"})
        EXPECT_TRUE(main_->toolbarButtonAvailable(key)) << key;
    EXPECT_EQ(main_->activityText(), "待命...");
    EXPECT_TRUE(main_->dateText().endsWith("日"));
    EXPECT_EQ(main_->action("NEW")->toolTip(), "采矿权申请登记书");
    EXPECT_EQ(main_->action("EXIT")->toolTip(), "退出璞石分台");
    EXPECT_EQ(main_->action("SAVETXT")->text(), "报盘文本文件(&T)");
    EXPECT_EQ(main_->action("SAVEXML")->text(), "交换标准文件(&X)");
    EXPECT_GE(state().PrinterCount, 1);  // printing to a PDF file is always offered
}

TEST_F(MainWindowTest, KindButtonsOpenOneEditorPerKindAndCloseResetsIdle) {
    // CHECK opens kind 7 and makes it current; print and attachment become available, but save
    // does not while nothing has changed.
    main_->Toolbar_ButtonClick("CHECK");
    ASSERT_TRUE(main_->editor(7));
    EXPECT_TRUE(state().KindOpen[7]);
    EXPECT_EQ(state().CurrentKind, 7);
    EXPECT_TRUE(main_->toolbarButtonAvailable("PRINT"));
    EXPECT_TRUE(main_->toolbarButtonAvailable("annex"));
    EXPECT_FALSE(main_->toolbarButtonAvailable("SAVE"));

    main_->Toolbar_ButtonClick("Cession");
    EditorWindow* cession = main_->editor(6);
    ASSERT_TRUE(cession);
    // A newly opened editor lies 450/250 twips on per other open editor.
    EXPECT_EQ(cession->subWindow()->pos(), QPoint(30, 16));

    // Clicking an open kind again brings the same window back, minimised or not.
    cession->subWindow()->showMinimized();
    main_->Toolbar_ButtonClick("Cession");
    EXPECT_EQ(main_->editor(6), cession);
    EXPECT_FALSE(cession->subWindow()->isMinimized());
    // Still two sub windows: a second click never opens a duplicate.
    EXPECT_EQ(main_->mdiArea()->subWindowList().size(), 2);

    main_->editor(7)->subWindow()->close();
    EXPECT_FALSE(state().KindOpen[7]);
    EXPECT_TRUE(main_->toolbarButtonAvailable("PRINT"));  // another form is still open
    cession->subWindow()->close();
    // Closing the last editor returns the current kind to 0 and the status to idle.
    EXPECT_EQ(state().CurrentKind, 0);
    EXPECT_EQ(main_->activityText(), "待命...");
    for (const char* key : {"SAVE", "PRINT", "annex", "WIN"})
        EXPECT_FALSE(main_->toolbarButtonAvailable(key)) << key;
}

TEST_F(MainWindowTest, BackgroundCoversTheShownAreaAndIconsComeFromTheStrip) {
    main_->showOnScreen();
    // Events are processed so the viewport has its final size before the background is compared.
    QCoreApplication::processEvents();
    const QImage picture = main_->backgroundImage();
    const QSize area = main_->mdiArea()->viewport()->size();
    ASSERT_FALSE(picture.isNull());
    // The picture covers the shown area, but never beyond the size of its source image.
    EXPECT_GE(picture.width(), std::min(area.width(), 1000));   // ckq-1.jpg is 1000x750
    EXPECT_GE(picture.height(), std::min(area.height(), 750));
    // What the area paints is the picture, tiled from its top left corner.
    const QImage shownArea = main_->mdiArea()->viewport()->grab().toImage();
    // Both corners are sampled with modulo, so a match shows tiling that repeats from the top
    // left.
    for (const QPoint at : {QPoint(3, 3), QPoint(area.width() - 3, area.height() - 3)})
        EXPECT_EQ(shownArea.pixelColor(at), picture.pixelColor(at.x() % picture.width(), at.y() % picture.height()));

    // Each button shows its own picture of the strip drawn at build time (each key has a
    // colour of its own), at full size.
    const QString iconDir = test::binDir() + QStringLiteral("/DICT/icons");
    for (const QString& key : {QStringLiteral("NEW"), QStringLiteral("PRINT"), QStringLiteral("HELP")}) {
        const QImage shown = toolbarIcon(key, iconDir).pixmap(64, 64).toImage();
        EXPECT_EQ(shown.size(), QSize(64, 64));
        // One pixel of the scaled strip icon is compared with the same pixel of the key's drawn
        // icon.
        EXPECT_EQ(shown.pixelColor(10, 32), drawToolbarIcon(key).pixelColor(10, 32)) << key.toStdString();
    }
}

TEST_F(MainWindowTest, UnavailableButtonsIgnoreClicks) {
    // With no editor open, these clicks and the SAVETXT menu entry show no box and no file dialog.
    main_->Toolbar_ButtonClick("WIN");
    main_->Toolbar_ButtonMenuClick("SAVETXT");
    main_->Toolbar_ButtonClick("PRINT");
    EXPECT_TRUE(dialogs_.messages().isEmpty());
    EXPECT_TRUE(dialogs_.fileDialogs().isEmpty());
}

TEST_F(MainWindowTest, CascadePlacesFormsAndLeavesAnnualReport) {
    main_->Toolbar_ButtonClick("NEW");
    main_->Toolbar_ButtonClick("CHANGE");
    main_->Toolbar_ButtonClick("CHECK");
    QMdiSubWindow* check = main_->editor(7)->subWindow();
    // Kind 7 is moved by hand so the test can see that cascading leaves it where it was.
    check->move(123, 45);
    main_->Toolbar_ButtonClick("WIN");
    // Kind 2 lands at the origin and kind 1 one step on, 400 / 15 = 26 pixels each way, and kind 1
    // becomes active and current.
    EXPECT_EQ(main_->editor(2)->subWindow()->pos(), QPoint(0, 0));
    EXPECT_EQ(main_->editor(1)->subWindow()->pos(), QPoint(400 / 15, 400 / 15));
    EXPECT_EQ(check->pos(), QPoint(123, 45));
    EXPECT_EQ(main_->mdiArea()->activeSubWindow(), main_->editor(1)->subWindow());
    EXPECT_EQ(state().CurrentKind, 1);
}

TEST_F(MainWindowTest, HelpWithoutHelpFileSaysSo) {
    state().HelpFilePath = "/nonexistent/璞川录联机帮助.chm";
    main_->Toolbar_ButtonClick("HELP");
    ASSERT_EQ(dialogs_.messages().size(), 1);
    EXPECT_EQ(dialogs_.messages()[0].text, "帮助文件不存在：/nonexistent/璞川录联机帮助.chm");
    EXPECT_EQ(dialogs_.messages()[0].title, "提示");
}

TEST_F(MainWindowTest, F1OpensHelpLikeTheHelpButton) {
    // An application-wide F1 works whichever window of the program has focus.
    QAction* help = main_->action("HELP");
    ASSERT_TRUE(help);
    EXPECT_EQ(help->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(help->shortcutContext(), Qt::ApplicationShortcut);
    state().HelpFilePath = "/nonexistent/璞川录联机帮助.chm";
    help->trigger();
    ASSERT_EQ(dialogs_.messages().size(), 1);
    EXPECT_EQ(dialogs_.messages()[0].text, "帮助文件不存在：/nonexistent/璞川录联机帮助.chm");
}

TEST_F(MainWindowTest, ClosingRemovesTheWorkArea) {
    const QString work = state().TempZip;
    ASSERT_TRUE(QFileInfo(work).isDir());
    main_->Toolbar_ButtonClick("NEW");
    // With an unchanged editor the close succeeds without a question, the editor closes and the
    // work folder is deleted.
    EXPECT_TRUE(main_->close());
    EXPECT_FALSE(state().KindOpen[1]);
    EXPECT_FALSE(QFileInfo(work).exists());
    // Reset at once, so TearDown finds no window to close again.
    main_.reset();
}

TEST(MainWindowLoad, NoPrinterDisablesPrinterSetupOnly) {
    state().reset();
    ScriptedDialogs d;
    d.install();
    state().DataPath = test::binDir();
    state().PrinterCount = 0;
    // Built by hand instead of through Main, so the PrinterCount of 0 set above is what
    // MDIForm_Load sees.
    TabMain main;
    ASSERT_TRUE(main.MDIForm_Load());
    EXPECT_FALSE(main.toolbarButtonAvailable("PSET"));
    EXPECT_TRUE(main.toolbarButtonAvailable("OPEN"));
    main.close();
    state().reset();
}

#include "core/ui/commands.h"

#include <QApplication>
#include <QDialogButtonBox>
#include "platform/ui/printer_setup.h"
#include <QPushButton>
#include <QTimer>

TEST_F(MainWindowTest, PrinterSetupOffersThePrinterChoiceAndChangesNothingOnCancel) {
    QString title, ok;
    // Toolbar_ButtonClick blocks in the modal dialog, so this zero-delay timer fires inside it,
    // reads its title and OK text, then cancels.
    QTimer::singleShot(0, [&] {
        auto* dlg = dynamic_cast<PrinterSetupDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dlg);
        title = dlg->windowTitle();
        if (auto* box = dlg->findChild<QDialogButtonBox*>())
            if (QPushButton* b = box->button(QDialogButtonBox::Ok)) ok = b->text();
        dlg->reject();
    });
    main_->Toolbar_ButtonClick("PSET");
    EXPECT_EQ(title, "打印机设置");
    EXPECT_EQ(ok, "确定");
    // A cancelled printer setup shows no box.
    EXPECT_TRUE(dialogs_.messages().isEmpty());
}

TEST_F(MainWindowTest, AfterThePrintDialogCascadeShowsUnavailableAndSaveFollowsChanges) {
    main_->Toolbar_ButtonClick("NEW");
    // Marked changed so SAVE should be available once printing ends.
    state().KindChanged[1] = true;
    // Closes whichever modal dialog the print command opens.
    QTimer::singleShot(0, [] {
        if (QWidget* dlg = QApplication::activeModalWidget()) dlg->close();
    });
    main_->Toolbar_ButtonClick("PRINT");
    EXPECT_FALSE(main_->toolbarButtonAvailable("WIN"));
    EXPECT_TRUE(main_->toolbarButtonAvailable("SAVE"));
    EXPECT_EQ(main_->activityText(), "待命...");
    // Cleared so the close in TearDown finds no changed form.
    state().KindChanged[1] = false;
}

TEST_F(MainWindowTest, HelpFileThatTheDesktopCannotOpenIsNamed) {
    QTemporaryDir dir;
    // An empty file exists, so the existence check passes and only the desktop's open fails.
    const QString path = dir.path() + "/璞川录联机帮助.chm";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    state().HelpFilePath = path;
    main_->Toolbar_ButtonClick("HELP");  // the offscreen desktop opens no file
    ASSERT_EQ(dialogs_.messages().size(), 1);
    EXPECT_EQ(dialogs_.messages()[0].text, "无法打开帮助文件：" + path);
    EXPECT_EQ(dialogs_.messages()[0].title, "提示");
}

// Every start names its dictionary on standard error, and the fields of the dictionary and
// the forms that differ, kind by kind; a failure names the file and the reason there and in
// its box below the first line. An unusable Access dictionary is never replaced by the
// shipped one beside it.
TEST(StartUp, TheDictionaryFileAndAFailuresReasonAreNamed) {
    const QString all = "【采矿新立】（类别 2 新立列）、【采矿变更】（类别 2 变更列）、【采矿延续】（类别 2 延续列）、【采矿注销】（类别 2 注销列）";
    const QString sharedKey = "TRANCODE 第 2 行（字段“矿山名称”）在【采矿变更】（类别 2 变更列）中：第 1 行与第 2 行的文本键相同：“申请人”";
    const QString sharedElement = "TRANCODE 第 2 行（字段“矿山名称”）在" + all + "中：第 1 行与第 2 行的英文名相同：“SQR”";
    // Lists the text key under each kind's column in turn, then one line per kind saying the field
    // has no key.
    QString reworded, blank, nameless = "词典：TRANCODE 第 1 行没有字段名，文件中它的值不读入：英文名“SQR”，" + QString(all).replace("）、", "）文本键“申请人”、") + "文本键“申请人”\n";
    for (const char* kind : {"采矿新立", "采矿变更", "采矿延续", "采矿注销"}) {
        const QString title = QString("【%1】（类别 2 %2列）").arg(kind, QString(kind).right(2));
        reworded += QString("词典：%1申请的表单中没有以下字段，文件中它们的值不读入：“申请人名称”\n"
                            "词典：%1申请的以下字段在数据词典中没有键，不能保存：“申请人”\n").arg(title);
        blank += QString("词典：%1申请的字段“申请人”在数据词典中写作“申请人”+全角空格，只差空白或括号的全角半角，不是同一字段：它的值不读入，也不能保存\n").arg(title);
        nameless += QString("词典：%1申请的以下字段在数据词典中没有键，不能保存：“申请人”\n").arg(title);
    }
    // mdb null means no dictionary at all, and "" means the shipped one from the binary folder;
    // otherwise the fixture is copied as .mdb beside a copy of the shipped .db. A null reason
    // means the start succeeds and lines are the expected standard error after its first line.
    const struct { const char* mdb; QString reason; QString lines; } setups[] = {   // mdb "": the shipped one alone; reason null: it starts
        {nullptr, "文件不存在", {}}, {"fuzz-lost-page-map.mdb", "无法读取表 综合词表 的定义", {}},
        {"kind2-shared-key.mdb", sharedKey, {}}, {"kind2-shared-element.mdb", sharedElement, {}},
        {"kind2-shared-key-and-element.mdb", sharedElement + "\n" + sharedKey, {}},
        {"", {}, {}}, {"kind2-reworded-field.mdb", {}, reworded},
        {"kind2-extra-field.mdb", {}, "词典：【采矿变更】（类别 2 变更列）申请的表单中没有以下字段，文件中它们的值不读入：“统一社会信用代码”\n"},
        {"kind2-repeated-row.mdb", {}, "词典：TRANCODE 第 2 行与第 1 行相同（字段“申请人”），在" + all + "中只用一次\n"},
        {"kind2-trailing-blank.mdb", {}, blank}, {"kind2-nameless-field.mdb", {}, nameless},
        {"kind2-every-key-twice.mdb", "TRANCODE 第 3 行（字段“矿山名称”）在" + all + "中：第 2 行与第 3 行的文本键相同：“矿山名称”", {}}};
    for (const auto& s : setups) {
        SCOPED_TRACE(s.mdb ? s.mdb : "nothing");
        state().reset();
        ScriptedDialogs d;
        d.install();
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("DICT");
        const QString data = s.mdb && !*s.mdb ? test::binDir() : dir.path();
        // When a fixture is copied, the .mdb is the file named as in use even though the shipped
        // .db lies beside it.
        const QString used = data + (s.mdb && *s.mdb ? "/DICT/系统词典.mdb" : "/DICT/系统词典.db");
        if (s.mdb && *s.mdb)
            ASSERT_TRUE(QFile::copy(test::shippedDictionary(), data + "/DICT/系统词典.db") &&
                        QFile::copy(test::sourceDir() + "/tests/fixtures/dict/" + s.mdb, used));
        // Standard error is captured only around Main, so the lines compared are all from the
        // start.
        testing::internal::CaptureStderr();
        auto main = Main(data, data);
        const QString err = QString::fromLocal8Bit(testing::internal::GetCapturedStderr().c_str());
        if (s.reason.isNull()) {
            ASSERT_TRUE(main);
            // A successful start prints exactly the dictionary line plus the expected lines and
            // shows no box.
            EXPECT_EQ(err, "词典：" + used + "\n" + s.lines);
            EXPECT_TRUE(d.messages().isEmpty());
            main->close();
            main.reset();
            // The window is closed and state reset before the next setup, since each setup starts
            // from scratch.
            state().reset();
            continue;
        }
        EXPECT_FALSE(main);
        EXPECT_TRUE(err.startsWith("词典：" + used + "\n")) << err.toStdString();
        // The reason follows the dictionary path and a colon on standard error.
        EXPECT_TRUE(err.contains(used + "：" + s.reason)) << err.toStdString();
        // What libmdb says about the damaged file is held back: only a count of its lines is told.
        if (QString(s.mdb).startsWith("fuzz"))
            EXPECT_TRUE(QRegularExpression("^词典：[^\n]*\n词典：读取时 Access 数据库库给出 [1-9][0-9]* 行警告（未显示）\nmining-filer: [^\n]*\n$")
                            .match(err).hasMatch()) << err.toStdString();
        ASSERT_EQ(d.messages().size(), 1);
        EXPECT_EQ(d.lastMessage().title, "错误");
        const QStringList box = d.lastMessage().text.split("\n");
        EXPECT_EQ(box.value(0), "缺少系统运行所必须的数据词典...");
        // A long reason: a few lines in the box, the whole in its detail area.
        const QString whole = d.lastMessage().detail.isEmpty() ? box.mid(1).join("\n") : d.lastMessage().detail;
        // The box holds its first line plus at most six lines of reason.
        EXPECT_LE(box.size(), 7);
        // Standard error ends with the whole reason after the program's prefix, and the box's
        // shorter text still contains the reason.
        EXPECT_TRUE(err.endsWith("mining-filer: " + whole + "\n") && box.mid(1).join("\n").contains(s.reason)) << box.join("|").toStdString();
    }
}

TEST_F(MainWindowTest, LongWorkRunsOnAWorkerWhileTheWindowKeepsItsEventsAndRefusesClosing) {
    main_->show();
    std::atomic<bool> ticked{false};
    // Each tick also tries to close the window, which must be refused.
    QTimer tick;   // fires only if the window thread keeps running its event loop
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ticked = true;
        EXPECT_FALSE(main_->close());   // refused while the work runs
    });
    tick.start(10);
    std::thread::id workedOn;
    // The work spins until a tick has happened, which can only occur if the window thread runs its
    // event loop during runBusy; otherwise the test would never end.
    const bool result = main_->runBusy("正在打包：x.zip", [&](const std::function<void(int)>& progress) {
        workedOn = std::this_thread::get_id();
        // Reported from the worker thread, while the progress bar is shown.
        progress(50);
        while (!ticked) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    });
    tick.stop();
    // Handles whatever the worker posted, so the bar's final state is what the test checks.
    QCoreApplication::processEvents();
    EXPECT_TRUE(result);
    EXPECT_NE(workedOn, std::this_thread::get_id());
    EXPECT_TRUE(main_->isVisible());
    EXPECT_FALSE(main_->isRunningBusyWork());
    // The progress bar, named MBar, is hidden again once the work is done.
    const auto* bar = main_->findChild<QProgressBar*>("MBar");
    ASSERT_TRUE(bar);
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(MainWindowTest, PaintsTheWindowAndAnOpenEditorWhenNoThreadCanStart) {
    ASSERT_GT(startDrawingThreads(), 0);   // as the program does when it starts
    main_->resize(1366, 768);
    main_->showOnScreen();
    main_->Toolbar_ButtonClick("NEW");
    ASSERT_TRUE(main_->editor(1));
    QCoreApplication::processEvents();
    // The user pauses: the pool's idle threads end. From here no thread starts; a paint that
    // waited for one would never return, and the alarm would end the test program.
    if (const int expiry = QThreadPool::globalInstance()->expiryTimeout(); expiry >= 0)
        QThread::msleep(expiry + 500);
    test::setRefuseThreads(true);
    ::alarm(60);
    for (QWidget* w : {static_cast<QWidget*>(main_->mdiArea()->viewport()), static_cast<QWidget*>(main_->editor(1))}) {
        // Two rectangles: painted through spans, the road that splits large areas over threads.
        w->repaint(QRegion(0, 0, w->width(), w->height() / 2 + 7) +
                   QRegion(w->width() / 3, w->height() / 2, w->width() / 2, w->height() / 2));
        EXPECT_FALSE(w->grab().isNull());
    }
    // A resize repaints the whole window while threads are still refused.
    main_->resize(1000, 700);
    QCoreApplication::processEvents();
    ::alarm(0);
    test::setRefuseThreads(false);
}
