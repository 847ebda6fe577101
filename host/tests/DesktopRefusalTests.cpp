#include "host/tests/DesktopTestSupport.h"

// A value a field refuses is told once: one box, however many pages hold the field.

class DesktopRefusals : public DesktopProgram {
protected:
    // The user types a text the field refuses and saves with Ctrl+S: the boxes shown, each
    // answered with Enter.
    void RefuseAndSave(const wchar_t* profile, const wchar_t* labelKey, const QString& typed) {
        ASSERT_NO_FATAL_FAILURE(StartWithAccess());
        OpenMainProfile(profile);
        const QString label = ToQt(TGetResource().GetText(labelKey));
        QLineEdit* field = nullptr;
        ChooseEditorTabWhere([&] { return (field = FieldBesideLabel(label)) != nullptr; });
        ASSERT_NE(field, nullptr) << "a tab shows the field " << label.toStdString();
        ASSERT_FALSE(field->isReadOnly());
        const QString before = field->text();
        std::vector<QString> boxes;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->property("seen").toBool()) return;
            box->setProperty("seen", true);
            boxes.push_back(box->text());
            QTest::keyClick(box, Qt::Key_Return);
        });
        answer.start(30);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
        Settle();
        // Time for a second box to come, were there one.
        for (int i = 0; i < 10; ++i) {
            QTest::qWait(30);
            Settle();
        }
        answer.stop();
        ASSERT_EQ(boxes.size(), 1u) << "one box tells of the refusal";
        EXPECT_TRUE(boxes.front().contains(typed)) << boxes.front().toStdString();
        EXPECT_EQ(field->text(), before) << "the field keeps its value";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
};

TEST_F(DesktopRefusals, ARefusedDimensionIsToldInOneBox) {
    RefuseAndSave(L"AT65-100", L"TST_TECHNABWICKLUNG", QStringLiteral("abc"));
}

TEST_F(DesktopRefusals, ARefusedFillingDeductionIsToldInOneBox) {
    RefuseAndSave(L"AT65-200", L"FG_ABZUG_FLG_LOR_AUSSEN", QStringLiteral("zz"));
}
