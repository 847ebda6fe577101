#include "host/tests/DesktopTestSupport.h"
#include "host/tests/LoeschDump.h"
#include "platform/data/DataTools.h"
#include "platform/data/Records.h"
#include <QPushButton>
#include <iostream>
#include <map>
#include <set>

// The walk of every delete the program offers, by gestures: the delete of each kind of node of
// the selection tree, the first row of every list a node shows, the rows the demo catalogue has
// in use (a seal the rebate codes name, a macro a filter applies, price and discount groups in
// use) and the profile explorer beside the editor. No changes nothing; Yes does what the
// question said, told beforehand: what goes, what only loses its reference, or that the delete
// is refused. Compared on a dump of every table, ids and times of change included.

using namespace ALU_LoeschDump;

namespace {

// Every row of every declared table with its time of change.
T_Dump DumpMitZeiten(IWorkSpace& ws) {
    T_Dump out = Dump(ws);
    for (auto& [def, rows] : out) {
        std::vector<T_Row> zeiten;
        T_Error err;
        const std::string key = QuoteName(def->fields[static_cast<size_t>(def->keyIndex)].column);
        EXPECT_TRUE(ws.Query("SELECT " + key + ", " + QuoteName(kChangeColumn) + " FROM " + QuoteName(def->table), {}, zeiten, err));
        for (const T_Row& z : zeiten) {
            auto r = rows.find(Text(z[0]));
            if (r != rows.end()) r->second.push_back(Text(z[1]));
        }
    }
    return out;
}

// The dump without the times (what Verloren compares).
T_Dump OhneZeiten(T_Dump d) {
    for (auto& [def, rows] : d)
        for (auto& [key, values] : rows) values.resize(def->fields.size());
    return d;
}

struct T_Antwort {
    bool gefragt = false;    // a box came
    bool jaNein = false;     // it asked (else it told, with OK)
    QString frage;
    QStringList danach;      // boxes after the answer
};

// The records the question names as going ("ALU_LOESCHEN_NAMEN"), none where it names none.
QStringList Gehen(const QString& frage) {
    const QString kopf = ToQt(TGetResource().GetText(L"ALU_LOESCHEN_NAMEN")).section("@(1)", 0, 0);
    for (const QString& block : frage.split("\n\n"))
        if (block.startsWith(kopf)) return block.mid(kopf.size()).split(", ");
    return {};
}

// The records the question names as staying, held by rows that stay.
QStringList Bleiben(const QString& frage) {
    const QString kopf = ToQt(TGetResource().GetText(L"ALU_LOESCHEN_BLEIBEN"));
    const QString bei = ToQt(TGetResource().GetText(L"ALU_LOESCHEN_BLEIBT")).section("@(1)", 1).section("@(2)", 0, 0);
    QStringList out;
    for (const QString& block : frage.split("\n\n")) {
        QStringList lines = block.split('\n');
        if (lines.isEmpty() || lines.front() != kopf) continue;
        for (int i = 1; i < lines.size(); ++i) out << lines[i].section(bei, 0, 0);
    }
    return out;
}

}  // namespace

class DesktopDeleteWalk : public DesktopProgram {
protected:
    int m_pfade = 0;
    // The shown lists of the right-hand side with rows.
    std::vector<QTreeView*> ShownLists(QWidget* in) {
        std::vector<QTreeView*> out;
        for (QTreeView* v : in->findChildren<QTreeView*>())
            if (v->isVisible() && !qobject_cast<QTreeWidget*>(v) && v->model() && v->model()->rowCount() > 0) out.push_back(v);
        return out;
    }
    // The gesture runs; the first box is answered (Yes or No where it asks, else OK), every box
    // after it is read and closed.
    T_Antwort Run(const std::function<void()>& gesture, QMessageBox::StandardButton antwort, bool menu) {
        T_Antwort a;
        std::vector<T_User::Step> steps;
        if (menu) steps.push_back(TakeMenuCommand(1201));
        steps.push_back([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box) return false;
            a.gefragt = true;
            // A question taller than the screen shows its first lines; its details hold it whole.
            a.frage = box->detailedText().isEmpty() ? box->text() : box->detailedText();
            a.jaNein = box->button(QMessageBox::Yes) != nullptr;
            if (a.jaNein) box->button(antwort)->click();
            else QTest::keyClick(box, Qt::Key_Escape);
            return true;
        });
        for (int i = 0; i < 3; ++i)
            steps.push_back([&](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box) {
                    QTest::keyClick(w, Qt::Key_Escape);
                    return true;
                }
                a.danach << box->text();
                QTest::keyClick(box, Qt::Key_Escape);
                return true;
            });
        T_User user(std::move(steps));
        gesture();
        for (int i = 0; i < 100 && !a.gefragt; ++i) QTest::qWait(20);
        for (int i = 0; i < 10; ++i) QTest::qWait(20);
        Settle();
        return a;
    }
    // One delete path: answered No, then Yes; what differs is checked against the question.
    // root: the table of the record whose delete no row may only lose its reference to (a
    // node's own record), null for others.
    // gewaehlt: how many records the gesture chooses; of them the question names those that go
    // and those held that stay. frageJa: the question answered Yes.
    void Check(const QString& place, const std::function<void()>& gesture, bool menu, std::vector<std::string>& faults,
               const T_TableDef* root = nullptr, int gewaehlt = 1, QString* frageJa = nullptr) {
        IWorkSpace& ws = env->WorkSpace();
        ++m_pfade;
        auto fault = [&](const QString& what) { faults.push_back((place + ": " + what).toStdString()); };
        const T_Dump vorher = DumpMitZeiten(ws);
        const T_Antwort nein = Run(gesture, QMessageBox::No, menu);
        if (!nein.gefragt) return fault("no question");
        if (!(DumpMitZeiten(ws) == vorher)) fault("No changed the file");
        for (const QString& d : nein.danach) fault("a box after No: " + d);
        if (!nein.jaNein) return;  // refused before asking: nothing to say yes to
        const T_Antwort ja = Run(gesture, QMessageBox::Yes, menu);
        if (!ja.gefragt || !ja.jaNein) return fault("the second delete asks otherwise than the first");
        if (frageJa) *frageJa = ja.frage;
        for (const QString& d : ja.danach) fault("the delete refuses after it asked: " + d);
        const T_Dump nachher = DumpMitZeiten(ws);
        if (nachher == vorher && ja.danach.isEmpty()) return fault("Yes deleted nothing");
        // What went, by kind: what the question names as going, and the record asked about.
        std::set<std::string> wegKeys;
        std::map<QString, int> weg;
        std::set<QString> wegNamen;
        std::set<std::pair<std::string, std::string>> wegProfile;  // short name, group
        for (const auto& [def, rows] : vorher)
            for (const auto& [key, values] : rows)
                if (!nachher.at(def).count(key)) {
                    wegKeys.insert(key);
                    ++weg[What(*def)];
                    if (def == &T_Velmar_ProfileAllg::StaticDef()) {
                        wegNamen.insert(QString::fromStdString(values[T_Velmar_ProfileAllg::F_Kurzbezeichnung]));
                        wegProfile.insert({values[T_Velmar_ProfileAllg::F_Kurzbezeichnung], values[T_Velmar_ProfileAllg::F_Profilgruppe]});
                    }
                }
        const std::map<QString, int> mit = Group(ja.frage, L"ALU_LOESCHEN_MIT");
        int mehr = 0;
        for (const auto& [what, n] : weg) {
            auto m = mit.find(what);
            const int d = n - (m == mit.end() ? 0 : m->second);
            if (d < 0) fault(QStringLiteral("%1 %2 named as going, %3 went").arg(m->second).arg(what).arg(n));
            else mehr += d;
        }
        for (const auto& [what, n] : mit)
            if (!weg.count(what)) fault(QStringLiteral("%1 %2 named as going, none went").arg(n).arg(what));
        // Of several chosen, the question names each as going or as staying.
        int gehen = 1;
        if (gewaehlt > 1) {
            gehen = static_cast<int>(Gehen(ja.frage).size());
            const int bleiben = static_cast<int>(Bleiben(ja.frage).size());
            if (bleiben == 0) gehen = gewaehlt;
            else if (gehen + bleiben != gewaehlt) fault(QStringLiteral("of %1 chosen, %2 named as going and %3 as staying: %4").arg(gewaehlt).arg(gehen).arg(bleiben).arg(ja.frage));
        }
        if (mehr != gehen) fault(QStringLiteral("%1 rows went that the question does not name: %2").arg(mehr - gehen).arg(ja.frage));
        // What stayed and changed: only references to what went, cleared, as named.
        std::vector<std::string> before = faults;
        std::map<QString, int> verloren;
        {
            const T_Dump a = OhneZeiten(vorher), b = OhneZeiten(nachher);
            for (const auto& [def, rows] : a)
                for (const auto& [key, values] : rows) {
                    auto after = b.at(def).find(key);
                    if (after == b.at(def).end() || after->second == values) continue;
                    bool cleared = false;
                    for (size_t c = 0; c < values.size(); ++c) {
                        if (values[c] == after->second[c]) continue;
                        const T_FieldDef& field = def->fields[c];
                        if (def == &T_Velmar_UfProfilkombination::StaticDef() &&
                            (std::string(field.column).rfind("SUCHSTRING_", 0) == 0 || std::string(field.column) == "REIHENFOLGE"))
                            continue;
                        const bool leer = after->second[c] == "<null>" || after->second[c] == "0" || after->second[c].empty();
                        const bool key = wegKeys.count(values[c]) != 0, name = wegNamen.count(QString::fromStdString(values[c])) != 0;
                        if (!leer || !(key || name))
                            fault(QStringLiteral("%1 %2 %3: %4 -> %5").arg(def->table, QString::fromStdString(key ? "" : ""), field.column,
                                                                          QString::fromStdString(values[c]), QString::fromStdString(after->second[c])));
                        if (root && key && FindTableDef(field.refTable) == root)
                            fault(QStringLiteral("%1 %2 loses its reference to the deleted record and is shown nowhere").arg(def->table, QString::fromStdString(key ? values[c] : "")));
                        cleared = true;
                    }
                    if (cleared) ++verloren[What(*def)];
                }
        }
        const std::map<QString, int> verweise = Group(ja.frage, L"ALU_LOESCHEN_VERWENDUNGEN");
        if (verweise != verloren) {
            QString got, said;
            for (const auto& [w, n] : verloren) got += QStringLiteral("%1 %2; ").arg(n).arg(w);
            for (const auto& [w, n] : verweise) said += QStringLiteral("%1 %2; ").arg(n).arg(w);
            fault("lost their reference: " + got + " named: " + said);
        }
        // No row names what went: by key, nor a seal row by the seal's short name.
        std::vector<T_DanglingReference> dangling;
        T_Error err;
        EXPECT_TRUE(ALU_FindDanglingReferences(ws, dangling, err));
        for (const T_DanglingReference& d : dangling)
            if (wegKeys.count(std::to_string(d.target.GetValue()))) fault(QStringLiteral("%1 names a deleted row").arg(d.table->table));
        for (const char* table : {"ALU_FALZKZBLDFALZDICHT", "ALU_FALZKZFLGFALZDICHT"})
            for (const auto& [n, gruppe] : wegProfile)
                if (!n.empty() && One(ws, std::string("SELECT COUNT(*) FROM ") + table + " d JOIN ALU_FALZKZALLG f ON f.ID = d.FALZKZ_ID WHERE d.PROFILNR = '" + n +
                                              "' AND f.PROFILGRUPPE_ID = " + gruppe + " AND NOT EXISTS (SELECT 1 FROM ALU_PROFILEALLG WHERE KURZBEZ = '" + n +
                                              "' AND PROFILGRUPPE_ID = " + gruppe + ")") != "0")
                    fault(QStringLiteral("%1 names the deleted %2").arg(table, QString::fromStdString(n)));
    }
    // The delete of a list's row: a click on it, then Delete from its context menu (or the
    // window's menu where the list has none).
    bool ListDelete(QTreeView* list, int row, const QString& place, std::vector<std::string>& faults) {
        ClickRow(list, row);
        const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
        auto ids = RightClickMenuAt(list, at);
        const bool menu = ids && std::count(ids->begin(), ids->end(), 1201);
        QAction* action = Action(1201);
        for (QMenu* m : desktop->Window()->menuBar()->findChildren<QMenu*>()) emit m->aboutToShow();
        if (!menu && !(action && action->isEnabled())) return false;
        Check(place, [&] {
            ClickRow(list, row);
            if (menu) {
                QContextMenuEvent e(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
                QApplication::sendEvent(list->viewport(), &e);
            } else {
                for (QMenu* m : desktop->Window()->menuBar()->findChildren<QMenu*>()) emit m->aboutToShow();
                if (action->isEnabled()) action->trigger();
            }
        }, menu, faults);
        return true;
    }
    // The delete of two rows of a list, one of them held: the user clicks one, Ctrl-clicks the
    // other and deletes from the context menu. The question names the held row as staying and
    // the other as going; Yes keeps the one and takes the other, as the list then shows.
    void MixedDelete(QTreeView* list, int gehalten, int frei, const QString& place, std::vector<std::string>& faults) {
        auto fault = [&](const QString& what) { faults.push_back((place + ": " + what).toStdString()); };
        const QString heldName = list->model()->index(gehalten, 0).data().toString();
        const QString freeName = list->model()->index(frei, 0).data().toString();
        QString frage;
        Check(place, [&] {
            ClickRow(list, RowOf(list, heldName));
            const QRect r = list->visualRect(list->model()->index(RowOf(list, freeName), 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, r.center());
            Settle();
            QContextMenuEvent e(QContextMenuEvent::Mouse, r.center(), list->viewport()->mapToGlobal(r.center()));
            QApplication::sendEvent(list->viewport(), &e);
        }, true, faults, nullptr, 2, &frage);
        if (Bleiben(frage) != QStringList{heldName}) fault("named as staying: " + Bleiben(frage).join(", ") + " in: " + frage);
        if (Gehen(frage) != QStringList{freeName}) fault("named as going: " + Gehen(frage).join(", ") + " in: " + frage);
        if (RowOf(list, heldName) < 0) fault(heldName + " is held and gone from its list");
        if (RowOf(list, freeName) >= 0) fault(freeName + " is held by nothing and still listed");
    }
    // The row of that text in a shown list on the right.
    QTreeView* ListWith(const QString& text, int& row) {
        for (QTreeView* v : ShownLists(Right()))
            if ((row = RowOf(v, text)) >= 0) return v;
        return nullptr;
    }
};

TEST_F(DesktopDeleteWalk, EveryDeleteAsksWhatItDoesAndYesDoesJustThat) {
    StartWithAccess();
    IWorkSpace& ws = env->WorkSpace();
    std::vector<std::string> faults;
    // The demo's rows in use, each deleted from its list: a seal the rebate codes' seal rows
    // name, a macro a filter applies, a price group of a component price group, a discount group
    // of profile prices; then the profile explorer and a Uf combination.
    ASSERT_EQ(One(ws, "SELECT COUNT(*) FROM ALU_FALZKZBLDFALZDICHT WHERE PROFILNR = 'DI-AUSSEN'") != "0", true);
    ASSERT_EQ(One(ws, "SELECT COUNT(*) FROM ALU_BEARBEITUNGSFILTER f JOIN ALU_BEARBEITUNGSMAKRO m ON m.ID = f.MAKRO_ID WHERE m.KURZBEZ = 'M-ENTW'"), "1");
    const struct {
        int kind;
        QString row;
    } inUse[] = {{45, "DI-AUSSEN"}, {36, "M-ENTW"}, {20, "PG-NEUTRAL"}, {87, "RG-AKTION"}, {71, ""}};
    std::map<int, T_TreeItem*> kinds = FirstNodeOfEachKind();
    for (const auto& u : inUse) {
        const QString place = QStringLiteral("kind %1 row %2").arg(u.kind).arg(u.row);
        BackToFolders();
        ClickNode(kinds.at(u.kind));
        int row = 0;
        QTreeView* list = u.row.isEmpty() ? (ShownLists(Right()).empty() ? nullptr : ShownLists(Right()).front()) : ListWith(u.row, row);
        if (!list) {
            faults.push_back((place + ": not shown").toStdString());
            continue;
        }
        if (!ListDelete(list, row, place, faults)) faults.push_back((place + ": no delete offered").toStdString());
    }
    // Two rows chosen, one held and one free: a macro beside the one a filter applies, a price
    // group of no component price group beside one of them, a discount group no price names
    // beside one that prices name (the last two added to the demo's).
    {
        T_Error err;
        auto group = T_RecordStore::SelectAs<T_Velmar_Profilgruppen>(ws, {{"Kurzbezeichnung", T_Value(T_LStringW(L"AT-FENSTER"))}}, {}, err);
        auto maker = T_RecordStore::SelectAs<T_Velmar_Hersteller>(ws, {{"Kurzbezeichnung", T_Value(T_LStringW(L"ALUMUSTER"))}}, {}, err);
        ASSERT_TRUE(group.size() == 1 && maker.size() == 1);
        T_VelmarBO_Rabattgruppen rg;
        rg.Rec().SetProfilgruppe(group.front()->GetID());
        rg.Rec().SetKurzBez(L"RG-FREI");
        rg.Rec().SetProzent(5);
        ASSERT_TRUE(rg.Insert(ws, err));
        T_VelmarBO_Preisgruppe pg;
        pg.Rec().SetHersteller(maker.front()->GetID());
        pg.Rec().SetKurzbezeichnung(L"PG-FREI");
        pg.Rec().SetFarbkz(0);
        ASSERT_TRUE(pg.Insert(ws, err));
    }
    const struct {
        int kind;
        QString held, free;
    } mixed[] = {{36, "M-ENTW", "M-BESCHLAG"}, {20, "PG-NEUTRAL", "PG-FREI"}, {87, "RG-AKTION", "RG-FREI"}};
    for (const auto& m : mixed) {
        const QString place = QStringLiteral("kind %1 rows %2 and %3").arg(m.kind).arg(m.held, m.free);
        BackToFolders();
        ClickNode(kinds.at(m.kind));
        int row = 0;
        QTreeView* list = ListWith(m.held, row);
        if (!list || RowOf(list, m.free) < 0) {
            faults.push_back((place + ": not shown").toStdString());
            continue;
        }
        MixedDelete(list, row, RowOf(list, m.free), place, faults);
    }
    // The explorer beside the profile editor: a main profile opened, deleted from the details.
    BackToFolders();
    OpenMainProfile(L"AT65-300");
    for (int t = 1; t < LeftTabs()->count(); ++t) {
        if (!LeftTabs()->isTabVisible(t)) continue;
        QTest::mouseClick(LeftTabs()->tabBar(), Qt::LeftButton, {}, LeftTabs()->tabBar()->tabRect(t).center());
        Settle();
        for (QTreeView* v : ShownLists(LeftTabs()->widget(t)))
            if (const int r = RowOf(v, "AT65-300"); r >= 0 && !ListDelete(v, r, "explorer AT65-300", faults))
                faults.push_back("explorer AT65-300: no delete offered");
    }
    // The first row of every list of every kind of node, then the nodes' own records.
    // Leaves first, the folders of whole records (series, groups, coaters, manufacturers) last.
    const std::vector<int> oben = {60, 9, 0, 6};
    std::vector<int> alle;
    for (const auto& k : FirstNodeOfEachKind())
        if (std::find(oben.begin(), oben.end(), k.first) == oben.end()) alle.insert(alle.begin(), k.first);
    auto walk = [&](int kind) {
        // A delete may build the tree anew: its nodes are looked for again, the first of the
        // kind whose list has rows.
        bool walked = false;
        for (size_t i = 0; !walked; ++i) {
            BackToFolders();
            FirstNodeOfEachKind();
            std::vector<T_TreeItem*> nodes;
            for (T_TreeItem* n : AllNodes(*SelectionTree()))
                if (auto* data = dynamic_cast<ALU_ExpListItemData*>(n->GetData()); data && data->GetKennung() == kind) nodes.push_back(n);
            if (i >= nodes.size()) break;
            T_TreeItem* node = nodes[i];
            const QString place = QStringLiteral("kind %1 \"%2\"").arg(kind).arg(ToQt(node->GetText()));
            ClickNode(node);
            const auto lists = ShownLists(Right());
            if (lists.empty()) continue;
            walked = true;
            if (!ListDelete(lists.front(), 0, place + " first row \"" + lists.front()->model()->index(0, 0).data().toString() + "\"", faults))
                std::cout << place.toStdString() << ": no delete" << std::endl;
        }
    };
    for (int kind : alle) walk(kind);
    const std::pair<int, const T_TableDef*> records[] = {{61, &T_Velmar_SerienAllg::StaticDef()},
                                                         {10, &T_Velmar_Profilgruppen::StaticDef()},
                                                         {1, &T_Velmar_Beschichter::StaticDef()}};
    for (const auto& [kind, table] : records) {
        kinds = FirstNodeOfEachKind();
        if (!kinds.count(kind)) continue;
        const QString place = QStringLiteral("node kind %1 \"%2\"").arg(kind).arg(ToQt(kinds.at(kind)->GetText()));
        BackToFolders();
        T_TreeItem* node = kinds.at(kind);
        // The group whose macros a filter of its processing systems applies.
        if (kind == 10 && Node(L"AT-FENSTER")) node = Node(L"AT-FENSTER");
        Check(place, [&] {
            BackToFolders();
            ClickNode(node);
            RightClickSelectedNode();
        }, true, faults, table);
    }
    for (int kind : oben) walk(kind);
    // The walk reaches the deletes of the list pages, not a handful.
    EXPECT_GT(m_pfade, 40);
    std::cout << "delete paths walked: " << m_pfade << std::endl;
    for (const std::string& f : faults) ADD_FAILURE() << f;
}
