#include "host/tests/DesktopTestSupport.h"
#include "platform/business/profiles/Vorlage3D.h"
#include <QPointer>
#include <QTableWidget>
#include <cstring>
#include <memory>

// A processing macro's 3D template is written only where the user edited it: saving the macro
// after a change of another field keeps the template's stored bytes as they were.

namespace {

QString Text(const wchar_t* key) { return ToQt(TGetResource().GetText(key)); }

QPushButton* ButtonWithText(QWidget* w, const wchar_t* key) {
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->isVisible() && QString(b->text()).remove('&') == Text(key).remove('&')) return b;
    return nullptr;
}

QLineEdit* LineWithText(QWidget* w, const QString& text) {
    for (QLineEdit* l : w->findChildren<QLineEdit*>())
        if (l->isVisible() && l->text() == text) return l;
    return nullptr;
}

QDialog* Dialog(QWidget* w) { return qobject_cast<QMessageBox*>(w) ? nullptr : qobject_cast<QDialog*>(w); }

// The template another tool wrote: compact, its keys in another order and one this program does
// not know.
constexpr const char* kFremd =
    R"({"members":[{"id":"SCHLITZ","profile":"","width":30.125,"x":0,"y":0},{"id":"KAPPE","profile":"","width":5,"x":20,"y":0}],)"
    R"("name":"Schlitz 5 x 30","kind":13,"version":1,"format":"pexum-3d-template","tool":{"origin":"CAM 7"}})";

class DesktopMacroTemplate : public DesktopProgram {
protected:
    void SetUp() override {
        DesktopProgram::SetUp();
        T_Error err;
        ASSERT_TRUE(env->WorkSpace().Execute("UPDATE ALU_BEARBEITUNGSMAKRO SET VORLAGE3D = ? WHERE KURZBEZ = 'M-ENTW'",
                                             {T_Value(std::vector<uint8_t>(kFremd, kFremd + std::strlen(kFremd)))}, err));
        ASSERT_TRUE(desktop->Start());
        desktop->Window()->resize(1280, 800);
        Settle();
        ClickNode(KindNode(36, L"AT-FENSTER"));
        TakeAccess();
    }
    // Every table but the key source's block, which a key asked for may move on.
    std::vector<std::string> Tables() {
        std::vector<std::string> out = WholeDatabase(*env);
        std::erase_if(out, [](const std::string& l) { return l.starts_with("PX_KID_SEQUENCE:"); });
        return out;
    }
    // The macro's row as stored: its template's bytes and its name.
    std::pair<std::string, QString> Stored() {
        std::vector<T_Row> rows;
        T_Error err;
        EXPECT_TRUE(env->WorkSpace().Query("SELECT VORLAGE3D, BEZEICHNUNG FROM ALU_BEARBEITUNGSMAKRO WHERE KURZBEZ = 'M-ENTW'", {}, rows, err));
        if (rows.size() != 1) return {};
        const auto* b = std::get_if<std::vector<uint8_t>>(&rows[0][0]);
        const auto* n = std::get_if<T_LStringW>(&rows[0][1]);
        return {b ? std::string(b->begin(), b->end()) : std::string(), n ? ToQt(*n) : QString()};
    }
    // In the macro dialog the user opens the template editor, does what edit does with the
    // template's name field and confirms, then, back in the macro dialog, what then does, and
    // confirms the macro.
    std::vector<T_User::Step> ThroughTheEditor(std::function<void(QLineEdit*)> edit, std::function<void(QDialog*)> then) {
        auto makro = std::make_shared<QPointer<QDialog>>();
        return {
            [makro](QWidget* w) {
                QDialog* dlg = Dialog(w);
                QPushButton* b = dlg ? ButtonWithText(dlg, L"ALU_3DVORLAGE_BEARBEITEN") : nullptr;
                if (!b) return false;
                *makro = dlg;
                QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
                return true;
            },
            [makro, edit](QWidget* w) {
                QDialog* dlg = Dialog(w);
                QLineEdit* name = dlg && dlg != *makro ? LineWithText(dlg, QStringLiteral("Schlitz 5 x 30")) : nullptr;
                if (!name || !dlg->findChild<QTableWidget*>()) return false;
                edit(name);
                QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
                return true;
            },
            [makro, then](QWidget* w) {
                QDialog* dlg = Dialog(w);
                if (!dlg || dlg != *makro) return false;
                then(dlg);
                QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
                return true;
            },
        };
    }
    // The user double-clicks M-ENTW in the page's list; the steps run in the dialogs it opens.
    void OpenMacro(std::vector<T_User::Step> steps) {
        QTreeView* list = nullptr;
        int row = -1;
        for (QTreeView* v : desktop->Window()->findChildren<QTreeView*>())
            if (v->isVisible() && !qobject_cast<QTreeWidget*>(v) && (row = RowOf(v, QStringLiteral("M-ENTW"))) >= 0) {
                list = v;
                break;
            }
        ASSERT_NE(list, nullptr) << "the page lists the demo macro";
        T_User user(std::move(steps));
        DoubleClickViewRow(list, row);
        EXPECT_TRUE(user.Done());
        CloseModals();
    }
};

}  // namespace

// The user opens the template editor and confirms it as it came, then renames the macro and
// confirms: the name is stored, the template's bytes stay exactly as the other tool wrote them,
// and nothing else of the file changes.
TEST_F(DesktopMacroTemplate, ANameChangeKeepsTheTemplatesStoredBytes) {
    // Plain names: clang 14 lets no lambda take a structured binding.
    const std::pair<std::string, QString> gelesen = Stored();
    const std::string vorher = gelesen.first;
    const QString name = gelesen.second;
    ASSERT_EQ(vorher, kFremd);
    const std::vector<std::string> before = Tables();
    OpenMacro(ThroughTheEditor([](QLineEdit*) {}, [&](QDialog* dlg) {
        QLineEdit* bez = LineWithText(dlg, name);
        ASSERT_NE(bez, nullptr);
        Retype(bez, QStringLiteral("Schlitz fraesen"));
    }));
    const auto [nachher, neuerName] = Stored();
    EXPECT_EQ(neuerName, QStringLiteral("Schlitz fraesen"));
    EXPECT_EQ(nachher, kFremd) << "the template was not edited";
    const std::string diff = DumpDiff(before, Tables());
    EXPECT_EQ(std::count(diff.begin(), diff.end(), '\n'), 2) << "the macro's row only: " << diff;
}

// The template editor opened and confirmed as it came changes nothing either; an edit of the
// template is stored, with the field this program does not know kept.
TEST_F(DesktopMacroTemplate, TheTemplateIsWrittenOnlyWhenEdited) {
    for (const bool edit : {false, true}) {
        SCOPED_TRACE(edit ? "edited" : "confirmed as it came");
        const std::vector<std::string> before = Tables();
        OpenMacro(ThroughTheEditor(
            [edit](QLineEdit* name) {
                if (edit) Retype(name, QStringLiteral("Schlitz 6 x 30"));
            },
            [](QDialog*) {}));
        const std::string nachher = Stored().first;
        if (!edit) {
            EXPECT_EQ(nachher, kFremd);
            EXPECT_EQ(DumpDiff(before, Tables()), "") << "nothing was changed";
            continue;
        }
        T_ALU_Vorlage3D v;
        T_Error err;
        ASSERT_TRUE(T_ALU_Vorlage3D::FromJson(nachher, v, err));
        EXPECT_EQ(v.name, L"Schlitz 6 x 30");
        ASSERT_EQ(v.glieder.size(), 2u);
        EXPECT_DOUBLE_EQ(v.glieder[0].breite, 30.125);
        EXPECT_NE(nachher.find("\"origin\""), std::string::npos) << "the other tool's field stays: " << nachher;
    }
}
