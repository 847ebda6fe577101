#include "host/tests/DesktopTestSupport.h"
#include "host/tests/PrintTextSupport.h"
#include "module/series/SerienAllg.h"
#include "module/systems/outer_frame/BlendrahmenSystem.h"
#include "platform/runtime/Archive.h"
#include <QComboBox>
#include <QPlainTextEdit>

// The series' print text in its languages: the user switches the language above the text and
// types each; a save keeps the texts of languages the editor does not offer, and a text nobody
// changed goes back to the file byte for byte (another tool's order of the languages included).

namespace {

using V = T_Pac_View_ALU_SerienAllg;

using print_text::Blob;
using print_text::Text;
using print_text::Stored;

}  // namespace

// The program in the language of the parameter, on the demo series AT 65 whose print text
// another tool wrote: French (which the editor does not offer) first, then German; no English.
class DesktopPrintText : public DesktopProgram, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenIn(GetParam()));
        T_Error err;
        ASSERT_TRUE(env->WorkSpace().Execute("UPDATE ALU_SERIENALLG SET DRUCKTEXT = ? WHERE KURZBEZ = 'AT 65'", {T_Value(stored)}, err));
        StartWithAccess();
        desktop->Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(desktop->Window()));
    }
    // The user clicks the series in the tree: its page on the right.
    void OpenSeries(const T_LStringW& serie) {
        BackToFolders();
        auto* baum = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
        ASSERT_TRUE(baum && baum->GetView());
        ClickNode(baum->GetView()->FindeKnoten(ALU_ExpListItemData(61, L"ALUMUSTER", L"AT-FENSTER", serie)));
        page = FindView<V>();
        ASSERT_NE(page, nullptr);
        QWidget* box = Peer(page->GetWidget(V::ID_DRUCKTEXT));
        ASSERT_NE(box, nullptr) << "the page shows the print text";
        languages = box->findChild<QComboBox*>();
        text = box->findChild<QPlainTextEdit*>();
        ASSERT_TRUE(languages && text && languages->isVisible() && text->isVisible());
    }
    // The user picks the language by its name in the switch.
    void Choose(const wchar_t* nameKey) {
        const int i = languages->findText(Text(nameKey));
        ASSERT_GE(i, 0) << "the switch offers " << Text(nameKey).toStdString();
        languages->setFocus();
        languages->setCurrentIndex(i);
        emit languages->activated(i);
        Settle();
    }
    // The user replaces the shown language's text and goes on to the designation.
    void Retype(const QString& neu) {
        ASSERT_FALSE(text->isReadOnly());
        text->setFocus();
        text->selectAll();
        QTest::keyClicks(text, neu);
        Settle();
        Peer(page->GetWidget(V::ID_BEZEICHNUNG))->setFocus();
        Settle();
    }
    std::vector<uint8_t> StoredBlob(const char* kurz = "AT 65") {
        std::vector<T_Row> rows;
        T_Error err;
        EXPECT_TRUE(env->WorkSpace().Query(std::string("SELECT DRUCKTEXT FROM ALU_SERIENALLG WHERE KURZBEZ = '") + kurz + "'", {}, rows, err));
        const auto* blob = rows.size() == 1 ? std::get_if<std::vector<uint8_t>>(&rows[0][0]) : nullptr;
        return blob ? *blob : std::vector<uint8_t>();
    }
    void Shot(const std::string& name) {
        const QString dir = qEnvironmentVariable("PEXUM_TOUR_DIR");
        if (!dir.isEmpty()) desktop->Window()->grab().save(dir + "/" + QString::fromStdString(name + "-" + GetParam()) + ".png");
    }
    const std::vector<uint8_t> stored = Blob({{L"fr", L"Série AT 65 imprimée"}, {L"de", L"Serie AT 65 gedruckt"}});
    V* page = nullptr;
    QComboBox* languages = nullptr;
    QPlainTextEdit* text = nullptr;
};

TEST_P(DesktopPrintText, EachLanguageIsTypedOnItsOwnAndSavedBesideTheOthers) {
    ASSERT_NO_FATAL_FAILURE(OpenSeries(L"AT 65"));
    const bool english = GetParam() == "en";
    QStringList offered;
    for (int i = 0; i < languages->count(); ++i) offered << languages->itemText(i);
    EXPECT_EQ(offered, QStringList({Text(L"TST_SPRACHE_DE"), Text(L"TST_SPRACHE_EN")}));
    // The user's language first; English has no text of its own and shows none, not the German one.
    EXPECT_EQ(languages->currentText(), Text(english ? L"TST_SPRACHE_EN" : L"TST_SPRACHE_DE"));
    EXPECT_EQ(text->toPlainText(), english ? QString() : QStringLiteral("Serie AT 65 gedruckt"));
    Shot("print-text");

    ASSERT_NO_FATAL_FAILURE(Choose(L"TST_SPRACHE_DE"));
    EXPECT_EQ(text->toPlainText(), "Serie AT 65 gedruckt");
    ASSERT_NO_FATAL_FAILURE(Retype("Serie AT 65 neu gedruckt"));
    ASSERT_NO_FATAL_FAILURE(Choose(L"TST_SPRACHE_EN"));
    EXPECT_EQ(text->toPlainText(), "");
    ASSERT_NO_FATAL_FAILURE(Retype("Series AT 65 printed"));
    EXPECT_TRUE(desktop->Window()->isWindowModified());
    Shot("print-text-typed");
    Trigger(52560);
    EXPECT_FALSE(desktop->Window()->isWindowModified()) << "saved";

    T_MultiLanguageRTFText saved;
    ASSERT_TRUE(saved.SetFromMultiLanguageText(StoredBlob()));
    EXPECT_EQ(saved.GetOwnText(L"de"), L"Serie AT 65 neu gedruckt");
    EXPECT_EQ(saved.GetOwnText(L"en"), L"Series AT 65 printed");
    EXPECT_EQ(saved.GetOwnText(L"fr"), L"Série AT 65 imprimée") << "the language the editor does not offer is kept";

    // Another series and back: both texts as stored, each under its language.
    ASSERT_NO_FATAL_FAILURE(OpenSeries(L"AT 75 HI"));
    EXPECT_EQ(text->toPlainText(), "") << "the other series has no print text";
    ASSERT_NO_FATAL_FAILURE(OpenSeries(L"AT 65"));
    EXPECT_EQ(text->toPlainText(), "Series AT 65 printed") << "the language last chosen stays";
    ASSERT_NO_FATAL_FAILURE(Choose(L"TST_SPRACHE_DE"));
    EXPECT_EQ(text->toPlainText(), "Serie AT 65 neu gedruckt");
    EXPECT_FALSE(desktop->Window()->isWindowModified()) << "switching the language changes nothing";
}

// A save of another field leaves the print text's bytes as they were; a text typed and typed
// back leaves no mark; Discard shows the stored texts again and writes nothing.
TEST_P(DesktopPrintText, AnUntouchedTextIsNotWrittenAndDiscardShowsWhatIsStored) {
    ASSERT_NO_FATAL_FAILURE(OpenSeries(L"AT 65"));
    const std::vector<std::string> gelesen = Stored(*env);
    auto* bezeichnung = Peer<QLineEdit>(page->GetWidget(V::ID_BEZEICHNUNG));
    ASSERT_TRUE(bezeichnung && !bezeichnung->isReadOnly());
    DesktopProgram::Retype(bezeichnung, "Serie AT 65 umbenannt");
    Trigger(52560);
    EXPECT_EQ(StoredBlob(), stored) << "the print text nobody changed is not written back";
    const std::vector<std::string> gespeichert = Stored(*env);
    const std::string diff = DumpDiff(gelesen, gespeichert);
    EXPECT_NE(diff.find("Serie AT 65 umbenannt"), std::string::npos) << diff;
    EXPECT_EQ(std::count(diff.begin(), diff.end(), '\n'), 2) << "one row changed: " << diff;

    // Typed and typed back: nothing differs, nothing is marked.
    ASSERT_NO_FATAL_FAILURE(Choose(L"TST_SPRACHE_DE"));
    ASSERT_NO_FATAL_FAILURE(Retype("Serie AT 65 anders"));
    EXPECT_TRUE(desktop->Window()->isWindowModified());
    ASSERT_NO_FATAL_FAILURE(Retype("Serie AT 65 gedruckt"));
    EXPECT_FALSE(desktop->Window()->isWindowModified()) << "the text is the stored one again";

    // A change in English only, then Discard: both languages show what is stored.
    ASSERT_NO_FATAL_FAILURE(Choose(L"TST_SPRACHE_EN"));
    ASSERT_NO_FATAL_FAILURE(Retype("Not to be kept"));
    EXPECT_TRUE(desktop->Window()->isWindowModified());
    bool gefragt = false;
    T_User user({Answer(QMessageBox::No, &gefragt)});
    Trigger(52561);
    for (int i = 0; i < 10 && !user.Done(); ++i) Settle();
    EXPECT_FALSE(desktop->Window()->isWindowModified());
    EXPECT_EQ(text->toPlainText(), "");
    ASSERT_NO_FATAL_FAILURE(Choose(L"TST_SPRACHE_DE"));
    EXPECT_EQ(text->toPlainText(), "Serie AT 65 gedruckt");
    EXPECT_EQ(DumpDiff(gespeichert, Stored(*env)), "") << "the discard wrote nothing";
    EXPECT_EQ(StoredBlob(), stored);
}

// The frame variant's dialog holds the same widget: confirmed as it came it writes nothing;
// an English text typed in it goes beside the German and the French ones.
TEST_P(DesktopPrintText, TheFrameVariantDialogKeepsWhatItWasNotToldToChange) {
    using Frame = T_Pac_View_ALU_SerBlendrSysBearbeiten;
    using Variant = T_Pac_View_ALU_SerBlendrSysVariante;
    T_Error err;
    ASSERT_TRUE(env->WorkSpace().Execute("UPDATE ALU_SERBLD_VARIANTE SET DRUCKTEXT = ? WHERE KURZBEZ = 'BR-65-OHNE'", {T_Value(stored)}, err));
    auto variantText = [this] {
        std::vector<T_Row> rows;
        T_Error e;
        EXPECT_TRUE(env->WorkSpace().Query("SELECT DRUCKTEXT FROM ALU_SERBLD_VARIANTE WHERE KURZBEZ = 'BR-65-OHNE'", {}, rows, e));
        const auto* blob = rows.size() == 1 ? std::get_if<std::vector<uint8_t>>(&rows[0][0]) : nullptr;
        return blob ? *blob : std::vector<uint8_t>();
    };
    BackToFolders();
    auto* baum = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
    ASSERT_TRUE(baum && baum->GetView());
    ClickNode(baum->GetView()->FindeKnoten(ALU_ExpListItemData(82, L"ALUMUSTER", L"AT-FENSTER", L"AT 65")));
    QTreeView* systems = nullptr;
    for (QTreeView* v : desktop->Window()->findChildren<QTreeView*>())
        if (!qobject_cast<QTreeWidget*>(v) && v->isVisible() && !Docked(v) && RowOf(v, "BR-65") >= 0) systems = v;
    ASSERT_NE(systems, nullptr);
    DoubleClickViewRow(systems, RowOf(systems, "BR-65"));
    Frame* frame = FindView<Frame>();
    ASSERT_NE(frame, nullptr);
    auto* variants = Peer<QTreeView>(frame->GetListe());
    ASSERT_TRUE(variants && variants->isVisible());

    // The user opens the variant's dialog; act works in its print text, then OK.
    auto edit = [&](std::function<void(QComboBox*, QPlainTextEdit*)> act) {
        ClickRow(variants, RowOf(variants, "BR-65-OHNE"));
        bool came = false;
        T_User user({[&](QWidget* w) {
            QDialog* dlg = qobject_cast<QDialog*>(w);
            Variant* v = dlg ? AnyView<Variant>() : nullptr;
            QWidget* box = v ? Peer(v->GetWidget(Variant::ID_DRUCKTEXT)) : nullptr;
            if (!box || !dlg->isAncestorOf(box)) return false;
            came = true;
            act(box->findChild<QComboBox*>(), box->findChild<QPlainTextEdit*>());
            QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
            return true;
        }});
        auto* button = Peer<QPushButton>(frame->GetWidget(8));
        ASSERT_TRUE(button && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        for (int i = 0; i < 40 && !user.Done(); ++i) Settle();
        ASSERT_TRUE(came && user.Done()) << "the variant's dialog came and was confirmed";
        if (desktop->Window()->isWindowModified()) Trigger(52560);
    };
    const std::vector<std::string> gelesen = Stored(*env);
    ASSERT_NO_FATAL_FAILURE(edit([](QComboBox*, QPlainTextEdit*) {}));
    EXPECT_EQ(variantText(), stored) << "confirmed as it came";
    EXPECT_EQ(DumpDiff(gelesen, Stored(*env)), "");

    ASSERT_NO_FATAL_FAILURE(edit([](QComboBox* languages, QPlainTextEdit* text) {
        ASSERT_TRUE(languages && text);
        const int en = languages->findText(Text(L"TST_SPRACHE_EN"));
        languages->setCurrentIndex(en);
        emit languages->activated(en);
        Settle();
        EXPECT_EQ(text->toPlainText(), "") << "English has no text of its own";
        text->setFocus();
        QTest::keyClicks(text, "Frame without sill");
        Settle();
    }));
    T_MultiLanguageRTFText saved;
    ASSERT_TRUE(saved.SetFromMultiLanguageText(variantText()));
    EXPECT_EQ(saved.GetOwnText(L"en"), L"Frame without sill");
    EXPECT_EQ(saved.GetOwnText(L"de"), L"Serie AT 65 gedruckt");
    EXPECT_EQ(saved.GetOwnText(L"fr"), L"Série AT 65 imprimée");
}

INSTANTIATE_TEST_SUITE_P(Languages, DesktopPrintText, ::testing::Values(std::string("en"), std::string("de")),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });
