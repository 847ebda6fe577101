#pragma once
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <functional>

// Whether a caption shows whole where the user reads it: the width its text takes (the font's
// horizontalAdvance) fits the room the widget gives it, and no ancestor clips that room. What
// lies beyond a scroll area's viewport counts as shown: the user scrolls to it.

namespace shown {

// A caption without its mnemonic marks, as it is drawn.
inline QString Drawn(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove('&');
    text.replace(QChar(1), QChar('&'));
    return text;
}

// The widest line of a text.
inline int Advance(const QFontMetrics& fm, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split('\n')) widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// The width of r (in w's coordinates) that w and its ancestors leave in sight.
inline int InSight(QWidget* w, const QRect& r) {
    QWidget* window = w->window();
    QRect at(w->mapTo(window, r.topLeft()), r.size());
    at &= QRect(w->mapTo(window, QPoint()), w->size());
    for (QWidget* p = w->parentWidget(); p && !w->isWindow(); p = p->parentWidget()) {
        // A scroll area's content may lie beyond its viewport.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(p->parentWidget()); area && area->viewport() == p) break;
        at &= QRect(p->mapTo(window, QPoint()), p->size());
        if (p->isWindow()) break;
    }
    return std::max(at.width(), 0);
}

// A button's style option and the width its caption takes (text and picture).
inline QStyleOptionButton OptionOf(QAbstractButton* b) {
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    o.icon = b->icon();
    o.iconSize = b->iconSize();
    return o;
}
inline int CaptionWidth(QAbstractButton* b) {
    return Advance(b->fontMetrics(), Drawn(b->text())) + (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
}

inline QString Name(QWidget* w) {
    QString name = w->metaObject()->className();
    if (!w->objectName().isEmpty()) name += "#" + w->objectName();
    return name;
}

// The cut captions of the shown labels, check boxes, push buttons, choices, tabs, column headings,
// list cells and tree items below root (root included), each as "what \"text\" (needs n px, has m)"; and the
// fields too narrow for their text that show its end rather than its beginning (but the one
// being typed in), or that take no input and so cannot be scrolled.
inline QStringList CutCaptions(QWidget* root) {
    QStringList cut;
    auto check = [&](QWidget* w, const QString& text, int needs, int has, const char* what) {
        if (text.trimmed().isEmpty() || needs <= has) return;
        cut << QStringLiteral("%1 \"%2\" of %3 (needs %4 px, has %5)").arg(what, text, Name(w)).arg(needs).arg(has);
    };
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* w : all) {
        if (!w->isVisible()) continue;
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && l->pixmap().isNull()) {
            const QString text = l->buddy() ? Drawn(l->text()) : l->text();
            if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) continue;
            const int needs = Advance(l->fontMetrics(), text);
            const QRect room = l->contentsRect().adjusted(l->margin(), 0, -l->margin(), 0);
            const QRect at = QStyle::alignedRect(l->layoutDirection(), l->alignment(), QSize(needs, room.height()), room);
            check(w, text, needs, std::min(room.width(), InSight(l, at)), "label");
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            const QStyleOptionButton o = OptionOf(c);
            const QRect room = c->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, c);
            const QString text = Drawn(c->text());
            const int needs = CaptionWidth(c);
            check(w, text, needs, std::min(room.width(), InSight(c, QRect(room.topLeft(), QSize(needs, room.height())))), "check box");
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            QStyleOptionButton o = OptionOf(b);
            if (b->menu()) o.features |= QStyleOptionButton::HasMenu;
            const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
            const QString text = Drawn(b->text());
            const int needs = CaptionWidth(b);
            const QRect at = QStyle::alignedRect(b->layoutDirection(), Qt::AlignCenter, QSize(needs, room.height()), room);
            check(w, text, needs, std::min(room.width(), InSight(b, at)), "button");
        } else if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty()) {
            QStyleOptionGroupBox o;
            o.initFrom(g);
            o.text = g->title();
            o.subControls = QStyle::SC_GroupBoxLabel;
            const QRect room = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
            const QString text = Drawn(g->title());
            const int needs = Advance(g->fontMetrics(), text);
            check(w, text, needs, std::min(g->width(), InSight(g, QRect(room.topLeft(), QSize(needs, room.height())))), "group title");
        } else if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable()) {
            QStyleOptionComboBox o;
            o.initFrom(c);
            o.currentText = c->currentText();
            const QRect room = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
            const int needs = Advance(c->fontMetrics(), o.currentText) + (c->itemIcon(c->currentIndex()).isNull() ? 0 : c->iconSize().width() + 4);
            check(w, o.currentText, needs, std::min(room.width(), InSight(c, QRect(room.topLeft(), QSize(needs, room.height())))), "choice");
        } else if (auto* e = qobject_cast<QLineEdit*>(w); e && e->echoMode() == QLineEdit::Normal && !e->hasFocus()) {
            QStyleOptionFrame o;
            o.initFrom(e);
            const int room = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e).width();
            const int needs = Advance(e->fontMetrics(), e->text());
            if (needs > room && e->cursorPosition() > 0)
                cut << QStringLiteral("field \"%1\" of %2 shows its end (needs %3 px, has %4)").arg(e->text(), Name(w)).arg(needs).arg(room);
            // A field the user cannot enter cannot be scrolled either: what it cuts is lost.
            else if (needs > room && !e->isEnabled())
                cut << QStringLiteral("field \"%1\" of %2 cut, and it takes no input (needs %3 px, has %4)").arg(e->text(), Name(w)).arg(needs).arg(room);
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i) {
                if (!t->isTabVisible(i)) continue;
                const QRect r = t->tabRect(i);
                const QString text = Drawn(t->tabText(i));
                // A tab is as wide as its caption and the style's room beside it, else the
                // caption is elided; and the tab lies within its bar.
                const int needs = Advance(t->fontMetrics(), text) + (t->tabIcon(i).isNull() ? 0 : t->iconSize().width() + 4) +
                                  t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t);
                check(w, text, needs, r.width(), "tab");
                check(w, text, r.width(), InSight(t, r), "tab in sight");
            }
        } else if (auto* h = qobject_cast<QHeaderView*>(w); h && h->orientation() == Qt::Horizontal && h->model()) {
            for (int s = 0; s < h->count(); ++s) {
                if (h->isSectionHidden(s) || h->sectionSize(s) <= 0) continue;
                QStyleOptionHeader o;
                o.initFrom(h);
                o.rect = QRect(0, 0, h->sectionSize(s), h->height());
                o.section = s;
                o.text = h->model()->headerData(s, Qt::Horizontal).toString();
                o.textAlignment = h->defaultAlignment();
                if (h->isSortIndicatorShown() && h->sortIndicatorSection() == s)
                    o.sortIndicator = h->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
                const QRect room = h->style()->subElementRect(QStyle::SE_HeaderLabel, &o, h);
                check(w, o.text, Advance(h->fontMetrics(), o.text), room.width(), "column heading");
            }
        } else if (auto* g = qobject_cast<QTableWidget*>(w)) {
            // A grid's cells the user cannot type in are its captions (the fields of an import,
            // a row's name): elided, they are cut. What the user types is the user's to widen.
            for (int r = 0; r < std::min(g->rowCount(), 200); ++r)
                for (int col = 0; col < g->columnCount(); ++col) {
                    const QTableWidgetItem* item = g->item(r, col);
                    if (g->isColumnHidden(col) || !item || (item->flags() & Qt::ItemIsEditable) || item->text().isEmpty()) continue;
                    const QModelIndex i = g->model()->index(r, col);
                    QStyleOptionViewItem o;
                    o.initFrom(g);
                    o.font = g->font();
                    o.fontMetrics = g->fontMetrics();
                    o.features |= QStyleOptionViewItem::HasDisplay;
                    const int needs = g->itemDelegateForIndex(i)->sizeHint(o, i).width();
                    check(w, item->text(), needs, g->columnWidth(col), "cell");
                }
        } else if (auto* v = qobject_cast<QTreeView*>(w); v && v->model() && !qobject_cast<QTreeWidget*>(w)) {
            // A list's cells: a column narrower than a text elides it. Long lists: their first
            // rows stand for the rest.
            QAbstractItemModel* m = v->model();
            for (int r = 0; r < std::min(m->rowCount(), 200); ++r)
                for (int col = 0; col < m->columnCount(); ++col) {
                    if (v->isColumnHidden(col) || v->header()->sectionSize(col) <= 0) continue;
                    const QModelIndex i = m->index(r, col);
                    check(w, i.data().toString(), v->sizeHintForIndex(i).width(), v->header()->sectionSize(col), "list cell");
                }
        } else if (auto* v = qobject_cast<QTreeWidget*>(w); v && v->model()) {
            // A tree's opened items: one whose room is narrower than its text is elided.
            QAbstractItemModel* m = v->model();
            std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
                for (int r = 0; r < m->rowCount(parent); ++r) {
                    for (int col = 0; col < m->columnCount(parent); ++col) {
                        if (v->isColumnHidden(col)) continue;
                        const QModelIndex i = m->index(r, col, parent);
                        const QString text = i.data().toString();
                        if (text.isEmpty()) continue;
                        QStyleOptionViewItem o;
                        o.initFrom(v);
                        o.font = i.data(Qt::FontRole).isValid() ? i.data(Qt::FontRole).value<QFont>() : v->font();
                        o.fontMetrics = QFontMetrics(o.font);
                        o.decorationSize = v->iconSize().isValid() ? v->iconSize() : QSize(16, 16);
                        const int needs = v->itemDelegateForIndex(i)->sizeHint(o, i).width();
                        const QRect at = v->visualRect(i);
                        if (!at.isValid()) continue;
                        check(w, text, needs, at.width(), "item");
                    }
                    const QModelIndex first = m->index(r, 0, parent);
                    if (v->isExpanded(first)) walk(first);
                }
            };
            // Long lists: their first rows stand for the rest.
            if (m->rowCount() <= 200) walk({});
        }
    }
    return cut;
}

// The captions of a layout's rows that stand below the top of a field much taller than
// themselves (a print text, a picture): the user reads them as naming the field below.
inline QStringList LowCaptions(QWidget* root) {
    QStringList low;
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* w : all) {
        auto* grid = w->isVisible() ? qobject_cast<QGridLayout*>(w->layout()) : nullptr;
        if (!grid) continue;
        for (int i = 0; i < grid->count(); ++i) {
            auto* label = qobject_cast<QLabel*>(grid->itemAt(i)->widget());
            if (!label || !label->isVisible() || label->text().trimmed().isEmpty()) continue;
            int row, col, rowSpan, colSpan;
            grid->getItemPosition(i, &row, &col, &rowSpan, &colSpan);
            for (int j = 0; j < grid->count(); ++j) {
                QWidget* field = grid->itemAt(j)->widget();
                int r, c, rs, cs;
                grid->getItemPosition(j, &r, &c, &rs, &cs);
                if (j == i || !field || !field->isVisible() || r != row || rs != 1 || qobject_cast<QLabel*>(field)) continue;
                const int line = label->sizeHint().height();
                if (field->height() > 2 * line && label->y() > field->y() + line)
                    low << QStringLiteral("caption \"%1\" of %2 stands %3 px below the top of %4").arg(Drawn(label->text()), Name(label)).arg(label->y() - field->y()).arg(Name(field));
            }
        }
    }
    return low;
}

// The headings of list columns whose values stand at the column's other side (numbers on the
// right below a heading on the left): in a wide column the user cannot tell what they are.
inline QStringList StrayHeadings(QWidget* root) {
    QStringList stray;
    for (QTreeView* v : root->findChildren<QTreeView*>()) {
        QAbstractItemModel* m = v->model();
        if (!v->isVisible() || !m || m->rowCount() == 0) continue;
        for (int col = 0; col < m->columnCount(); ++col) {
            if (v->isColumnHidden(col)) continue;
            const Qt::Alignment values = Qt::Alignment(m->index(0, col).data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
            const QVariant h = m->headerData(col, Qt::Horizontal, Qt::TextAlignmentRole);
            const Qt::Alignment heading = (h.isValid() ? Qt::Alignment(h.toInt()) : v->header()->defaultAlignment()) & Qt::AlignHorizontal_Mask;
            if ((values & Qt::AlignRight) && !(heading & Qt::AlignRight))
                stray << QStringLiteral("heading \"%1\" of %2 stands left of its numbers").arg(m->headerData(col, Qt::Horizontal).toString(), Name(v));
        }
    }
    return stray;
}

}  // namespace shown
