/*
 * Drives the demo program as a user would and checks two things about the pictures beside profile
 * editor fields: that clicking into a field shows the picture expected for it, and that the
 * picture names found in the editors resolve to files. A test starts the program, opens a record
 * through the tree and its list, and then works on the editor that opened. The expected pairs
 * stand in the tests as label and picture keys, while the fixture holds the searching and
 * clicking. The helpers read the live widgets on each call, so the program has to be started
 * first.
 */
#include "host/tests/DesktopTestSupport.h"

// The picture beside a profile editor's fields shows the dimension of the field the user is in.

class DesktopFocusPictures : public DesktopProgram {
protected:
    // The searches below use the result without a null check, so this is for use after the start,
    // when the panel has its widget.
    QWidget* Right() { return Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100)); }
    // The user opens the profile from the list of its kind in the demo's window group.
    void OpenProfile(int kind, const QString& kurz) {
        ClickNode(KindNode(kind, L"AT-FENSTER"));
        // Hidden lists stay among the children, so the loop condition passes over a view that is
        // not visible or has no model.
        for (QTreeView* v : Right()->findChildren<QTreeView*>())
            for (int r = 0; v->isVisible() && v->model() && r < v->model()->rowCount(); ++r)
                if (v->model()->index(r, 0).data().toString() == kurz) {
                    // visualRect gives viewport coordinates, which is why both clicks go to the
                    // viewport and not to the view.
                    const QPoint at = v->visualRect(v->model()->index(r, 0)).center();
                    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, at);
                    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, at);
                    Settle();
                    // Leaving at once matters: the double-click may have replaced the very list
                    // these loops walk.
                    return;
                }
        FAIL() << "the list shows " << kurz.toStdString();
    }
    // The user opens the first entry of the list the tree's node of that kind shows.
    void OpenFirstOf(int kind) {
        ASSERT_NO_FATAL_FAILURE(ClickKind(kind));
        // QTreeWidget derives from QTreeView, so findChildren returns tree widgets too; the cast
        // leaves them out. An empty list is passed over as well, so row 0 exists when it is
        // double-clicked.
        for (QTreeView* v : Right()->findChildren<QTreeView*>())
            if (v->isVisible() && v->model() && !qobject_cast<QTreeWidget*>(v) && v->model()->rowCount() > 0) {
                DoubleClickViewRow(v, 0);
                ASSERT_NE(EditorTabs(), nullptr) << "the row opens its editor";
                return;
            }
        FAIL() << "the node of kind " << kind << " lists nothing";
    }
    // The pictures the window's picture widgets name, shown or not, that the program lacks.
    std::set<std::string> MissingPictures() {
        std::set<std::string> missing;
        ForEachWidget(TGetMainWindow(), [&](T_Widget& w) {
            auto* v = dynamic_cast<T_PictureViewer*>(&w);
            // A viewer without a picture name is not a gap. Only a name for which the renderer
            // finds no file counts, and the set keeps it once however many viewers use it.
            if (v && !v->GetPicture().empty() && desktop->Renderer().PictureFile(v->GetPicture()).isEmpty())
                missing.insert(v->GetPicture().ToUtf8());
        });
        return missing;
    }
    // The files the shown pictures of the editor draw.
    QStringList ShownPictures() {
        QStringList files;
        // isVisible is false for a widget on a tab that is not in front, so only pictures the user
        // can see now are collected.
        for (QWidget* w : Right()->findChildren<QWidget*>())
            if (w->isVisible() && !w->property("pexumPicture").toString().isEmpty()) files << w->property("pexumPicture").toString();
        return files;
    }
    // For each field (label key, picture key): the user clicks into it and its picture shows.
    void ExpectPictures(const std::vector<std::pair<const wchar_t*, const char*>>& fields) {
        // The list must not be empty, and its first label picks the editor tab for the whole call.
        // The other fields are looked up without changing tabs again, so fields of different tabs
        // need separate calls.
        const QString first = ToQt(TGetResource().GetText(fields.front().first));
        ASSERT_TRUE(ChooseEditorTabWhere([&] { return FieldBesideLabel(first) != nullptr; }));
        for (const auto& [label, picture] : fields) {
            SCOPED_TRACE(picture);
            // The key is turned into the text of the running language first, because the field is
            // found by the label the user reads.
            QLineEdit* field = FieldBesideLabel(ToQt(TGetResource().GetText(label)));
            ASSERT_NE(field, nullptr);
            QTest::mouseClick(field, Qt::LeftButton);
            Settle();
            // Read after the click has settled, since the picture follows the focus.
            const QStringList shown = ShownPictures();
            const QString file = QString(picture) + ".svg";
            // One matching picture is enough, whatever else is shown. Only the end of the path is
            // compared: "TST_Prf04" is met by any folder's file ending in "TST_Prf04.svg".
            EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&file](const QString& f) { return f.endsWith(file); }))
                << shown.join(QStringLiteral(", ")).toStdString();
        }
    }
};

TEST_F(DesktopFocusPictures, TheRollerShutterDimensionsShowThePictureOfTheFocusedField) {
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    ASSERT_NO_FATAL_FAILURE(OpenProfile(50, QStringLiteral("RL-PANZER")));
    ExpectPictures({{L"TST_TECHNABWICKLUNG", "TST_Prf04"}, {L"TST_MECHABWICKLUNG", "TST_Prf05"}, {L"TST_GEWICHT", "TST_PrfGewicht"},
                    {L"ROLL_NUTBREITE", "ROLL_ROLLLEISTEHOLZ_NUTBREITE_HOLZ"}, {L"ROLL_NUTTIEFE", "ROLL_ROLLLEISTEHOLZ_NUTTIEFE_HOLZ"},
                    {L"ROLL_EINSTANDMASS", "ROLL_PROFIL_EINSTANDMASS"}});
}

TEST_F(DesktopFocusPictures, TheFillingDeductionsShowThePictureOfTheFocusedField) {
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    OpenMainProfile(L"AT65-200");
    ExpectPictures({{L"FG_ABZUG_FLG_LOR_AUSSEN", "FG_PEXUM5"}, {L"FG_ABZUG_FLG_U_AUSSEN", "FG_PEXUM6"},
                    {L"FG_ABZUG_STULP1_AUSSEN", "FG_PEXUM1"}, {L"FG_ABZUG_STULP2_AUSSEN", "FG_PEXUM2"},
                    {L"FG_ABZUG_FLG_LOR_INNEN", "FG_PEXUM7"}, {L"FG_ABZUG_FLG_U_INNEN", "FG_PEXUM8"}});
}

TEST_F(DesktopFocusPictures, TheMainProfileDimensionsShowThePictureOfTheFocusedField) {
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    OpenMainProfile(L"AT65-100");
    ExpectPictures({{L"TST_PROFILBREITE", "TST_Prf01"}, {L"TST_INNENBREITE", "TST_Prf02"}, {L"TST_PROFILSTAERKE", "TST_Prf03"},
                    {L"ALU_BREITE_DAEMMZONE", "ALU_PROFILDAEMMZONE"}, {L"ALU_TUERBANDMASS_INNEN", "ALU_TUERBANDMASS_INNEN"},
                    {L"ALU_TUERBANDMASS_AUSSEN", "ALU_TUERBANDMASS_AUSSEN"},
                    {L"ALU_FLGAUFDECK_VERSATZMASS_INNEN", "ALU_FLGAUFDECK_VERSATZMASS_INNEN"},
                    {L"ALU_FLGAUFDECK_VERSATZMASS_AUSSEN", "ALU_FLGAUFDECK_VERSATZMASS_AUSSEN"}});
}

TEST_F(DesktopFocusPictures, TheGlazingBeadAndSealDimensionsShowThePictureOfTheFocusedField) {
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    ASSERT_NO_FATAL_FAILURE(OpenFirstOf(44));
    // The labels for width, inner width and thickness are those of the main profile, yet the
    // pictures differ: TST_PROFILBREITE expects TST_PrfG11 here, TST_Prf01 there and TST_PrfD01
    // for the record opened next. A picture can't be derived from the label alone.
    ExpectPictures({{L"TST_PROFILBREITE", "TST_PrfG11"}, {L"TST_INNENBREITE", "TST_PrfG12"}, {L"TST_PROFILSTAERKE", "TST_PrfG13"},
                    {L"TST_TECHNABWICKLUNG", "TST_PrfG04"}, {L"TST_MECHABWICKLUNG", "TST_PrfG05"},
                    {L"TST_KORR_EINSTAND_GLASLEISTE", "TST_KORR_EINST_GLASLEISTE"},
                    {L"ALU_EINSTAND_OFF_GLASLEISTE", "ALU_GLASLEISTE_EINSTANDZUSCHNITTMASS"}});
    ASSERT_NO_FATAL_FAILURE(OpenFirstOf(45));
    ExpectPictures({{L"TST_PROFILBREITE", "TST_PrfD01"}, {L"TST_INNENBREITE", "TST_PrfD02"}, {L"TST_PROFILSTAERKE", "TST_PrfD03"},
                    {L"TST_TECHNABWICKLUNG", "TST_PrfD04"}, {L"TST_MECHABWICKLUNG", "TST_PrfD05"}});
}

TEST_F(DesktopFocusPictures, TheRebateCodeDimensionsShowThePictureOfTheFocusedField) {
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    ASSERT_NO_FATAL_FAILURE(OpenFirstOf(27));
    // The first two fields share TST_Stock01, so moving from one to the other keeps the same
    // picture.
    ExpectPictures({{L"TST_FalzhoeheBlendrahmen", "TST_Stock01"}, {L"TST_FalzhoeheFormel", "TST_Stock01"},
                    {L"TST_FalzhoeheFluegel", "TST_StockFlg01"}, {L"TST_LageFalz", "TST_Stock03"}});
    // TST_LageFalz was checked above with TST_Stock03 and expects TST_Flg03 here. As it occurs in
    // both groups, it would not tell the tabs apart, so each list begins with a label found in no
    // other group.
    ExpectPictures({{L"TST_EinstandBeschlag", "TST_Flg02"}, {L"TST_EinstandFluegel", "TST_StockFlg02"},
                    {L"TST_UeberschlagFluegel", "TST_StockFlg03"}, {L"TST_LageFalz", "TST_Flg03"}});
    ExpectPictures({{L"TST_FalzhoeheGlas", "TST_Gfalz01"}, {L"TST_EinstandGlas", "TST_Gfalz02"},
                    {L"TST_EinstandGlasReduziert", "TST_Gfalz02"}, {L"TST_EinstandGlasdichtung", "TST_Gfalz03"},
                    {L"TST_EinstandGlasleisteInnen", "TST_Gfalz04"}, {L"TST_EinstandGlasleisteAussen", "TST_Gfalz05"}});
    ExpectPictures({{L"TST_MontagemassRollladen", "TST_Stock05"}, {L"TST_EinstandKopplung", "TST_Kop01"}});
}

// Every picture the profile and rebate-code editors name, on each of their tabs, is one the
// program has: none shows a blank area where its picture belongs.
TEST_F(DesktopFocusPictures, EveryPictureTheEditorsNameIsThere) {
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    // Collected over all kinds and judged once at the end, so one missing picture does not hide
    // the others.
    std::set<std::string> missing;
    // Main profiles, assemblies, glazing beads, seals, additional profiles, connectors, roller
    // shutters and the rebate codes.
    for (int kind : {43, 46, 44, 45, 47, 49, 50, 27}) {
        // Names the kind if opening its record fails. The final check lies outside this scope, so
        // its message lists pictures without their kinds.
        SCOPED_TRACE(kind);
        ASSERT_NO_FATAL_FAILURE(OpenFirstOf(kind));
        ForEachEditorTab([&](QTabWidget&, int) {
            const std::set<std::string> m = MissingPictures();
            missing.insert(m.begin(), m.end());
        });
    }
    std::string names;
    for (const std::string& m : missing) names += " " + m;
    EXPECT_TRUE(missing.empty()) << "pictures named and missing:" << names;
}
