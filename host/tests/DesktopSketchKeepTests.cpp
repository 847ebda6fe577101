#include "host/tests/SketchDesktop.h"
#include "module/profiles/editor/GlasleisteDichtBearb.h"
#include "module/profiles/lists/ListeProfile.h"
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <cstring>
#include <set>

// Templates and sketches stay as they are where the user leaves them so: a new profile made from
// a catalogue template keeps the template's stored bytes, the members an assembly's sketch cannot
// show stay, and a tab takes a picture over only where the sketch editor changed it.

namespace {

QString Text(const wchar_t* key) { return ToQt(TGetResource().GetText(key)); }

// A catalogue template another tool wrote: compact, its keys in another order and some this
// program does not know.
constexpr const char* kKatalog =
    R"({"name":"Fremdrahmen","kind":2,"members":[],"rebateCodes":{"outer":"","inner":""},)"
    R"("version":1,"format":"pexum-3d-template","tool":{"origin":"CAD 9","layer":3}})";

// The table of each row a dump's difference names, with its sign (a blob may hold line breaks).
std::multiset<std::string> ChangedRows(const std::string& diff) {
    std::multiset<std::string> out;
    for (size_t at = 0; at < diff.size();) {
        const size_t end = std::min(diff.find('\n', at), diff.size());
        const std::string line = diff.substr(at, end - at);
        const size_t colon = line.find(':');
        if ((line.starts_with("+ ") || line.starts_with("- ")) && colon != std::string::npos &&
            line.find_first_not_of("+- ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789") == colon)
            out.insert(line.substr(0, colon));
        at = end + 1;
    }
    return out;
}

X_Blob Bytes(const std::string& s) { return X_Blob(s.begin(), s.end()); }

// A small PNG of one colour.
X_Blob Png(Qt::GlobalColor colour) {
    QImage image(6, 6, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return X_Blob(bytes.begin(), bytes.end());
}

class DesktopSketchKeep : public DesktopSketchRebuild {
protected:
    using Glas = T_Pac_View_ALU_GlasleisteDichtBearb;

    void TearDown() override {
        T_Pac_Model_ALU_ProfAllg::SetEdit3DVorlageHook({});
        DesktopSketchRebuild::TearDown();
    }
    X_Blob Blob(const std::string& sql) {
        const std::vector<T_Row> rows = Rows(sql);
        const auto* b = rows.size() == 1 ? std::get_if<std::vector<uint8_t>>(&rows[0][0]) : nullptr;
        return b ? *b : X_Blob();
    }
    // The bytes of the picture a viewer draws; empty when it draws none.
    X_Blob Shown(T_Widget* viewer) {
        QWidget* w = Peer<QWidget>(viewer);
        const QString file = w ? w->property("pexumPicture").toString() : QString();
        QFile f(file);
        if (file.isEmpty() || !f.open(QIODevice::ReadOnly)) return {};
        const QByteArray bytes = f.readAll();
        return X_Blob(bytes.begin(), bytes.end());
    }
    // The profile's sketch and picture as stored.
    void StoreSketchWithPicture(const char* kurz, int art, const X_Blob& imSketch, const X_Blob& profilbild) {
        T_ALU_Vorlage3D v;
        v.art = art;
        v.name = L"Skizze";
        v.bild = imSketch;
        ASSERT_NO_FATAL_FAILURE(Sql("UPDATE ALU_PROFILEALLG SET T3TEC = ?, T3PICTURE = ? WHERE KURZBEZ = ?",
                                    {T_Value(Bytes(v.ToJson())), profilbild.empty() ? T_Value() : T_Value(profilbild),
                                     T_Value(T_LStringW::FromUtf8(kurz))}));
    }
};

// The user makes a main profile from a catalogue template another tool stored: the new
// profile's sketch is the catalogue's document byte for byte, the unknown keys included.
TEST_F(DesktopSketchKeep, ANewProfileFromACatalogueTemplateKeepsItsStoredBytes) {
    ASSERT_NO_FATAL_FAILURE(Sql("INSERT INTO PX_3D_VORLAGE (ID, VORLAGENART, NAME, DOKUMENT) VALUES (990000001, 2, 'Fremdrahmen', ?)",
                                {T_Value(Bytes(kKatalog))}));
    ClickFolders();
    ClickNode(KindNode(43, L"AT-FENSTER"));
    auto* pac = host.GetMain()->FindSubPac<T_Pac_ALU_ListeProfile>();
    ASSERT_TRUE(pac && pac->GetView());
    auto* neu = Peer<QPushButton>(pac->GetView()->GetWidget(T_Pac_View_ALU_ListeProfile::ID_BTN_NEU));
    ASSERT_TRUE(neu && neu->isVisible() && neu->isEnabled()) << "the list's new button";
    QPointer<QDialog> anlegen;
    bool chosen = false;
    QString after;
    auto isChooser = [](QWidget* w) {
        auto* dlg = qobject_cast<QDialog*>(w);
        return dlg && !qobject_cast<QMessageBox*>(w) && dlg->windowTitle() == Text(L"ALU_3DVORLAGE_WAEHLEN") ? dlg : nullptr;
    };
    T_User user({
        // The creation dialog: a short name typed, then the template's button.
        [&](QWidget* w) {
            auto* dlg = qobject_cast<QDialog*>(w);
            if (!dlg || qobject_cast<QMessageBox*>(w) || isChooser(w)) return false;
            QLineEdit* kurz = nullptr;
            for (QLineEdit* l : dlg->findChildren<QLineEdit*>())
                if (l->isVisible() && !kurz) kurz = l;
            QPushButton* vorlage = nullptr;
            for (QPushButton* b : dlg->findChildren<QPushButton*>())
                if (b->isVisible() && !qobject_cast<QDialogButtonBox*>(b->parentWidget())) vorlage = b;
            if (!kurz || !vorlage) return false;
            anlegen = dlg;
            Retype(kurz, QStringLiteral("HP-KATALOG"));
            QTimer::singleShot(0, vorlage, [vorlage] { QTest::mouseClick(vorlage, Qt::LeftButton); });
            return true;
        },
        // The chooser: the catalogue's template chosen.
        [&](QWidget* w) {
            QDialog* dlg = isChooser(w);
            QTreeView* list = dlg ? dlg->findChild<QTreeView*>() : nullptr;
            const int row = list ? RowOf(list, QStringLiteral("Fremdrahmen")) : -1;
            if (row < 0) return false;
            ClickRow(list, row);
            chosen = true;
            QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
            return true;
        },
        // Back in the creation dialog: confirmed.
        [&](QWidget* w) {
            if (!anlegen || w != anlegen.data()) return false;
            QTimer::singleShot(0, w, [w] { ClickOk(w); });
            return true;
        },
        // What follows a creation (the activation in the series) is left as it comes.
        [&](QWidget* w) {
            if (anlegen && w == anlegen.data()) return false;
            after = w->windowTitle();
            QTimer::singleShot(0, w, [w] { QTest::keyClick(w, Qt::Key_Escape); });
            return true;
        },
    });
    QTest::mouseClick(neu, Qt::LeftButton);
    Settle();
    EXPECT_TRUE(user.Done() && chosen) << "made through the creation dialog and the chooser";
    EXPECT_EQ(after, Text(L"TST_Profil_Aktivieren")) << "the activation followed";
    ASSERT_EQ(Int(Rows("SELECT COUNT(*) FROM ALU_PROFILEALLG WHERE KURZBEZ = 'HP-KATALOG'").at(0).at(0)), 1) << "the profile was made";
    const X_Blob sketch = Blob("SELECT T3TEC FROM ALU_PROFILEALLG WHERE KURZBEZ = 'HP-KATALOG'");
    EXPECT_EQ(std::string(sketch.begin(), sketch.end()), kKatalog);
    EXPECT_EQ(Blob("SELECT DOKUMENT FROM PX_3D_VORLAGE WHERE ID = 990000001"), Bytes(kKatalog)) << "the catalogue's row stays";
}

// BG-65 with twelve members, two more than a sketch holds. The sketch tells which members it
// cannot show; confirming it as it came deletes none, a second time changes nothing; a member
// the user takes out of the sketch goes, the two it cannot show stay.
TEST_F(DesktopSketchKeep, TheMembersASketchCannotShowStayWhenItIsConfirmed) {
    for (int i = 1; i <= 10; ++i)
        ASSERT_NO_FATAL_FAILURE(Sql(
            "INSERT INTO ALU_BAUGRUPPEN_PROFIL (ID, BAUGRUPPE_ID, REIHENFOLGE, PROFIL_ID, T3KENNUNG, EINFUEGEPUNKT, EINSTANDSMASS, "
            "PROFILBREITE, FARBZUORDNUNG, PROFILKENNUNG, HP_KENNZ1, HP_KENNZ2, GEDREHT, MASSGEB_VERBINDERKZ, VERBINDERKZ_AUSWERTEN, DAEMMZONE) "
            "SELECT ?, B.ID, ?, P.ID, ?, 1, 1.5, ?, 1, 2, 0, 0, 0, 0, 1, 0 FROM ALU_PROFILEALLG B, ALU_PROFILEALLG P "
            "WHERE B.KURZBEZ = 'BG-65' AND P.KURZBEZ = 'GL-24'",
            {T_Value(int64_t(990000100 + i)), T_Value(int64_t(100 + i)), T_Value(T_LStringW(L"Z" + std::to_wstring(i))),
             T_Value(double(20 + i))}));
    ASSERT_NO_FATAL_FAILURE(OpenAssembly("BG-65"));
    const std::vector<QString> shown = Column(0);
    ASSERT_EQ(shown.size(), 12u);

    struct Case {
        const char* what;
        bool takeOut;  // the user empties the profile of the third row (member Z1)
        bool asks;
    };
    const Case cases[] = {
        {"BG-65 without a sketch: the one it starts from names the first ten", false, true},
        {"the stored sketch names the first ten", false, false},
        {"a member taken out of the sketch", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(OpenAssembly("BG-65"));
        const std::vector<std::string> before = Tables();
        QStringList told;
        ASSERT_NO_FATAL_FAILURE(EditSketch(
            AssemblyTab()->GetWidget(AssemblyTab()->Art().idVorlage),
            [&](QDialog* dlg) {
                auto* table = dlg->findChild<QTableWidget*>();
                ASSERT_NE(table, nullptr);
                EXPECT_EQ(table->item(9, 1) ? table->item(9, 1)->text() : QString(), "Z8") << "the tenth row";
                if (!c.takeOut) return;
                table->setFocus();
                table->setCurrentItem(table->item(2, 2));
                QTest::keyClick(table, Qt::Key_F2);
                Settle();
                auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                ASSERT_NE(cell, nullptr);
                cell->clear();
                QTest::keyClick(cell, Qt::Key_Return);
                Settle();
            },
            &told));
        EXPECT_EQ(told.size(), 1) << "the user is told what the sketch cannot show";
        EXPECT_TRUE(!told.isEmpty() && told[0].contains("GL-24 (Z9)") && told[0].contains("GL-24 (Z10)") && !told[0].contains("(Z8)")) << told.join(' ').toStdString();
        std::vector<QString> expected = shown;
        if (c.takeOut) expected.erase(expected.begin() + 2);
        EXPECT_EQ(Column(0), expected);
        ExpectLeaving(c.asks);
        const std::string diff = DumpDiff(Members(before), Members(Tables()));
        if (!c.takeOut) {
            EXPECT_EQ(diff, "") << "no member changes";
            if (!c.asks) {
                EXPECT_EQ(DumpDiff(before, Tables()), "");
            }
            continue;
        }
        // Z1 goes with its row; the members after it move up one place, the others stay.
        EXPECT_NE(diff.find("- ALU_BAUGRUPPEN_PROFIL:990000101|"), std::string::npos) << diff;
        const auto rest = Rows("SELECT T3KENNUNG FROM ALU_BAUGRUPPEN_PROFIL G JOIN ALU_PROFILEALLG B ON B.ID = G.BAUGRUPPE_ID "
                               "WHERE B.KURZBEZ = 'BG-65' ORDER BY G.REIHENFOLGE");
        ASSERT_EQ(rest.size(), 11u);
        EXPECT_EQ(Str(rest[9][0]), L"Z9");
        EXPECT_EQ(Str(rest[10][0]), L"Z10");
    }
}

// A picture the sketch editor changes is shown and saved by the main profile's and the glazing
// bead's tab; a sketch confirmed as it came, whose own picture is not the profile's, writes
// nothing and leaves the picture shown.
TEST_F(DesktopSketchKeep, APictureTheSketchEditorChangesIsShownAndSaved) {
    struct Case {
        const char* kurz;
        int kind, art;  // the list's node, the template kind
        int button, viewer;
    };
    const Case cases[] = {
        {"AT65-100", 43, 2, Haupt::ID_3DVORLAGE, Haupt::ID_BILD},
        {"GL-24", 44, 3, Glas::ID_3DVORLAGE, Glas::ID_BILD},
    };
    const X_Blob profilbild = Png(Qt::red), imSketch = Png(Qt::green), neu = Png(Qt::blue);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kurz);
        ASSERT_NO_FATAL_FAILURE(StoreSketchWithPicture(c.kurz, c.art, imSketch, profilbild));
        // The tab's widget of that id, null while the tab is not shown.
        auto widget = [&](int id) -> T_Widget* {
            const std::function<bool(Haupt&)> h;
            const std::function<bool(Glas&)> g;
            if (c.kind == 43) return ShownView<Haupt>(h) ? ShownView<Haupt>(h)->GetWidget(id) : nullptr;
            return ShownView<Glas>(g) ? ShownView<Glas>(g)->GetWidget(id) : nullptr;
        };
        auto tab = [&] { return widget(c.button) != nullptr; };
        auto viewer = [&] { return widget(c.viewer); };
        ASSERT_NO_FATAL_FAILURE(OpenOfKind(c.kind, Q(T_LStringW::FromUtf8(c.kurz)), tab));
        EXPECT_EQ(Shown(viewer()), profilbild) << "the profile's picture";

        // Confirmed as it came in the editor: the sketch's own picture is not taken.
        std::vector<std::string> before = Tables();
        ASSERT_NO_FATAL_FAILURE(EditSketch(widget(c.button)));
        EXPECT_EQ(Shown(viewer()), profilbild);
        ExpectLeaving(false);
        EXPECT_EQ(DumpDiff(before, Tables()), "");

        // The editor gives a new picture back.
        ASSERT_NO_FATAL_FAILURE(OpenOfKind(c.kind, Q(T_LStringW::FromUtf8(c.kurz)), tab));
        T_Pac_Model_ALU_ProfAllg::SetEdit3DVorlageHook([&](int, const X_Blob& vorlage, bool, ProfilImport3D* import) {
            T_ALU_Vorlage3D v;
            T_Error err;
            if (!T_ALU_Vorlage3D::FromJson(std::string(vorlage.begin(), vorlage.end()), v, err)) return false;
            v.bild = neu;
            import->vorlage = v.Dokument(vorlage);
            import->bild = neu;
            return true;
        });
        before = Tables();
        auto* b = Peer<QPushButton>(widget(c.button));
        ASSERT_TRUE(b && b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
        Settle();
        T_Pac_Model_ALU_ProfAllg::SetEdit3DVorlageHook({});
        EXPECT_EQ(Shown(viewer()), neu) << "the new picture is shown";
        ExpectLeaving(true);
        EXPECT_EQ(Blob("SELECT T3PICTURE FROM ALU_PROFILEALLG WHERE KURZBEZ = '" + std::string(c.kurz) + "'"), neu) << "and saved";
        const std::string diff = DumpDiff(before, Tables());
        EXPECT_EQ(ChangedRows(diff), (std::multiset<std::string>{"+ ALU_PROFILEALLG", "- ALU_PROFILEALLG"})) << diff;
    }
}

}  // namespace
