#include "host/tests/DesktopTestSupport.h"
#include "host/tests/LoeschDump.h"
#include "module/choosers/Standardtexte.h"
#include "module/connectors/EckVbTexte.h"
#include "module/muntins/SprossenEditor.h"
#include "module/muntins/Sprossenvarianten.h"
#include "module/systems/sash_parts/FlgSysSeiten.h"
#include "platform/kit/SystemEditor.h"
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QTreeView>
#include <fstream>

// Lists whose rows show a small picture before their first column: the muntin variants by their
// type (the sash system's permitted muntins, the muntin-variant list and its explorer), the
// main-profile corner connections by their reduced glass inset and the system colours by their
// lock; the muntin type's drop-downs each type's entry by its picture; the finish palette entry's
// swatch its colour, or none; in both languages.

namespace {

// An icon as drawn at 16 x 16; null when it draws nothing (a room kept empty).
QImage AsImage(const QIcon& icon) {
    if (icon.isNull()) return {};
    const QImage image = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return image;
    return {};
}
// The picture a list's row shows, null when it shows none.
QImage Shown(QTreeView* v, int row) {
    const QVariant d = v->model()->index(row, 0).data(Qt::DecorationRole);
    return d.canConvert<QIcon>() ? AsImage(d.value<QIcon>()) : QImage();
}
// A picture of the resources drawn as a row shows it; null when it is not there.
QImage Drawn(const std::string& key) {
    const std::filesystem::path file = TGetResource().PicturePath(T_LStringW::FromUtf8(key));
    return file.empty() ? QImage() : AsImage(QIcon(QString::fromStdString(file.string())));
}

// Which of these pictures is shown, by key: "none", or "another" for one of none of them.
std::string WhichOf(const QImage& shown, const std::vector<std::string>& keys) {
    if (shown.isNull()) return "none";
    for (const std::string& key : keys)
        if (Drawn(key) == shown) return key;
    return "another";
}
std::string Which(QTreeView* v, int row, const std::vector<std::string>& keys) { return WhichOf(Shown(v, row), keys); }
// A drop-down's entries as shown: "text | picture", the picture by key as WhichOf names it.
std::vector<std::string> Entries(QComboBox* box, const std::vector<std::string>& keys) {
    std::vector<std::string> entries;
    for (int i = 0; i < box->count(); ++i) entries.push_back(box->itemText(i).toStdString() + " | " + WhichOf(AsImage(box->itemIcon(i)), keys));
    return entries;
}

class DesktopRowPictures : public DesktopProgram, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // With construction safety the sash system shows its permission tabs.
        PrepareFiles();
        std::ofstream conf(options.settings.parent_path() / "system.conf");
        conf << "[module]\nkonstruktionsicherheit = true\n";
        conf.close();
        options.language = GetParam();
        ASSERT_NO_FATAL_FAILURE(OpenPrepared());
    }
    IWorkSpace& Ws() { return *TGetProfApplication().GetWorkSpace(); }
    // The stored type of the AT-FENSTER muntin variant of that number; "" when there is none.
    std::string StoredType(int number) {
        return ALU_LoeschDump::One(Ws(), "SELECT v.SPROSSENTYP FROM ALU_SYSSPROSSENVARALLG v JOIN ALU_PROFILGRUPPEN g ON g.ID = v.PROFILGRUPPE_ID "
                                         "WHERE g.KURZBEZ = 'AT-FENSTER' AND v.NUMMER = " + std::to_string(number));
    }
    // The user opens FL-65 of the series AT 65 and chooses its permitted muntins' tab (the
    // permission tabs share their view; the muntins' is the one headed by the variant).
    QTreeView* OpenSashMuntinTab() {
        BackToFolders();
        return OpenSashTab<T_Pac_View_ALU_FlgSysZulSprossvar>(L"TST_Variante");
    }
    // The user clicks the muntin variants of AT-FENSTER in the tree: the list on the right.
    QTreeView* OpenMuntinList() {
        BackToFolders();
        ClickNode(KindNode(58, L"AT-FENSTER"));
        auto* pac = host.GetMain()->FindSubPac<T_Pac_ALU_ListeSprossenvar>();
        QTreeView* list = pac && pac->GetView() ? Peer<QTreeView>(pac->GetView()->GetListe()) : nullptr;
        return list && list->isVisible() ? list : nullptr;
    }
    // From that list the user opens the first variant: the navigation shows the variants' explorer.
    QTreeView* OpenMuntinExplorer() {
        QTreeView* list = OpenMuntinList();
        if (!list || list->model()->rowCount() == 0) return nullptr;
        DoubleClickViewRow(list, 0);
        auto* pac = host.GetMain()->FindSubPac<T_Pac_ALU_SprossvarDetail>();
        auto* view = pac ? dynamic_cast<T_ALU_SystemExplorerView*>(pac->GetViewBasis()) : nullptr;
        QTreeView* explorer = view && view->GetListe() ? Peer<QTreeView>(view->GetListe()) : nullptr;
        return explorer && explorer->isVisible() ? explorer : nullptr;
    }
    // For a look by eye (scripts/tour.sh's folder): the window as it shows now.
    void Shoot(const std::string& name) {
        if (qEnvironmentVariableIsEmpty("PEXUM_TOUR_DIR")) return;
        Settle();
        const std::filesystem::path file =
            std::filesystem::path(qEnvironmentVariable("PEXUM_TOUR_DIR").toStdString()) / ("row-pictures-" + name + "-" + GetParam() + ".png");
        EXPECT_TRUE(desktop->Window()->grab().save(QString::fromStdString(file.string()))) << file;
    }
};

INSTANTIATE_TEST_SUITE_P(Languages, DesktopRowPictures, ::testing::Values("de", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace

// Each muntin variant's row shows the picture of its type, 1 to 6 each its own; a variant stored
// with a type none of the six (0 or 7, from another program) shows none. The sash system
// permits a variant of every type in the demo; the two odd ones are added to its permissions.
TEST_P(DesktopRowPictures, AMuntinVariantsRowShowsThePictureOfItsType) {
    const std::string gruppe = "(SELECT ID FROM ALU_PROFILGRUPPEN WHERE KURZBEZ = 'AT-FENSTER')";
    const std::string flg = "(SELECT ID FROM ALU_SERFLG WHERE KURZBEZ = 'FL-65')";
    for (auto [id, number, type] : {std::tuple{9100001, 7, 0}, std::tuple{9100002, 8, 7}}) {
        ALU_LoeschDump::Sql(Ws(), "INSERT INTO ALU_SYSSPROSSENVARALLG (ID, PROFILGRUPPE_ID, NUMMER, KURZBEZ, SPROSSENTYP, LAGE, AKTIV, BEZEICHNUNG) "
                                  "VALUES (" + std::to_string(id) + ", " + gruppe + ", " + std::to_string(number) + ", '" + std::to_string(number) +
                                  "', " + std::to_string(type) + ", 0, 1, 'Sprosse Typ " + std::to_string(type) + "')");
        ALU_LoeschDump::Sql(Ws(), "INSERT INTO ALU_SERFLG_ZULSPROSSENVAR (ID, SERFLG_ID, SPROSSENVAR_ID, AKTIV) VALUES (" + std::to_string(id + 100) +
                                      ", " + flg + ", " + std::to_string(id) + ", 1)");
    }
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    std::vector<std::string> keys;
    for (int t = 1; t <= 6; ++t) {
        keys.push_back("Sprosse" + std::to_string(t));
        ASSERT_FALSE(Drawn(keys.back()).isNull()) << "the picture of type " << t;
        for (int other = 1; other < t; ++other) EXPECT_NE(Drawn(keys.back()), Drawn(keys[other - 1])) << "types " << t << " and " << other << " look alike";
    }
    struct Case {
        const char* what;
        const char* shot;
        std::function<QTreeView*()> open;
    };
    const std::vector<Case> cases = {
        {"the sash system's permitted muntins", "sash", [&] { return OpenSashMuntinTab(); }},
        {"the muntin-variant list", "list", [&] { return OpenMuntinList(); }},
        {"the muntin variants' explorer", "explorer", [&] { return OpenMuntinExplorer(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTreeView* list = c.open();
        ASSERT_NE(list, nullptr);
        Shoot(c.shot);
        std::set<int> seen;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QString number = list->model()->index(row, 0).data().toString();
            const std::string stored = StoredType(ALU_Sprossen::Nummer(T_LStringW::FromUtf8(number.trimmed().toStdString())));
            ASSERT_FALSE(stored.empty()) << number.toStdString();
            const int type = std::stoi(stored);
            seen.insert(type);
            SCOPED_TRACE("variant " + number.toStdString() + " of type " + stored);
            EXPECT_EQ(Which(list, row, keys), type >= 1 && type <= 6 ? keys[type - 1] : "none");
            for (int col = 1; col < list->model()->columnCount(); ++col) EXPECT_FALSE(list->model()->index(row, col).data(Qt::DecorationRole).isValid()) << col;
        }
        EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7})) << "a row of each type";
    }
}

// A main-profile corner connection's row on the standard texts shows the picture of its reduced
// glass inset (none, horizontal, vertical, both); a stored inset outside the four shows none.
TEST_P(DesktopRowPictures, ACornerConnectionsRowShowsThePictureOfItsReducedGlassInset) {
    ALU_LoeschDump::Sql(Ws(), "UPDATE ALU_TEXTEECKVBHAUPTPROFIL SET REDGLASEINSTAND = 3 WHERE LFDNR = 5");
    ALU_LoeschDump::Sql(Ws(), "UPDATE ALU_TEXTEECKVBHAUPTPROFIL SET REDGLASEINSTAND = 4 WHERE LFDNR = 1");
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    ClickNode(Node(TGetResource().GetText(L"TST_STANDARDTEXTE")));
    auto* page = host.GetMain()->FindSubPac<T_Pac_ALU_Standardtexte>();
    ASSERT_TRUE(page && page->GetView());
    // The user chooses the tab of the main profiles' corner connections (the third).
    auto* tabs = Peer<QTabWidget>(page->GetView()->GetTabContainer());
    ASSERT_TRUE(tabs && tabs->count() >= 3);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(2).center());
    Settle();
    auto* pac = page->FindSubPac<T_Pac_ALU_ListeEckVbHauptprofil>();
    ASSERT_TRUE(pac && pac->GetView() && pac->GetView()->GetListe());
    QTreeView* list = Peer<QTreeView>(pac->GetView()->GetListe());
    ASSERT_TRUE(list && list->isVisible());
    Shoot("corners");
    // The row tells its inset in column 3; a kind not stored yet has none set (the first).
    std::vector<std::string> keys;
    for (int i = 0; i < 4; ++i) {
        keys.push_back("TST_ReGE0" + std::to_string(i));
        ASSERT_FALSE(Drawn(keys.back()).isNull()) << keys.back();
        for (int j = 0; j < i; ++j) EXPECT_NE(Drawn(keys[i]), Drawn(keys[j])) << "insets " << i << " and " << j << " look alike";
    }
    std::map<QString, int> insets;
    for (int i = 0; i < 4; ++i) insets[ToQt(TGetResource().GetText(L"ALU_REDGLASEINSTAND_" + T_LStringW::Number(static_cast<long long>(i))))] = i;
    std::set<int> seen;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QString shown = list->model()->index(row, 3).data().toString();
        SCOPED_TRACE("corner connection " + list->model()->index(row, 1).data().toString().toStdString() + ", inset " + shown.toStdString());
        const int inset = insets.count(shown) ? insets[shown] : -1;
        seen.insert(inset);
        EXPECT_EQ(Which(list, row, keys), inset >= 0 ? keys[inset] : "none");
        if (inset < 0) {
            EXPECT_TRUE(shown.isEmpty());
        }
    }
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 2, 3}));
}

// In the system colours' list (Extras) a system entry's row shows the lock, an own colour's the
// open lock; the rows tell which they are in their last column.
TEST_P(DesktopRowPictures, ASystemColoursRowShowsTheLockOfASystemEntry) {
    ALU_LoeschDump::Sql(Ws(), "INSERT INTO ALU_SYSTEMFARBE (ID, KURZBEZ, LANGBEZ, BASISKEY, SYSTEMEINTRAG, AKTIV, RALFARBE, FARBE_ROT, FARBE_GRUEN, FARBE_BLAU) "
                              "VALUES (9100010, 'SF-EIGEN', 'Eigene Farbe', 'SF-EIGEN', 0, 1, '3000', 200, 20, 20)");
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    const QString ja = ToQt(TGetResource().GetText(L"TST_JA")), nein = ToQt(TGetResource().GetText(L"TST_NEIN"));
    std::map<std::string, std::string> shown;
    T_User user({[&](QWidget* w) {
        auto* list = qobject_cast<QDialog*>(w) ? w->findChild<QTreeView*>() : nullptr;
        if (!list || list->model()->rowCount() == 0) return false;
        Settle();
        if (!qEnvironmentVariableIsEmpty("PEXUM_TOUR_DIR"))
            w->grab().save(QString::fromStdString((std::filesystem::path(qEnvironmentVariable("PEXUM_TOUR_DIR").toStdString()) /
                                                   ("row-pictures-system-colours-" + std::string(GetParam()) + ".png")).string()));
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QString system = list->model()->index(row, 4).data().toString();
            EXPECT_TRUE(system == ja || system == nein) << system.toStdString();
            shown[list->model()->index(row, 0).data().toString().toStdString()] =
                (system == ja ? "system " : "own ") + Which(list, row, {"LOCK", "UNLOCK"});
        }
        QTest::keyClick(w, Qt::Key_Escape);
        return true;
    }});
    Trigger(1781);
    ASSERT_TRUE(user.Done()) << "the list of the system colours opened";
    EXPECT_EQ(shown, (std::map<std::string, std::string>{{"SF-EIGEN", "own UNLOCK"}, {"SF-SILBER", "system LOCK"}, {"SF-TIEFSCHWARZ", "system LOCK"}}));
}

// The muntin type's drop-down shows each type by its number and name ("1  Sprosse") with its
// picture: on the general tab of an opened variant (on the variant's stored type, which it never
// changes) and in the creation dialog the New of the muntin list opens (on the first type).
TEST_P(DesktopRowPictures, TheMuntinTypesDropDownShowsEachTypesPicture) {
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    std::vector<std::string> keys;
    std::vector<std::string> expected;
    for (int t = 1; t <= 6; ++t) {
        keys.push_back("Sprosse" + std::to_string(t));
        ASSERT_FALSE(Drawn(keys.back()).isNull()) << "the picture of type " << t;
        expected.push_back(std::to_string(t) + "  " + TGetResource().GetText(ALU_Sprossen::TypKey(t)).ToUtf8() + " | " + keys.back());
    }
    // The first and the last entry as the language writes them.
    const bool de = std::string(GetParam()) == "de";
    EXPECT_EQ(expected.front(), de ? "1  Sprosse | Sprosse1" : "1  Muntin | Sprosse1");
    EXPECT_EQ(expected.back(), de ? "6  Innenliegende Sprosse | Sprosse6" : "6  Muntin inside the glass | Sprosse6");
    // The general tab of two variants of other types.
    for (int number : {2, 6}) {
        const std::string stored = StoredType(number);
        ASSERT_FALSE(stored.empty()) << number;
        const int type = std::stoi(stored);
        ASSERT_TRUE(type >= 1 && type <= 6) << type;
        SCOPED_TRACE("variant " + std::to_string(number) + " of type " + stored);
        QTreeView* list = OpenMuntinList();
        ASSERT_NE(list, nullptr);
        const int row = RowOf(list, ToQt(ALU_Sprossen::NummerText(number)));
        ASSERT_GE(row, 0);
        DoubleClickViewRow(list, row);
        auto* frame = host.GetMain()->FindSubPac<T_Pac_ALU_Sprossenvariante>();
        auto* page = frame ? frame->FindSubPac<T_Pac_ALU_SprossenvarAllg>() : nullptr;
        ASSERT_TRUE(page && page->GetViewBasis());
        auto* box = Peer<QComboBox>(page->GetViewBasis()->GetWidget(T_Pac_ALU_SprossenvarAllg::ID_TYP));
        ASSERT_TRUE(box && box->isVisible()) << "the general tab shows the type";
        Shoot("general-" + std::to_string(number));
        if (!qEnvironmentVariableIsEmpty("PEXUM_TOUR_DIR")) {
            // The entries as the open drop-down lists them.
            box->setEnabled(true);
            box->showPopup();
            Settle();
            box->view()->window()->grab().save(QString::fromStdString((std::filesystem::path(qEnvironmentVariable("PEXUM_TOUR_DIR").toStdString()) /
                                                                       ("row-pictures-muntin-types-" + std::string(GetParam()) + ".png")).string()));
            box->hidePopup();
            box->setEnabled(false);
            Settle();
        }
        EXPECT_EQ(Entries(box, keys), expected);
        EXPECT_EQ(box->iconSize(), QSize(16, 16));
        EXPECT_EQ(box->currentIndex(), type - 1);
        EXPECT_EQ(WhichOf(AsImage(box->itemIcon(box->currentIndex())), keys), keys[type - 1]) << "the stored type's picture";
        EXPECT_FALSE(box->isEnabled()) << "the type is fixed";
    }
    // The creation dialog, from New in the muntin list.
    QTreeView* list = OpenMuntinList();
    ASSERT_NE(list, nullptr);
    QPushButton* neu = nullptr;
    for (QPushButton* b : desktop->Window()->findChildren<QPushButton*>())
        if (b->isVisible() && b->isEnabled() && b->text() == ToQt(TGetResource().GetText(L"TST_BEFEHL_1200"))) neu = b;
    ASSERT_NE(neu, nullptr) << "New is offered";
    std::vector<std::string> entries;
    int current = -1;
    bool enabled = false;
    T_User user({[&](QWidget* w) {
        auto* dlg = qobject_cast<QDialog*>(w);
        if (!dlg) return false;
        for (QComboBox* c : dlg->findChildren<QComboBox*>())
            if (c->count() == 6) {
                entries = Entries(c, keys);
                current = c->currentIndex();
                enabled = c->isEnabled();
            }
        if (!qEnvironmentVariableIsEmpty("PEXUM_TOUR_DIR")) {
            Settle();
            dlg->grab().save(QString::fromStdString((std::filesystem::path(qEnvironmentVariable("PEXUM_TOUR_DIR").toStdString()) /
                                                     ("row-pictures-muntin-new-" + std::string(GetParam()) + ".png")).string()));
        }
        QTest::keyClick(dlg, Qt::Key_Escape);
        return true;
    }});
    QTest::mouseClick(neu, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(user.Done()) << "the creation dialog opened";
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(current, 0) << "the first type";
    EXPECT_TRUE(enabled) << "a new variant's type is chosen";
}

// The finish palette's entries as the user opens them from the list: one with a colour shows it in
// its dialog's swatch, one without (no red, as the list's empty colour code says) shows no colour,
// not black, also when green and blue are set. Opening and leaving them writes nothing.
TEST_P(DesktopRowPictures, AFinishPaletteEntryWithoutAColourShowsNoneInItsSwatch) {
    T_Error err;
    for (const char* sql : {"UPDATE ALU_AUSFPALTECH SET FARBE_ROT = '200', FARBE_GRUEN = '30', FARBE_BLAU = '' WHERE ATTRIBUT = 'A'",
                            "UPDATE ALU_AUSFPALTECH SET FARBE_ROT = '', FARBE_GRUEN = '128', FARBE_BLAU = '255' WHERE ATTRIBUT = 'S'",
                            "UPDATE ALU_AUSFPALTECH SET FARBE_ROT = NULL, FARBE_GRUEN = NULL, FARBE_BLAU = NULL WHERE ATTRIBUT = 'W'"})
        ASSERT_TRUE(Ws().Execute(sql, {}, err)) << sql;
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    ASSERT_NO_FATAL_FAILURE(ClickKind(13));
    QTreeView* list = ShownList(Right());
    ASSERT_NE(list, nullptr);
    const std::vector<std::string> before = TablesButKeySource(*env);
    struct Case { QString attribut, code; QColor colour; };
    // An invalid colour: none, the dialog's own background.
    const Case cases[] = {{"A", "200-030-000", QColor(200, 30, 0)}, {"S", "", QColor()}, {"W", "", QColor()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribut.toStdString());
        const int row = RowOf(list, c.attribut);
        ASSERT_GE(row, 0);
        EXPECT_EQ(list->model()->index(row, 2).data().toString(), c.code) << "the list's colour code";
        QColor shown, background;
        int model = -2;
        bool visible = false;
        T_User user({[&](QWidget* w) {
            auto* dlg = qobject_cast<QDialog*>(w);
            if (!dlg) return false;
            Settle();
            for (QFrame* f : dlg->findChildren<QFrame*>()) {
                auto* viewer = dynamic_cast<T_PictureViewer*>(desktop->Renderer().ModelOf(f));
                if (!viewer || viewer->GetId() != 22) continue;
                model = viewer->GetDrawOptions().backgroundColor;
                visible = f->isVisible();
                shown = f->grab().toImage().pixelColor(f->width() / 2, f->height() / 2);
            }
            background = dlg->palette().color(QPalette::Window);
            if (!qEnvironmentVariableIsEmpty("PEXUM_TOUR_DIR"))
                dlg->grab().save(QString::fromStdString((std::filesystem::path(qEnvironmentVariable("PEXUM_TOUR_DIR").toStdString()) /
                                                         ("finish-palette-swatch-" + c.attribut.toStdString() + "-" + GetParam() + ".png"))
                                                            .string()));
            QTest::keyClick(dlg, Qt::Key_Escape);
            return true;
        }});
        DoubleClickViewRow(list, row);
        Settle();
        ASSERT_TRUE(user.Done()) << "the entry's dialog opened";
        EXPECT_TRUE(visible) << "the swatch shows";
        if (c.colour.isValid()) {
            EXPECT_EQ(model, static_cast<int>(c.colour.rgb() & 0xFFFFFF));
            EXPECT_EQ(shown.name().toStdString(), c.colour.name().toStdString()) << "the entry's colour";
        } else {
            EXPECT_EQ(model, -1) << "no colour behind the swatch";
            EXPECT_NE(shown.name().toStdString(), "#000000") << "an entry without a colour does not look black";
            EXPECT_EQ(shown.name().toStdString(), background.name().toStdString()) << "the swatch is left as the dialog is";
        }
    }
    EXPECT_EQ(DumpDiff(before, TablesButKeySource(*env)), "");
}
