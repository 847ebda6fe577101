#include "host/tests/DesktopTestSupport.h"
#include "platform/widgets/ListedNames.h"
#include <QScreen>

// A box that lists names fits the screen, its buttons in reach, however many names there are:
// it shows the first few and how many more.

namespace {

constexpr int kScreenWidth = 1280, kScreenHeight = 800;

// The box as it opened: the whole frame, and each button, within 1280×800.
void ExpectFits(QMessageBox* box, const std::string& what) {
    const QRect frame = box->frameGeometry();
    EXPECT_LE(frame.height(), kScreenHeight) << what << ": " << frame.height() << " px tall";
    EXPECT_LE(frame.width(), kScreenWidth) << what << ": " << frame.width() << " px wide";
    for (QAbstractButton* b : box->buttons()) {
        if (!b->isVisible()) continue;
        const QRect r(b->mapTo(box, QPoint(0, 0)), b->size());
        EXPECT_LE(r.bottom(), kScreenHeight) << what << ": the button " << b->text().toStdString() << " at " << r.bottom();
    }
}

// Reads the box that comes, checks it fits and answers it no (or OK).
T_User::Step FitsAndAnswered(const std::string& what, QString* text = nullptr, QString* detail = nullptr) {
    return [=](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) return false;
        ExpectFits(box, what);
        if (text) *text = box->text();
        if (detail) *detail = box->detailedText();
        QAbstractButton* no = box->button(QMessageBox::No);
        if (!no) no = box->button(QMessageBox::Ok);
        if (no) no->click();
        else QTest::keyClick(box, Qt::Key_Escape);
        return true;
    };
}

class DesktopTallQuestion : public DesktopProgram, public ::testing::WithParamInterface<int> {};

}  // namespace

// The delete question of each kind of node of the selection tree: its list of what goes with the
// record and what loses its reference fits the screen; no keeps everything.
TEST_P(DesktopTallQuestion, TheTreeDeleteQuestionFitsTheScreen) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(kScreenWidth, kScreenHeight);
    Settle();
    std::map<int, T_TreeItem*> kinds = FirstNodeOfEachKind();
    ASSERT_TRUE(kinds.count(GetParam()));
    ClickNode(kinds[GetParam()]);
    TakeAccess();
    const std::vector<std::string> before = WholeDatabase(*env);
    QString asked;
    T_User user({FitsAndAnswered("the question of kind " + std::to_string(GetParam()), &asked)});
    Trigger(1201);
    for (int i = 0; i < 20 && !user.Done(); ++i) Settle();
    EXPECT_TRUE(user.Done());
    EXPECT_FALSE(asked.isEmpty());
    EXPECT_EQ(WholeDatabase(*env), before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DesktopTallQuestion, ::testing::Values(1, 7, 10, 61));

// A refusal that names hundreds of rows (an import's checks): the box shows the first lines and
// how many more there are; its details hold every line.
TEST_F(DesktopProgram, AMessageOfHundredsOfLinesFitsTheScreenAndKeepsThemInItsDetails) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(kScreenWidth, kScreenHeight);
    Settle();
    T_Error err;
    for (int i = 1; i <= 300; ++i) err.AddTailError(L"Zeile " + T_LStringW::Number(static_cast<long long>(i)) + L": ungültig");
    QString text, detail;
    T_User user({FitsAndAnswered("the message", &text, &detail)});
    ShowErrors(err);
    ASSERT_TRUE(user.Done());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Zeile 1: ungültig\nZeile 2: ungültig"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\d+")))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Zeile 300:"))) << "the last lines are counted, not shown";
    EXPECT_TRUE(detail.contains(QStringLiteral("Zeile 300: ungültig"))) << "the details hold every line";
}

// One line of hundreds of names (the manufacturers a data package replaces, before): as much of
// it as fits.
TEST_F(DesktopProgram, OneLineOfHundredsOfNamesFitsTheScreen) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(kScreenWidth, kScreenHeight);
    Settle();
    T_LStringW names;
    for (int i = 1; i <= 500; ++i) names += (i > 1 ? L", " : L"") + (L"HERSTELLER" + T_LStringW::Number(static_cast<long long>(i)));
    T_User user({FitsAndAnswered("the line")});
    T_MessageBox(L"TST_DATENPAKET_ERSETZEN", L"", T_MessageBox::Question, T_MessageBox::YesNo).With(names).RunModal();
    EXPECT_TRUE(user.Done());
}

// The names a caller lists: the first few and how many more, in the user's language.
TEST(ListedNames, NamesTheFirstAndCountsTheRest) {
    T_TestEnvironment env;
    std::vector<T_LStringW> names;
    for (int i = 1; i <= 500; ++i) names.push_back(L"H" + T_LStringW::Number(static_cast<long long>(i)));
    const T_LStringW shown = ListedNames(names, L", ");
    EXPECT_EQ(shown.ToUtf8(), "H1, H2, H3, H4, H5, H6, H7, H8, " + TGetResource().GetText(L"TST_UND_N_WEITERE", L"492").ToUtf8());
    EXPECT_EQ(ListedNames({names.begin(), names.begin() + 9}, L", ").ToUtf8(), "H1, H2, H3, H4, H5, H6, H7, H8, H9") << "no \"1 more\"";
}
