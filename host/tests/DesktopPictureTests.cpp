#include "host/tests/DesktopTestSupport.h"

// The picture beside a profile editor's fields shows the dimension of the field the user is in.

class DesktopFocusPictures : public DesktopProgram {
protected:
    QWidget* Right() { return Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100)); }
    // The user opens the profile from the list of its kind in the demo's window group.
    void OpenProfile(int kind, const QString& kurz) {
        ClickNode(KindNode(kind, L"AT-FENSTER"));
        for (QTreeView* v : Right()->findChildren<QTreeView*>())
            for (int r = 0; v->isVisible() && v->model() && r < v->model()->rowCount(); ++r)
                if (v->model()->index(r, 0).data().toString() == kurz) {
                    const QPoint at = v->visualRect(v->model()->index(r, 0)).center();
                    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, at);
                    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, at);
                    Settle();
                    return;
                }
        FAIL() << "the list shows " << kurz.toStdString();
    }
    // The files the shown pictures of the editor draw.
    QStringList ShownPictures() {
        QStringList files;
        for (QWidget* w : Right()->findChildren<QWidget*>())
            if (w->isVisible() && !w->property("pexumPicture").toString().isEmpty()) files << w->property("pexumPicture").toString();
        return files;
    }
    // For each field (label key, picture key): the user clicks into it and its picture shows.
    void ExpectPictures(const std::vector<std::pair<const wchar_t*, const char*>>& fields) {
        const QString first = ToQt(TGetResource().GetText(fields.front().first));
        ASSERT_TRUE(ChooseEditorTabWhere([&] { return FieldBesideLabel(first) != nullptr; }));
        for (const auto& [label, picture] : fields) {
            SCOPED_TRACE(picture);
            QLineEdit* field = FieldBesideLabel(ToQt(TGetResource().GetText(label)));
            ASSERT_NE(field, nullptr);
            QTest::mouseClick(field, Qt::LeftButton);
            Settle();
            const QStringList shown = ShownPictures();
            const QString file = QString(picture) + ".svg";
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
