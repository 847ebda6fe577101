#include "host/qt/QtPeers.h"
#include "host/qt/DesktopCommands.h"
#include "platform/framework/CommandManager.h"
#include "platform/framework/Guard.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/MultilanguageRTF.h"
#include "platform/widgets/Resource.h"
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QImageReader>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSplitter>
#include <QStatusBar>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QProxyStyle>
#include <map>
#include <QTableWidget>
#include <QTimer>
#include <utility>
#include <QToolBar>
#include <QToolButton>
#include <QAbstractTableModel>
#include <QItemSelectionModel>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <sstream>

#if __has_include("platform/widgets/Grid.h")
#include "platform/widgets/Grid.h"
#define PEXUM_HAVE_GRID 1
#endif
#if __has_include("platform/widgets/SplitBar.h")
#include "platform/widgets/SplitBar.h"
#define PEXUM_HAVE_SPLITBAR 1
#endif
#if __has_include("platform/widgets/PicturePicker.h")
#include "platform/widgets/PicturePicker.h"
#define PEXUM_HAVE_PICTUREPICKER 1
#endif

namespace {

// The key of the picture a tree item shows, kept on the Qt item.
constexpr int kShownPictureRole = Qt::UserRole + 1;

// Set on a splitter the user dragged.
constexpr const char* kDraggedProperty = "pexumDragged";

bool IsContainer(const T_Widget& w) {
    return dynamic_cast<const T_WidgetContainer*>(&w) && !dynamic_cast<const T_TabContainer*>(&w);
}

}  // namespace

// A label, tick box or button is at least as wide as its panel says, and never narrower than its
// caption: a least width set by hand would take the place of the one Qt has from the text.
void KeepCaptionWhole(QWidget* w) {
    const QVariant panel = w->property("pexumPanelWidth");
    if (!panel.isValid()) return;
    const int want = std::max(panel.toInt(), w->minimumSizeHint().width());
    if (w->minimumWidth() != want) w->setMinimumWidth(want);
}

// Widths are given in characters and heights in lines; the least sizes they make stay within
// what a small screen has room for.
void ApplyPanelSize(T_Widget& model, QWidget* w) {
    const int maxWidth = 480, maxHeight = 360;
    QFontMetrics fm = w->fontMetrics();
    bool field = dynamic_cast<T_Edit*>(&model) || dynamic_cast<T_ComboBox*>(&model);
    auto* edit = dynamic_cast<T_Edit*>(&model);
    const bool caption = dynamic_cast<T_Label*>(&model) || dynamic_cast<T_CheckBox*>(&model) || dynamic_cast<T_PushButton*>(&model);
    if (model.width > 0) {
        int px = std::min(fm.averageCharWidth() * model.width + 16, maxWidth);
        if (field) w->setFixedWidth(px);
        else if (caption) {
            w->setProperty("pexumPanelWidth", px);
            KeepCaptionWhole(w);
        } else w->setMinimumWidth(px);
    } else {
        w->setMinimumWidth(0);
        w->setProperty("pexumPanelWidth", QVariant());
        if (field) w->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    bool tall = (edit && edit->IsMultiLine()) || !(field || dynamic_cast<T_Label*>(&model) || dynamic_cast<T_CheckBox*>(&model) ||
                                                   dynamic_cast<T_PushButton*>(&model));
    if (tall && model.height > 0) {
        // Lists and grids have a header line above their rows.
        bool header = dynamic_cast<T_ListView*>(&model) != nullptr;
#ifdef PEXUM_HAVE_GRID
        header = header || dynamic_cast<T_GridWidget*>(&model) != nullptr;
#endif
        int lines = model.height + (header ? 1 : 0);
        w->setMinimumHeight(std::min(fm.lineSpacing() * lines + 12, maxHeight));
    }
}

namespace {

// A disabled field cannot be entered nor scrolled: one too narrow for its text widens to show
// it whole, as far as a panel's field may; enabled again, it has its panel's width.
void ShowWholeWhenDisabled(const T_Widget& model, QLineEdit* line) {
    if (model.width <= 0) return;
    const QFontMetrics fm = line->fontMetrics();
    const int panel = std::min(fm.averageCharWidth() * model.width + 16, 480);
    int want = panel;
    if (!line->isEnabled() && !line->text().isEmpty()) {
        QStyleOptionFrame o;
        o.initFrom(line);
        o.rect = QRect(0, 0, panel, line->sizeHint().height());
        const int frame = panel - line->style()->subElementRect(QStyle::SE_LineEditContents, &o, line).width();
        // Qt keeps two pixels on either side of the text inside the contents.
        want = std::max(panel, std::min(fm.horizontalAdvance(line->text()) + frame + 6, 480));
    }
    if (line->minimumWidth() != want || line->maximumWidth() != want) line->setFixedWidth(want);
}

// A field that takes no input looks it: the window's colour behind its text, as Qt shows
// disabled fields, while its text stays readable and can be copied.
void ShowReadOnly(QWidget* w, bool readOnly) {
    if (!w || w->property("pexumReadOnly").toBool() == readOnly) return;
    w->setProperty("pexumReadOnly", readOnly);
    if (readOnly) {
        QPalette p = w->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Window));
        w->setPalette(p);
    } else {
        w->setPalette(QPalette());
    }
}

// ---- simple widgets

class T_LabelPeer : public T_QtPeer {
public:
    T_LabelPeer(T_QtRenderer& r, T_Label* m, QWidget* parent) : T_QtPeer(r, m) {
        m_label = new QLabel(parent);
        m_label->setTextFormat(Qt::PlainText);
        SetWidget(m_label);
    }
    void Sync() override {
        T_QtPeer::Sync();
        if (!m_label || !m_model) return;
        m_label->setText(ToQt(m_model->GetText()));
        KeepCaptionWhole(m_label);
    }
private:
    QPointer<QLabel> m_label;
};

// A push button with a menu of its own is a drop-down: it shows the style's menu arrow.
class T_DropDownButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    bool dropDown = false;
    QSize sizeHint() const override {
        QSize s = QPushButton::sizeHint();
        if (dropDown) s.rwidth() += style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, this);
        return s;
    }
protected:
    void paintEvent(QPaintEvent* e) override {
        if (!dropDown) {
            QPushButton::paintEvent(e);
            return;
        }
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.features |= QStyleOptionButton::HasMenu;
        p.drawControl(QStyle::CE_PushButton, option);
    }
};

class T_ButtonPeer : public T_QtPeer {
public:
    T_ButtonPeer(T_QtRenderer& r, T_PushButton* m, QWidget* parent) : T_QtPeer(r, m) {
        m_button = new T_DropDownButton(parent);
        // Never narrower than its text: a page short of room scrolls instead.
        m_button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        // Enter in a field confirms the dialog, it does not press some button of the panel.
        m_button->setAutoDefault(false);
        SetWidget(m_button);
        connect(m_button, &QPushButton::clicked, this, [this] {
            T_PushButton* b = static_cast<T_PushButton*>(m_model);
            // A drop-down opens its menu below itself: the user picks what the button does.
            if (b->GetContextMenu() && !b->GetContextMenu()->items.empty()) {
                const QPoint unten = m_button->mapToGlobal(QPoint(0, m_button->height()));
                const T_ContextMenuNotifyInfo at(unten.x(), unten.y());
                Gesture([b, at] { b->OpenContextMenu(at); });
                return;
            }
            Gesture([b] { b->Click(); });
        });
    }
    void Sync() override {
        T_QtPeer::Sync();
        if (!m_button || !m_model) return;
        m_button->setText(ToQt(static_cast<T_PushButton*>(m_model)->GetShownText()));
        const bool dropDown = m_model->GetContextMenu() && !m_model->GetContextMenu()->items.empty();
        if (m_button->dropDown != dropDown) {
            m_button->dropDown = dropDown;
            m_button->updateGeometry();
            m_button->update();
        }
        KeepCaptionWhole(m_button);
        m_button->setToolTip(QString(m_button->text()).remove('&'));
        const T_LStringW& picture = static_cast<T_PushButton*>(m_model)->GetPictureKey();
        if (picture != m_picture) {
            m_picture = picture;
            m_button->setIcon(picture.empty() ? QIcon() : m_r.Icon(picture));
        }
        RefreshCommand();
    }
    // A button bound to a command is off while its command is: a click would do nothing.
    void RefreshCommand() override {
        if (!m_button || !m_model) return;
        bool on = m_model->IsEnabled() && m_model->AcceptsInput();
        if (on && m_model->GetCommandId() != 0) {
            ICommandTarget* t = ICommandTarget::Active();
            on = t && t->IsCommandEnabledAt(m_model, m_model->GetCommandId());
        }
        if (m_button->isEnabled() != on) m_button->setEnabled(on);
    }
private:
    QPointer<T_DropDownButton> m_button;
    T_LStringW m_picture;
};

// A multi-line field is as tall as its panel says; it grows only where its row takes the room.
class T_MultiLineEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    QSize sizeHint() const override {
        QSize s = QPlainTextEdit::sizeHint();
        return minimumHeight() > 0 ? QSize(s.width(), minimumHeight()) : s;
    }
};

// A read-only line keeps the focus (its text can be copied; typing is told how to get the
// access) but is drawn without the frame the style gives a field being edited.
class T_LineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
protected:
    void initStyleOption(QStyleOptionFrame* option) const override {
        QLineEdit::initStyleOption(option);
        if (isReadOnly()) option->state &= ~QStyle::State_HasFocus;
    }
};

class T_EditPeer : public T_QtPeer {
public:
    T_EditPeer(T_QtRenderer& r, T_Edit* m, QWidget* parent) : T_QtPeer(r, m) {
        if (m->IsMultiLine()) {
            m_multi = new T_MultiLineEdit(parent);
            m_multi->setTabChangesFocus(true);
            SetWidget(m_multi);
            connect(m_multi, &QPlainTextEdit::textChanged, this, [this] { Typing(); });
        } else {
            m_line = new T_LineEdit(parent);
            SetWidget(m_line);
            connect(m_line, &QLineEdit::editingFinished, this, [this] { Commit(); });
            connect(m_line, &QLineEdit::textEdited, this, [this] { Typing(); });
        }
    }
    // The headless field knows what is being typed, so a command (save by its key) takes it
    // without the field being left; the commands are offered anew once the field has an edit.
    void Typing() {
        T_Edit* e = Edit();
        if (Quiet() || !e || !e->AcceptsInput()) return;
        bool before = e->HasPendingInput();
        e->SetPendingText(FromQt(QtText()));
        m_typed = e->HasPendingInput();
        if (before != e->HasPendingInput() && m_r.afterGesture) ALU_Guard::RunShowing(m_r.afterGesture);
    }
    void Sync() override {
        T_QtPeer::Sync();
        T_Edit* e = Edit();
        if (!e || !m_widget) return;
        bool readOnly = !e->AcceptsInput();
        // Before the text, and only when it changes: Qt sets the text anew with a maximum length,
        // which puts the cursor at its end (a long text would show its end).
        if (m_line) {
            m_line->setReadOnly(readOnly);
            const int maxLength = e->GetMaxLength() > 0 ? e->GetMaxLength() : 32767;
            if (m_line->maxLength() != maxLength) m_line->setMaxLength(maxLength);
            m_line->setEchoMode(e->IsPassword() ? QLineEdit::Password : QLineEdit::Normal);
        } else if (m_multi) {
            m_multi->setReadOnly(readOnly);
        }
        // Typing the headless field no longer holds (the program set its text, even the same
        // one) is replaced by the field's text.
        if (m_first || e->GetText() != m_lastText || (m_typed && !e->HasPendingInput())) {
            m_lastText = e->GetText();
            SetQtText(ToQt(m_lastText));
        }
        m_typed = e->HasPendingInput();
        m_first = false;
        ShowReadOnly(m_widget, readOnly);
        if (m_line) ShowWholeWhenDisabled(*e, m_line);
    }
    // What the user typed goes to the headless field; a refused text is replaced by the
    // field's own again.
    void Commit() {
        T_Edit* e = Edit();
        if (Quiet() || !e) return;
        T_LStringW typed = FromQt(QtText());
        if (typed == e->GetText()) return;
        bool accepted = false;
        // Taken by a command while it was typed and refused: the box telling it takes the focus
        // from here. Told once; the field's own text comes back.
        QWidget* box = QApplication::activeModalWidget();
        const bool told = !e->HasPendingInput() && box && box != m_widget->window();
        if (!told) Gesture([&] { accepted = e->Type(typed); });
        // The dialog's confirmation that finished the typing (Enter, OK) stops at the refusal:
        // the user reads the field's own text again before confirming.
        // Only that gesture: a refusal told when the user left the field for another stops nothing.
        if (!told && !accepted && m_widget) {
            m_widget->setProperty(kRefusedProperty, true);
            QTimer::singleShot(0, m_widget, [w = QPointer<QWidget>(m_widget)] {
                if (w) w->setProperty(kRefusedProperty, false);
            });
        }
        if (!accepted && m_model) {
            m_lastText = Edit()->GetText();
            SetQtText(ToQt(m_lastText));
        }
    }
protected:
    bool eventFilter(QObject* o, QEvent* ev) override {
        if (o == m_widget && ev->type() == QEvent::FocusOut && m_multi) Commit();
        // Enter in a field whose panel has a default button (a search) presses that button;
        // the dialog around it is not confirmed.
        if (o == m_widget && m_line && ev->type() == QEvent::KeyPress && !Quiet()) {
            auto* k = static_cast<QKeyEvent*>(ev);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
                if (T_PushButton* b = DefaultButton()) {
                    Commit();
                    if (m_model && b->IsEnabled() && b->AcceptsInput()) Gesture([b] { b->Click(); });
                    return true;
                }
        }
        // Typing into a field that takes nothing: the user is told how to get the access.
        if (o == m_widget && ev->type() == QEvent::KeyPress && Edit() && !Edit()->AcceptsInput() && m_r.readOnlyTyped) {
            auto* k = static_cast<QKeyEvent*>(ev);
            bool typing = !k->text().isEmpty() && k->text().at(0).isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
            if (typing || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete) m_r.readOnlyTyped();
        }
        return T_QtPeer::eventFilter(o, ev);
    }
private:
    T_Edit* Edit() const { return static_cast<T_Edit*>(m_model); }
    T_PushButton* DefaultButton() const {
        if (!m_model) return nullptr;
        T_Widget* panel = m_model->GetParent();
        if (!panel) return nullptr;
        for (const auto& c : panel->GetChildren())
            if (auto* b = dynamic_cast<T_PushButton*>(c.get()); b && b->IsDefault() && b->IsVisible()) return b;
        return nullptr;
    }
    QString QtText() const { return m_line ? m_line->text() : m_multi ? m_multi->toPlainText() : QString(); }
    void SetQtText(const QString& t) {
        if (m_line && m_line->text() != t) {
            m_line->setText(t);
            // A long text shows its beginning, as it is read.
            m_line->setCursorPosition(0);
        }
        if (m_multi && m_multi->toPlainText() != t) m_multi->setPlainText(t);
    }
    QPointer<QLineEdit> m_line;
    QPointer<QPlainTextEdit> m_multi;
    T_LStringW m_lastText;
    bool m_first = true;
    bool m_typed = false;  // the headless field held this peer's typing at the last look
};

// A print text in several languages: the language switch above, the shown language's text
// below. Typing goes to the headless widget as on a multi-line field; leaving the text or
// switching the language takes it.
class T_RichTextPeer : public T_QtPeer {
public:
    T_RichTextPeer(T_QtRenderer& r, T_MultilanguageRTF* m, QWidget* parent) : T_QtPeer(r, m) {
        auto* box = new QWidget(parent);
        auto* lay = new QVBoxLayout(box);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->setSpacing(2);
        m_languages = new QComboBox(box);
        m_languages->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        m_languages->setAccessibleName(ToQt(TGetResource().GetText(L"TST_DRUCKTEXT_SPRACHE")));
        m_languages->setToolTip(m_languages->accessibleName());
        m_text = new T_MultiLineEdit(box);
        m_text->setTabChangesFocus(true);
        lay->addWidget(m_languages, 0, Qt::AlignLeft);
        lay->addWidget(m_text, 1);
        SetWidget(box);
        m_text->installEventFilter(this);
        connect(m_languages, qOverload<int>(&QComboBox::activated), this, [this](int index) {
            auto* w = Rich();
            if (Quiet() || !w || index < 0 || index >= static_cast<int>(m_codes.size())) return;
            const T_LStringW code = m_codes[static_cast<size_t>(index)];
            Commit();
            Gesture([w, code] { w->ChooseLanguage(code); });
        });
        connect(m_text, &QPlainTextEdit::textChanged, this, [this] {
            auto* w = Rich();
            if (Quiet() || !w || !w->AcceptsInput()) return;
            const bool before = w->HasPendingInput();
            w->SetPendingText(FromQt(m_text->toPlainText()));
            if (before != w->HasPendingInput() && m_r.afterGesture) ALU_Guard::RunShowing(m_r.afterGesture);
        });
    }
    void Sync() override {
        T_QtPeer::Sync();
        auto* w = Rich();
        if (!w || !m_widget) return;
        const T_String_Array codes = w->GetLanguages();
        if (codes != m_codes) {
            m_codes = codes;
            m_languages->clear();
            for (const T_LStringW& c : codes) m_languages->addItem(ToQt(w->GetLanguageName(c)));
        }
        const auto at = std::find(m_codes.begin(), m_codes.end(), w->GetLanguage());
        m_languages->setCurrentIndex(at == m_codes.end() ? -1 : static_cast<int>(at - m_codes.begin()));
        m_languages->setEnabled(w->IsEnabled());
        const bool readOnly = !w->AcceptsInput();
        m_text->setReadOnly(readOnly);
        ShowReadOnly(m_text, readOnly);
        if (!w->HasPendingInput() && m_text->toPlainText() != ToQt(w->GetText())) m_text->setPlainText(ToQt(w->GetText()));
    }
    // What the user typed goes to the headless widget; a refused text gives way to its own.
    void Commit() {
        auto* w = Rich();
        if (Quiet() || !w) return;
        const T_LStringW typed = FromQt(m_text->toPlainText());
        if (typed == w->GetText()) return;
        bool accepted = false;
        Gesture([&] { accepted = w->Type(typed); });
        if (!accepted && Rich()) m_text->setPlainText(ToQt(Rich()->GetText()));
    }
protected:
    bool eventFilter(QObject* o, QEvent* ev) override {
        if (o == m_text && !Quiet()) {
            if (ev->type() == QEvent::FocusIn && !m_model->HasFocus()) {
                T_Widget* w = m_model;
                Gesture([w] { w->SetFocus(); });
            }
            if (ev->type() == QEvent::FocusOut) Commit();
            // Typing into a text that takes nothing: the user is told how to get the access.
            if (ev->type() == QEvent::KeyPress && m_model && !m_model->AcceptsInput() && m_r.readOnlyTyped) {
                auto* k = static_cast<QKeyEvent*>(ev);
                const bool typing = !k->text().isEmpty() && k->text().at(0).isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
                if (typing || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete) m_r.readOnlyTyped();
            }
        }
        return T_QtPeer::eventFilter(o, ev);
    }
private:
    T_MultilanguageRTF* Rich() const { return static_cast<T_MultilanguageRTF*>(m_model); }
    QPointer<QComboBox> m_languages;
    QPointer<QPlainTextEdit> m_text;
    T_String_Array m_codes;
};

class T_CheckPeer : public T_QtPeer {
public:
    T_CheckPeer(T_QtRenderer& r, T_CheckBox* m, QWidget* parent) : T_QtPeer(r, m) {
        m_check = new QCheckBox(parent);
        SetWidget(m_check);
        connect(m_check, &QCheckBox::clicked, this, [this](bool checked) {
            T_CheckBox* c = static_cast<T_CheckBox*>(m_model);
            Gesture([c, checked] { c->Check(checked); });
        });
    }
    void Sync() override {
        T_QtPeer::Sync();
        auto* c = static_cast<T_CheckBox*>(m_model);
        if (!m_check || !c) return;
        m_check->setText(ToQt(c->GetText()));
        KeepCaptionWhole(m_check);
        m_check->setChecked(c->IsChecked());
        m_check->setEnabled(c->IsEnabled() && c->AcceptsInput());
    }
private:
    QPointer<QCheckBox> m_check;
};

class T_ComboPeer : public T_QtPeer {
public:
    T_ComboPeer(T_QtRenderer& r, T_ComboBox* m, QWidget* parent) : T_QtPeer(r, m) {
        m_combo = new QComboBox(parent);
        m_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        m_combo->setMinimumContentsLength(12);
        // A box without a row (a stored value it does not offer) says so rather than look empty.
        m_combo->setPlaceholderText(ToQt(TGetResource().GetText(L"TST_KeinEintrag")));
        SetWidget(m_combo);
        connect(m_combo, qOverload<int>(&QComboBox::activated), this, [this](int index) {
            T_ComboBox* c = static_cast<T_ComboBox*>(m_model);
            Gesture([c, index] { c->Choose(index); });
        });
    }
    void Sync() override {
        T_QtPeer::Sync();
        auto* c = static_cast<T_ComboBox*>(m_model);
        if (!m_combo || !c) return;
        // An entry is its text and its picture's key (empty: none).
        std::vector<std::pair<T_LStringW, T_LStringW>> entries;
        for (int i = 0; i < static_cast<int>(c->GetEntries().size()); ++i) entries.emplace_back(c->GetEntries()[i].text, c->GetEntryPictureKey(i));
        const T_PictureList* pictures = c->GetPictureList();
        const QSize iconSize = pictures ? QSize(pictures->GetWidth(), pictures->GetHeight()) : QSize();
        const bool sized = m_sizeWidth != m_fittedWidth;
        if (entries != m_entries || iconSize != m_iconSize || sized) {
            if (entries != m_entries || iconSize != m_iconSize) {
                m_entries = entries;
                m_iconSize = iconSize;
                if (pictures) m_combo->setIconSize(iconSize);
                m_combo->clear();
                for (const auto& [text, key] : entries) {
                    if (!pictures) {
                        m_combo->addItem(ToQt(text));
                        continue;
                    }
                    // An entry without a picture keeps the room, so the texts stand in line.
                    QIcon icon = key.empty() ? QIcon() : m_r.Icon(key);
                    if (icon.isNull()) icon = Blank(iconSize);
                    m_combo->addItem(icon, ToQt(text));
                }
            }
            if (!sized) ApplyPanelSize(*c, m_combo);
            m_fittedWidth = m_sizeWidth;
            FitEntries();
        }
        m_combo->setCurrentIndex(c->GetCurrent());
        m_combo->setEnabled(c->IsEnabled() && c->AcceptsInput());
    }
private:
    // Never narrower than its widest entry (up to what a dialog has room for): the width the
    // panel gives in characters is too short for longer words of another language.
    void FitEntries() {
        const QFontMetrics fm = m_combo->fontMetrics();
        int widest = 0;
        for (int i = 0; i < m_combo->count(); ++i) widest = std::max(widest, fm.horizontalAdvance(m_combo->itemText(i)));
        // The pictures stand before the texts.
        if (!m_iconSize.isEmpty()) widest += m_iconSize.width() + 4;
        QStyleOptionComboBox o;
        o.initFrom(m_combo);
        const int needs = std::min(m_combo->style()->sizeFromContents(QStyle::CT_ComboBox, &o, QSize(widest, fm.height()), m_combo).width(), 640);
        if (m_combo->minimumWidth() < needs) m_combo->setMinimumWidth(needs);
        if (m_combo->maximumWidth() < needs) m_combo->setMaximumWidth(needs);
    }
    QIcon Blank(const QSize& size) {
        if (m_blank.size() != size) {
            m_blank = QPixmap(size);
            m_blank.fill(Qt::transparent);
        }
        return QIcon(m_blank);
    }
    QPointer<QComboBox> m_combo;
    std::vector<std::pair<T_LStringW, T_LStringW>> m_entries;
    QSize m_iconSize;
    QPixmap m_blank;
    int m_fittedWidth = -1;
};

// Draws its picture into the room it has: 1 stretched to fill it; otherwise at its own size,
// made smaller to fit where the room is short (never larger: a small bitmap would blur).
class T_QtPictureWidget : public QFrame {
public:
    using QFrame::QFrame;
    void SetPicture(const QString& file, int mode, int background = -1) {
        if (file != m_file) {
            m_file = file;
            m_pixmap = file.isEmpty() ? QPixmap() : QPixmap(file);
            // The file drawn, for whoever reads the screen (none when it does not load).
            setProperty("pexumPicture", m_pixmap.isNull() ? QString() : file);
        }
        m_mode = mode;
        m_background = background;
        update();
    }
    QSize sizeHint() const override { return m_pixmap.isNull() ? QSize(64, 64) : m_pixmap.size().boundedTo(QSize(400, 300)); }
protected:
    void paintEvent(QPaintEvent* e) override {
        QFrame::paintEvent(e);
        if (m_background >= 0) QPainter(this).fillRect(contentsRect(), QColor::fromRgb(static_cast<QRgb>(m_background)));
        if (m_pixmap.isNull()) return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QSize room = contentsRect().size();
        QSize s = m_pixmap.size();
        if (m_mode == 1) s = room;
        else if (s.width() > room.width() || s.height() > room.height()) s = s.scaled(room, Qt::KeepAspectRatio);
        QRect target(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
        p.drawPixmap(target, m_pixmap);
    }
private:
    QString m_file;
    QPixmap m_pixmap;
    int m_mode = 0;
    int m_background = -1;
};

class T_PicturePeer : public T_QtPeer {
public:
    T_PicturePeer(T_QtRenderer& r, T_PictureViewer* m, QWidget* parent) : T_QtPeer(r, m) {
        m_picture = new T_QtPictureWidget(parent);
        m_picture->setMinimumSize(32, 32);
        SetWidget(m_picture);
    }
    void Sync() override {
        T_QtPeer::Sync();
        auto* v = static_cast<T_PictureViewer*>(m_model);
        if (m_picture && v) m_picture->SetPicture(m_r.PictureFile(v->GetPicture()), v->GetDrawOptions().stretchMode, v->GetDrawOptions().backgroundColor);
    }
private:
    QPointer<T_QtPictureWidget> m_picture;
};

// ---- list view

// The rows of a headless list as the view asks for them: only the rows drawn are converted, so
// a list of 100,000 rows opens at once and scrolls smoothly. The counts are those of the last
// sync; a row the list lost since then reads empty until the next one. The view goes later than
// the list (it may be the one whose signal runs): the peer detaches the model when it goes.
class T_QtListModel : public QAbstractTableModel {
public:
    T_QtListModel(T_ListView* list, QObject* parent) : QAbstractTableModel(parent), m_list(list) {}
    void Detach() {
        m_list = nullptr;
        onCheck = nullptr;
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_cols; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!m_list || !index.isValid() || index.row() >= m_list->GetRowCount()) return {};
        const T_ListItem& r = m_list->GetRow(index.row());
        const auto& cols = m_list->GetColumns();
        switch (role) {
        case Qt::DisplayRole: return ToQt(r.GetColumnText(index.column()));
        // A column too narrow for its text still gives it whole.
        case Qt::ToolTipRole: return r.GetColumnText(index.column()).empty() ? QVariant() : QVariant(ToQt(r.GetColumnText(index.column())));
        case Qt::CheckStateRole:
            if (index.column() == 0 && r.checkable) return r.checked ? Qt::Checked : Qt::Unchecked;
            return {};
        // The row's picture before the first column's text.
        case Qt::DecorationRole: {
            const T_PictureList* pictures = m_list->GetPictureList();
            if (index.column() != 0 || !pictures || !icon) return {};
            const QIcon i = icon(pictures->KeyAt(r.picture));
            if (!i.isNull()) return i;
            // A row without one keeps the room, so the first column's texts stand in line.
            const QSize size(pictures->GetWidth(), pictures->GetHeight());
            if (m_blank.size() != size) {
                m_blank = QPixmap(size);
                m_blank.fill(Qt::transparent);
            }
            return QIcon(m_blank);
        }
        case Qt::BackgroundRole: {
            // Asked while Qt paints: nothing a listener throws may reach it.
            uint32_t rgb = 0;
            T_Error err;
            ALU_Guard::Catch([&] { rgb = m_list->GetRowBackground(index.row()); }, err);
            if (rgb) return QBrush(QColor::fromRgb(rgb));
            return {};
        }
        case Qt::TextAlignmentRole:
            if (index.column() < static_cast<int>(cols.size()) && cols[index.column()].numeric)
                return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
            return {};
        default: return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (!m_list) return {};
        const auto& cols = m_list->GetColumns();
        if (orientation != Qt::Horizontal || section >= static_cast<int>(cols.size())) return {};
        // A number column's heading stands above its numbers, also where the column is wide.
        if (role == Qt::TextAlignmentRole)
            return cols[section].numeric ? QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
        return ToQt(cols[section].caption);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        if (m_list && index.isValid() && index.column() == 0 && index.row() < m_list->GetRowCount() && m_list->GetRow(index.row()).checkable)
            f |= Qt::ItemIsUserCheckable;
        return f;
    }
    // A click on a check box: the list decides (a gesture), the next sync shows what it did.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role != Qt::CheckStateRole || !index.isValid() || index.column() != 0 || !onCheck) return false;
        onCheck(index.row(), value.toInt() == Qt::Checked);
        return false;
    }
    // Takes the list as it is now: a changed count resets the view, changed rows are drawn anew.
    void Take() {
        if (!m_list) return;
        int rows = m_list->GetRowCount();
        int cols = std::max<int>(1, static_cast<int>(m_list->GetColumns().size()));
        if (rows != m_rows || cols != m_cols) {
            beginResetModel();
            m_rows = rows;
            m_cols = cols;
            endResetModel();
        } else if (rows > 0) {
            emit dataChanged(index(0, 0), index(rows - 1, cols - 1));
        }
    }
    void TakeCaptions() { emit headerDataChanged(Qt::Horizontal, 0, m_cols - 1); }
    std::function<void(int row, bool checked)> onCheck;
    // The picture of a key (the renderer's, kept per key).
    std::function<QIcon(const T_LStringW&)> icon;

private:
    T_ListView* m_list;
    int m_rows = 0, m_cols = 1;
    mutable QPixmap m_blank;
};

// A list or grid asks for the width its columns take (up to what a screen of 1280 leaves a
// dialog), so a dialog opens showing them all.
template <class View>
class T_FittingView : public View {
public:
    using View::View;
    int wantedWidth = 0;
    // Rows taller than a line (a grid's pictures): the height of the first few of them.
    int wantedHeight = 0;
    // The width a column's cells take.
    int CellsWidth(int column) const { return this->sizeHintForColumn(column); }
    QSize sizeHint() const override {
        QSize s = View::sizeHint();
        const int frame = 2 * this->frameWidth() + this->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
        if (wantedWidth > 0) s.setWidth(std::max(s.width(), std::min(wantedWidth + frame, 1100)));
        if (wantedHeight > 0) s.setHeight(std::max(s.height(), std::min(wantedHeight + frame, 560)));
        return s;
    }
};

// The view of a list whose double click acts on its selection: the first click of a double click
// on a row of a selection of several keeps the selection, so the double click finds it whole. A
// click that no second one follows chooses its row alone once the double-click time is over, or
// at once when the user goes on first (a key, a press elsewhere), so what comes next acts on that
// row only, as after any click.
class T_QtListTree : public T_FittingView<QTreeView> {
public:
    explicit T_QtListTree(QWidget* parent) : T_FittingView<QTreeView>(parent), m_goingOn(new GoingOn(this)) {
        m_takeDown.setSingleShot(true);
        connect(&m_takeDown, &QTimer::timeout, this, [this] { TakeDown(); });
    }
    // Whether the list keeps its selection on a double click of that row.
    std::function<bool(int row)> keepsSelection;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        const QModelIndex at = indexAt(e->position().toPoint());
        // The second press of a double click on the row keeps what the first one kept.
        if (m_pending.isValid() && (e->button() != Qt::LeftButton || at.row() != m_pending.row())) TakeDown();
        m_doubleClicked = false;
        m_keep = e->button() == Qt::LeftButton && e->modifiers() == Qt::NoModifier && at.isValid() && keepsSelection &&
                 selectionModel()->isSelected(at) && keepsSelection(at.row());
        m_pressed = at;
        m_atPress = SelectedRows();
        T_FittingView<QTreeView>::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const QModelIndex at = indexAt(e->position().toPoint());
        T_FittingView<QTreeView>::mouseReleaseEvent(e);
        // A press dragged over other rows chose them: that is no click on the row.
        if (std::exchange(m_keep, false) && !std::exchange(m_doubleClicked, false) && at.isValid() && at == m_pressed &&
            SelectedRows() == m_atPress) {
            m_pending = at;
            m_kept = SelectedRows();
            qApp->installEventFilter(m_goingOn);
            m_takeDown.start(QApplication::doubleClickInterval());
        }
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        // The double click acts on the selection kept.
        if (m_pending.isValid() && indexAt(e->position().toPoint()).row() == m_pending.row()) {
            Forget();
            m_keep = true;
            m_doubleClicked = true;
        }
        T_FittingView<QTreeView>::mouseDoubleClickEvent(e);
    }
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* e) const override {
        if (m_keep && e && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease)) return QItemSelectionModel::NoUpdate;
        return T_FittingView<QTreeView>::selectionCommand(index, e);
    }

private:
    // Input of the user anywhere but on this list's rows while a click waits for its second one.
    class GoingOn : public QObject {
    public:
        explicit GoingOn(T_QtListTree* tree) : QObject(tree), m_tree(tree) {}
        bool eventFilter(QObject* o, QEvent* e) override {
            switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                if (o == m_tree->viewport()) break;
                [[fallthrough]];
            case QEvent::KeyPress:
            case QEvent::ShortcutOverride:
                m_tree->TakeDown();
                break;
            default: break;
            }
            return false;
        }

    private:
        T_QtListTree* m_tree;
    };
    std::vector<int> SelectedRows() const {
        std::vector<int> rows;
        for (const QModelIndex& i : selectionModel()->selectedRows()) rows.push_back(i.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    void Forget() {
        m_takeDown.stop();
        qApp->removeEventFilter(m_goingOn);
        m_pending = QPersistentModelIndex();
        m_kept.clear();
    }
    // The click had no second one: its row alone is chosen, unless the rows changed meanwhile.
    void TakeDown() {
        const QPersistentModelIndex row = m_pending;
        const bool same = SelectedRows() == m_kept;
        Forget();
        if (row.isValid() && same) selectionModel()->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    GoingOn* m_goingOn;
    QTimer m_takeDown;
    QPersistentModelIndex m_pending, m_pressed;
    std::vector<int> m_kept, m_atPress;
    bool m_keep = false;
    bool m_doubleClicked = false;
};

class T_ListPeer : public T_QtPeer {
public:
    T_ListPeer(T_QtRenderer& r, T_ListView* m, QWidget* parent) : T_QtPeer(r, m) {
        m_tree = new T_QtListTree(parent);
        m_tree->keepsSelection = [this](int row) {
            T_ListView* lv = List();
            return !Quiet() && row >= 0 && row < lv->GetRowCount() && lv->IsEnabled() && lv->KeepsSelectionOnDoubleClick(row);
        };
        m_data = new T_QtListModel(m, m_tree);
        m_data->icon = [this](const T_LStringW& key) { return m_r.Icon(key); };
        m_tree->setModel(m_data);
        m_tree->setRootIsDecorated(false);
        m_tree->setItemsExpandable(false);
        m_tree->setUniformRowHeights(true);
        m_tree->setAllColumnsShowFocus(true);
        m_tree->setSortingEnabled(false);
        m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
        m_tree->header()->setSectionsClickable(true);
        m_tree->header()->setStretchLastSection(true);
        m_tree->setMinimumHeight(120);
        SetWidget(m_tree);
        m_data->onCheck = [this](int row, bool checked) {
            if (Quiet()) return;
            T_ListView* lv = List();
            if (row < 0 || row >= lv->GetRowCount() || !lv->GetRow(row).checkable || checked == lv->GetRow(row).checked) return;
            Gesture([lv, row, checked] { lv->CheckRow(row, checked); });
        };
        connect(m_tree->header(), &QHeaderView::sectionClicked, this, [this](int col) {
            T_ListView* lv = List();
            Gesture([lv, col] { lv->ClickColumnHeader(col); });
        });
        connect(m_tree->header(), &QHeaderView::sectionResized, this, [this](int col, int, int size) {
            // Not a gesture: the width is kept for the list's layout in the user settings.
            // The last column follows the list's width; that is no choice of the user.
            if (!Quiet() && m_tree->header()->isVisible() && col < m_data->columnCount() - 1) List()->SetColumnWidth(col, size);
        });
        connect(m_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
            if (Quiet()) return;
            std::vector<int> rows = ShownSelection();
            T_ListView* lv = List();
            // A row of the navigation's lists may open its record: the user may stay.
            if (rows == lv->GetSelection()) return;
            const bool unsaved = HasUnsavedEdits();
            m_stayed = !MayLeave();
            if (m_stayed) return;
            QPointer<QObject> alive(this);
            Gesture([lv, rows] { lv->SelectRows(rows); });
            if (!alive) return;
            // The question came on the press of a double click, and the rest of the click went to
            // the question: once the user went on, the row opens as the double click would have
            // opened it, so the editor beside shows the record chosen, not the one left.
            if (unsaved && !HasUnsavedEdits() && rows.size() == 1 && InNavigation() && m_model) {
                m_openedOnPress = rows.front();
                Gesture([lv, row = rows.front()] { lv->DoubleClickRow(row); });
                QTimer::singleShot(QApplication::doubleClickInterval(), this, [this] { m_openedOnPress = -1; });
            }
        });
        connect(m_tree, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
            // The double click whose press opened the row already.
            if (index.row() == std::exchange(m_openedOnPress, -1)) return;
            Open(index.row());
        });
        connect(m_tree, &QTreeView::customContextMenuRequested, this, [this](const QPoint& pos) {
            QModelIndex index = m_tree->indexAt(pos);
            int row = index.isValid() ? index.row() : -1;
            T_ListView* lv = List();
            Gesture([lv, row] { lv->RightClickRow(row); });
        });
    }

    ~T_ListPeer() override {
        if (m_data) {
            m_data->Detach();
            m_data->icon = nullptr;
        }
        if (m_tree) m_tree->keepsSelection = nullptr;
    }

    void Sync() override {
        T_QtPeer::Sync();
        T_ListView* lv = List();
        if (!m_tree || !m_data || !lv) return;
        const auto& cols = lv->GetColumns();
        std::vector<T_LStringW> captions;
        for (const auto& c : cols) captions.push_back(c.caption);
        bool columnsChanged = captions != m_captions || m_first;
        // Rows are compared by the list's revision, not one by one; pictures given later show on
        // the rows there.
        bool rowsChanged = false;
        const T_PictureList* pictures = lv->GetPictureList();
        const bool picturesChanged = pictures != m_pictures || (pictures && pictures->GetCount() != m_pictureCount);
        if (picturesChanged) {
            m_pictures = pictures;
            m_pictureCount = pictures ? pictures->GetCount() : 0;
            if (pictures) m_tree->setIconSize(QSize(pictures->GetWidth(), pictures->GetHeight()));
        }
        if (columnsChanged || picturesChanged || lv->GetRevision() != m_revision || lv->GetRowCount() != m_data->rowCount()) {
            m_revision = lv->GetRevision();
            m_data->Take();
            rowsChanged = true;
        }
        if (columnsChanged) {
            m_captions = captions;
            m_data->TakeCaptions();
            m_tree->setHeaderHidden(cols.empty());
            m_first = false;
        }
        const QFontMetrics fm(m_tree->header()->font());
        // The cells are measured when the rows change, not at every sync.
        if (rowsChanged || m_cellsWidths.size() != cols.size()) m_cellsWidths.assign(cols.size(), -1);
        int wanted = 0;
        for (size_t c = 0; c < cols.size(); ++c) {
            int col = static_cast<int>(c);
            if (m_tree->isColumnHidden(col) != cols[c].hidden) m_tree->setColumnHidden(col, cols[c].hidden);
            if (cols[c].hidden) continue;
            // A column is never narrower than its heading (with room for the sort mark), and one of
            // texts (or a numeric one that fits its texts) not narrower than its widest cell, within
            // what a screen has room for: a name cut short says nothing.
            int width = cols[c].width > 0 ? std::max(cols[c].width, fm.horizontalAdvance(ToQt(cols[c].caption)) + 24) : 0;
            if ((cols[c].fitsTexts || !cols[c].numeric) && width > 0) {
                if (m_cellsWidths[c] <= 0) m_cellsWidths[c] = m_tree->CellsWidth(col);
                width = std::max(width, std::min(m_cellsWidths[c], 480));
            }
            if (width > 0 && m_tree->header()->sectionSize(col) != width) m_tree->header()->resizeSection(col, width);
            wanted += width > 0 ? width : m_tree->header()->sectionSize(col);
        }
        if (m_tree->wantedWidth != wanted) {
            m_tree->wantedWidth = wanted;
            m_tree->updateGeometry();
        }
        m_tree->setSelectionMode(lv->IsMultiSelect() ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
        std::vector<int> sel = lv->GetSelection();
        if (ShownSelection() != sel) {
            // Runs of rows as ranges: a selection of many rows is one call, not one per row.
            QItemSelection selection;
            int last = m_data->columnCount() - 1;
            for (size_t i = 0; i < sel.size();) {
                size_t j = i;
                while (j + 1 < sel.size() && sel[j + 1] == sel[j] + 1) ++j;
                if (sel[j] < m_data->rowCount()) selection.select(m_data->index(sel[i], 0), m_data->index(sel[j], last));
                i = j + 1;
            }
            m_tree->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
            if (!sel.empty() && sel.front() < m_data->rowCount()) {
                QModelIndex first = m_data->index(sel.front(), 0);
                m_tree->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
                m_tree->scrollTo(first);
            }
        }
        // No row chosen is no row marked either, also once the list takes the focus: Enter on a
        // row the list was not opened on would take it.
        if (sel.empty() && !m_tree->selectionModel()->isSelected(m_tree->currentIndex())) m_tree->setCurrentIndex(QModelIndex());
        m_tree->header()->setSortIndicatorShown(lv->GetSortColumn() >= 0);
        if (lv->GetSortColumn() >= 0)
            m_tree->header()->setSortIndicator(lv->GetSortColumn(), lv->IsSortAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Enter on a row opens it, as a double click does.
        if (o == m_widget && e->type() == QEvent::KeyPress && !Quiet()) {
            auto* k = static_cast<QKeyEvent*>(e);
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && m_tree->currentIndex().isValid()) {
                Open(m_tree->currentIndex().row());
                return true;
            }
        }
        return T_QtPeer::eventFilter(o, e);
    }

private:
    T_ListView* List() const { return static_cast<T_ListView*>(m_model); }
    static bool HasUnsavedEdits() {
        const T_Widget* f = T_Widget::GetFocused();
        return (f && f->HasPendingInput()) || TGetCommandManager().ChangedPage() != nullptr;
    }
    bool InNavigation() const {
        for (const T_Widget* w = m_model; w; w = w->GetParent())
            if (dynamic_cast<const T_OutlookBar*>(w)) return true;
        return false;
    }
    int m_openedOnPress = -1;
    // A double click or Enter on a row. The press before a double click chose the row; when the
    // user stayed on the record open before, the row is not chosen and nothing opens.
    bool m_stayed = false;
    void Open(int row) {
        T_ListView* lv = List();
        if (Quiet() || row < 0 || row >= lv->GetRowCount()) return;
        if ((m_stayed && !lv->IsSelected(row)) || !MayLeave()) return;
        Gesture([lv, row] { lv->DoubleClickRow(row); });
    }
    std::vector<int> ShownSelection() const {
        std::vector<int> rows;
        for (const QModelIndex& i : m_tree->selectionModel()->selectedRows()) rows.push_back(i.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    QPointer<T_QtListTree> m_tree;
    QPointer<T_QtListModel> m_data;
    std::vector<T_LStringW> m_captions;
    std::vector<int> m_cellsWidths;
    uint64_t m_revision = 0;
    const T_PictureList* m_pictures = nullptr;
    int m_pictureCount = 0;
    bool m_first = true;
};

// ---- containers

class T_GroupBoxPeer : public T_ContainerPeer {
public:
    T_GroupBoxPeer(T_QtRenderer& r, T_GroupBox* m, QWidget* parent) : T_ContainerPeer(r, m, new QGroupBox(parent)) {}
    void Sync() override {
        if (auto* g = qobject_cast<QGroupBox*>(m_widget.data()); g && m_model) g->setTitle(ToQt(m_model->GetText()));
        T_ContainerPeer::Sync();
    }
};

class T_ScrollPeer : public T_ContainerPeer {
public:
    T_ScrollPeer(T_QtRenderer& r, T_ScrollablePanel* m, QWidget* parent) : T_ContainerPeer(r, m, MakeArea(parent), nullptr) {
        m_container = static_cast<QScrollArea*>(m_widget.data())->widget();
    }
private:
    static QScrollArea* MakeArea(QWidget* parent) {
        auto* area = new QScrollArea(parent);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidget(new QWidget);
        return area;
    }
};

// Tabs narrower than the style's own: every caption shows whole, and the profile editor's many
// tabs still fit the default window with the longer German captions.
class T_CompactTabStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        const int v = QProxyStyle::pixelMetric(m, o, w);
        return m == PM_TabBarTabHSpace ? v / 3 : v;
    }
};

QStyle* CompactTabStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new T_CompactTabStyle();
        style->setParent(qApp);
    }
    return style;
}

class T_TabPeer : public T_QtPeer {
public:
    T_TabPeer(T_QtRenderer& r, T_TabContainer* m, QWidget* parent) : T_QtPeer(r, m) {
        m_tabs = new QTabWidget(parent);
        if (dynamic_cast<T_OutlookTabContainer*>(m)) {
            // The navigation bar's buttons sit below its pages.
            m_tabs->setTabPosition(QTabWidget::South);
            m_tabs->setDocumentMode(true);
        } else {
            // Every tab shows its whole caption; a page short of room scrolls instead.
            m_tabs->setUsesScrollButtons(false);
            m_tabs->setElideMode(Qt::ElideNone);
            m_tabs->tabBar()->setStyle(CompactTabStyle());
        }
        SetWidget(m_tabs);
        connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
            if (Quiet() || index < 0 || index >= static_cast<int>(m_pages.size())) return;
            T_TabContainer* t = Tabs();
            int number = m_pages[index].second;
            // The navigation's tabs show other pages: the user may stay. A refused change comes
            // back with the sync after the gesture.
            if (number == t->GetActiveTab() || !MayLeave()) return;
            Gesture([t, number] { t->ChooseTab(number); });
        });
        // A click on another tab asks before Qt shows its page: the page the user would leave
        // stays in sight while asked.
        m_tabs->tabBar()->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (m_tabs && o == m_tabs->tabBar() && e->type() == QEvent::MouseButtonPress && !Quiet()) {
            const int index = m_tabs->tabBar()->tabAt(static_cast<QMouseEvent*>(e)->position().toPoint());
            if (index >= 0 && index != m_tabs->currentIndex() && !MayLeave()) return true;
        }
        return T_QtPeer::eventFilter(o, e);
    }
    bool PlacesChildren() const override { return true; }
    void Sync() override {
        T_QtPeer::Sync();
        T_TabContainer* t = Tabs();
        if (!m_tabs || !t) return;
        std::vector<std::pair<QWidget*, int>> pages;
        for (int n = 1; n <= t->GetTabCount(); ++n) {
            T_QtPeer* p = m_r.FindPeer(t->GetPage(n));
            if (p && p->Widget()) {
                p->placedByParent = true;
                pages.push_back({p->Widget(), n});
            }
        }
        if (pages != m_pages) {
            while (m_tabs->count() > 0) m_tabs->removeTab(0);
            m_pages = pages;
            for (auto& [w, n] : pages) m_tabs->addTab(w, QString());
        }
        // Children that are no tab's page are not shown.
        for (const auto& c : t->GetChildren())
            if (t->TabOfPage(c.get()) == 0)
                if (QWidget* w = m_r.PeerOf(c.get())) w->hide();
        T_PictureList* pictures = t->GetPictureList();
        // Only a change: the tab bar lays itself out and is drawn anew on every setting, and
        // with it the window around it.
        if (pictures && m_tabs->iconSize() != QSize(pictures->GetWidth(), pictures->GetHeight()))
            m_tabs->setIconSize(QSize(pictures->GetWidth(), pictures->GetHeight()));
        for (size_t i = 0; i < m_pages.size(); ++i) {
            const T_TabContainer::Tab* tab = t->GetTab(m_pages[i].second);
            int index = static_cast<int>(i);
            // Only a change: Qt lays the tab bar out anew on every text or picture set, and told
            // the visibility it has it forgets a layout still to be made (its tabs keep stale
            // widths, some none at all).
            const QString text = ToQt(tab->text);
            if (m_tabs->tabText(index) != text) m_tabs->setTabText(index, text);
            const QIcon icon = pictures ? m_r.Icon(pictures->KeyAt(tab->picture)) : QIcon();
            if (m_tabs->tabIcon(index).cacheKey() != icon.cacheKey()) m_tabs->setTabIcon(index, icon);
            if (m_tabs->isTabVisible(index) == tab->hidden) m_tabs->setTabVisible(index, !tab->hidden);
            // A page its record does not use is off: its tab looks so and takes no click.
            const bool an = tab->page && tab->page->IsEnabled();
            if (m_tabs->isTabEnabled(index) != an) m_tabs->setTabEnabled(index, an);
        }
        for (size_t i = 0; i < m_pages.size(); ++i)
            if (m_pages[i].second == t->GetActiveTab()) m_tabs->setCurrentIndex(static_cast<int>(i));
        // Only the page shown gives the tabs their size: a page not drawn yet (the profile editor
        // fills a tab when it is chosen) or one its record does not use must not make the shown
        // one scroll.
        std::map<QWidget*, QSizePolicy> policies;
        for (auto& [w, n] : m_pages) {
            auto own = m_policies.find(w);
            QSizePolicy policy = own != m_policies.end() ? own->second : w->sizePolicy();
            policies.emplace(w, policy);
            w->setSizePolicy(n == t->GetActiveTab() ? policy : QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored));
        }
        m_policies = std::move(policies);
    }
private:
    T_TabContainer* Tabs() const { return static_cast<T_TabContainer*>(m_model); }
    QPointer<QTabWidget> m_tabs;
    std::vector<std::pair<QWidget*, int>> m_pages;
    std::map<QWidget*, QSizePolicy> m_policies;  // each page's own, while another is shown
};

#ifdef PEXUM_HAVE_SPLITBAR
// The first pane keeps the width its panel gives it, which may be more than the pane asks for: a
// dialog sized by the panes' own wishes would squeeze the second pane's list below its columns.
class T_FittingSplitter : public QSplitter {
public:
    using QSplitter::QSplitter;
    int firstWidth = 0;
    QSize sizeHint() const override {
        QSize s = QSplitter::sizeHint();
        if (count() < 2 || orientation() != Qt::Horizontal || !widget(0)->isVisibleTo(this) || !widget(1)->isVisibleTo(this)) return s;
        const int first = std::max(isVisible() ? sizes().value(0) : firstWidth, widget(0)->sizeHint().width());
        s.setWidth(std::max(s.width(), first + handleWidth() + widget(1)->sizeHint().width()));
        return s;
    }
};

class T_SplitPeer : public T_QtPeer {
public:
    T_SplitPeer(T_QtRenderer& r, T_SplitBar* m, QWidget* parent) : T_QtPeer(r, m) {
        m_split = new T_FittingSplitter(Qt::Horizontal, parent);
        m_split->setChildrenCollapsible(false);
        SetWidget(m_split);
        connect(m_split, &QSplitter::splitterMoved, this, [this](int, int) {
            T_SplitBar* s = static_cast<T_SplitBar*>(m_model);
            int first = m_split->sizes().value(0);
            // The width the user gave the first pane stays: it no longer widens for its tree.
            m_split->setProperty(kDraggedProperty, true);
            Gesture([s, first] { s->DragSplitter(first); }, false);
        });
    }
    bool PlacesChildren() const override { return true; }
    void Sync() override {
        T_QtPeer::Sync();
        auto* s = static_cast<T_SplitBar*>(m_model);
        if (!m_split || !s) return;
        T_Widget* panes[2] = {s->GetFirstPane(), s->GetSecondPane()};
        for (int i = 0; i < 2; ++i)
            if (T_QtPeer* p = m_r.FindPeer(panes[i]); p && p->Widget()) {
                p->placedByParent = true;
                if (m_split->indexOf(p->Widget()) != i) m_split->insertWidget(i, p->Widget());
                p->Widget()->setVisible(panes[i]->IsVisible());
            }
        for (const auto& c : s->GetChildren())
            if (c.get() != panes[0] && c.get() != panes[1])
                if (QWidget* w = m_r.PeerOf(c.get())) w->hide();
        // The first pane keeps its width, the second takes what the window gives more or less.
        // The sizes are applied when they change, not at every sync: the panes' widths the
        // layout or a tree's fitting made stay.
        if (m_split->count() >= 2 && m_split->widget(1)->sizePolicy().horizontalStretch() == 0) {
            m_split->setStretchFactor(0, 0);
            m_split->setStretchFactor(1, 1);
        }
        const QList<int> sizes{s->GetSize(0), s->GetSize(1)};
        if ((sizes[0] > 0 || sizes[1] > 0) && sizes != m_applied) {
            m_applied = sizes;
            m_split->firstWidth = sizes[0];
            m_split->setSizes(sizes);
            m_split->updateGeometry();
        }
    }
private:
    QPointer<T_FittingSplitter> m_split;
    QList<int> m_applied;
};
#endif

// A tree in a split bar's first pane widens that pane to show its labels whole, as far as the
// second pane's least width lets it; not once the user dragged the splitter. False: the tree
// stands in no such pane.
bool WidenSplitPane(QWidget* tree, int extra) {
    for (QWidget* pane = tree; pane; pane = pane->parentWidget()) {
        auto* split = qobject_cast<QSplitter*>(pane->parentWidget());
        if (!split) continue;
        if (split->indexOf(pane) != 0 || split->count() < 2) return false;
        if (split->property(kDraggedProperty).toBool()) return true;
        const QList<int> sizes = split->sizes();
        QWidget* second = split->widget(1);
        const int total = sizes.value(0) + sizes.value(1);
        const int want = std::min(sizes.value(0) + extra + 2, total - std::max(second->minimumWidth(), second->minimumSizeHint().width()));
        if (want > sizes.value(0)) split->setSizes({want, total - want});
        return true;
    }
    return false;
}

#ifdef PEXUM_HAVE_GRID
// Input cells edit in a line no longer than the cell allows; a cell with a choose button shows
// "…" at its right end, on the cell and on its editor. Pressing it on the editor hands the typed
// text over with the press (the grid decides what becomes of it), never as an edit of its own.
class T_GridCellDelegate : public QStyledItemDelegate {
public:
    using Press = std::function<void(int row, int col, const std::optional<QString>& typed)>;
    // What the cell's editor shows while the user types; nothing when the editor went.
    using Typing = std::function<void(int row, int col, const std::optional<QString>& text)>;
    // The entry the user picked in a drop-down cell's editor.
    using Choose = std::function<void(int row, int col, int index)>;
    T_GridCellDelegate(QObject* parent, std::function<const T_GridWidget*()> grid, Press press, Typing typing, Choose choose)
        : QStyledItemDelegate(parent), m_grid(std::move(grid)), m_press(std::move(press)), m_typing(std::move(typing)),
          m_choose(std::move(choose)) {}
    // The table may outlive the peer: then the delegate draws plain cells and presses nothing.
    void Detach() {
        m_grid = [] { return static_cast<const T_GridWidget*>(nullptr); };
        m_press = nullptr;
        m_typing = nullptr;
        m_choose = nullptr;
    }
    static QRect ButtonRect(const QRect& cell) {
        const int w = std::min(cell.height(), cell.width() / 2);
        return QRect(cell.right() - w + 1, cell.top(), w, cell.height());
    }
    // The file of a picture cell's picture (empty for other cells).
    static constexpr int PictureRole = Qt::UserRole + 1;
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& i) const override {
        if (const QString file = i.data(PictureRole).toString(); !file.isEmpty()) {
            QStyledItemDelegate::paint(p, opt, i);
            // Drawn at the cell's size, its proportions kept: a sketch stays sharp at any row height.
            QIcon(file).paint(p, opt.rect.adjusted(3, 3, -3, -3), Qt::AlignCenter);
            return;
        }
        if (!HasButton(i)) return QStyledItemDelegate::paint(p, opt, i);
        QStyleOptionViewItem text(opt);
        text.rect.setRight(opt.rect.right() - ButtonRect(opt.rect).width());
        QStyledItemDelegate::paint(p, text, i);
        QStyleOptionButton b;
        b.rect = ButtonRect(opt.rect);
        b.text = QStringLiteral("…");
        b.state = QStyle::State_Raised | (opt.state & QStyle::State_Enabled);
        const QWidget* w = opt.widget;
        (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_PushButton, &b, p, w);
    }
    bool editorEvent(QEvent* e, QAbstractItemModel* m, const QStyleOptionViewItem& opt, const QModelIndex& i) override {
        const auto t = e->type();
        if (HasButton(i) && (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick)) {
            auto* me = static_cast<QMouseEvent*>(e);
            if (me->button() == Qt::LeftButton && ButtonRect(opt.rect).contains(me->position().toPoint())) {
                if (t == QEvent::MouseButtonRelease && m_press) m_press(i.row() + 1, i.column(), std::nullopt);
                return true;
            }
        }
        return QStyledItemDelegate::editorEvent(e, m, opt, i);
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& i) const override {
        if (const T_GridWidget* g = m_grid(); g && i.isValid() && g->GetCellStyle(i.row() + 1, i.column()).widgetStyle == T_GridWidget::STYLE_DROPDOWN) {
            // A drop-down offers the cell's entries; the pick goes to the grid, never as a text.
            const T_GridWidget::CellStyle& st = g->GetCellStyle(i.row() + 1, i.column());
            auto* combo = new QComboBox(parent);
            for (const T_ListItem& e : st.choices) combo->addItem(ToQt(e.GetColumnText(0)));
            combo->setCurrentIndex(st.intValue);
            auto* self = const_cast<T_GridCellDelegate*>(this);
            const int row = i.row() + 1, col = i.column();
            connect(combo, qOverload<int>(&QComboBox::activated), combo, [self, combo, row, col](int index) {
                emit self->closeEditor(combo, QAbstractItemDelegate::NoHint);
                if (self->m_choose) self->m_choose(row, col, index);
            });
            return combo;
        }
        auto* line = new QLineEdit(parent);
        line->setFrame(false);
        auto* self = const_cast<T_GridCellDelegate*>(this);
        const int row = i.row() + 1, col = i.column();
        connect(line, &QLineEdit::textEdited, line, [self, row, col](const QString& text) {
            if (self->m_typing) self->m_typing(row, col, text);
        });
        const T_GridWidget* g = m_grid();
        if (g && g->GetCellStyle(i.row() + 1, i.column()).maxLength > 0)
            line->setMaxLength(g->GetCellStyle(i.row() + 1, i.column()).maxLength);
        if (HasButton(i)) {
            auto* b = new QToolButton(line);
            b->setText(QStringLiteral("…"));
            b->setFocusPolicy(Qt::NoFocus);
            b->setCursor(Qt::ArrowCursor);
            connect(b, &QToolButton::clicked, line, [self, line, row, col] {
                // The editor goes without handing its text over as an edit.
                line->setProperty("pexumPressed", true);
                const QString typed = line->text();
                emit self->closeEditor(line, QAbstractItemDelegate::NoHint);
                if (self->m_press) self->m_press(row, col, typed);
            });
        }
        return line;
    }
    void setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const override {
        if (qobject_cast<QComboBox*>(editor)) return;
        if (!editor->property("pexumPressed").toBool()) QStyledItemDelegate::setModelData(editor, m, i);
    }
    void setEditorData(QWidget* editor, const QModelIndex& i) const override {
        if (!qobject_cast<QComboBox*>(editor)) QStyledItemDelegate::setEditorData(editor, i);
    }
    // An editor that goes without handing its text over (escape) leaves nothing pending.
    void destroyEditor(QWidget* editor, const QModelIndex& i) const override {
        if (m_typing && i.isValid()) m_typing(i.row() + 1, i.column(), std::nullopt);
        QStyledItemDelegate::destroyEditor(editor, i);
    }
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& opt, const QModelIndex&) const override {
        editor->setGeometry(opt.rect);
        if (qobject_cast<QComboBox*>(editor)) return;
        if (auto* b = editor->findChild<QToolButton*>()) {
            const QRect r = ButtonRect(QRect(QPoint(0, 0), opt.rect.size()));
            b->setGeometry(r);
            static_cast<QLineEdit*>(editor)->setTextMargins(0, 0, r.width(), 0);
        }
    }

private:
    bool HasButton(const QModelIndex& i) const {
        const T_GridWidget* g = m_grid();
        return g && i.isValid() && g->GetCellStyle(i.row() + 1, i.column()).widgetStyle == T_GridWidget::STYLE_CHOOSE;
    }
    std::function<const T_GridWidget*()> m_grid;
    Press m_press;
    Typing m_typing;
    Choose m_choose;
};

class T_GridPeer : public T_QtPeer {
public:
    T_GridPeer(T_QtRenderer& r, T_GridWidget* m, QWidget* parent) : T_QtPeer(r, m) {
        m_table = new T_FittingView<QTableWidget>(parent);
        m_table->setMinimumHeight(120);
        // Column 0 is a column as the others: its cells are double-clicked and read as theirs.
        m_table->verticalHeader()->hide();
        SetWidget(m_table);
        // The press runs after Qt is done with the click and the editor: the grid may open a
        // dialog.
        m_table->setItemDelegate(m_delegate = new T_GridCellDelegate(
            m_table, [this] { return Grid(); },
            [this](int row, int col, const std::optional<QString>& typed) {
                if (Quiet()) return;
                const std::optional<T_LStringW> text = typed ? std::optional(FromQt(*typed)) : std::nullopt;
                QTimer::singleShot(0, this, [this, row, col, text] {
                    T_GridWidget* g = Grid();
                    if (!g) return;
                    m_signature.clear();
                    Gesture([g, row, col, text] {
                        if (text && *text != g->GetCellText(row, col)) g->TypeInCell(row, col, *text);
                        g->PressCellButton(row, col);
                    });
                });
            },
            // As in an edit field, the headless grid knows what is being typed, so a command
            // (save by its key, a page leave, a dialog's confirm) takes it without the cell
            // being left; the commands are offered anew once the grid has an edit.
            [this](int row, int col, const std::optional<QString>& text) {
                T_GridWidget* g = Grid();
                if (Quiet() || !g) return;
                const bool before = g->HasPendingInput();
                g->SetPendingText(row, col, text ? FromQt(*text) : g->GetCellText(row, col));
                if (before != g->HasPendingInput() && m_r.afterGesture) ALU_Guard::RunShowing(m_r.afterGesture);
            },
            [this](int row, int col, int index) {
                if (Quiet()) return;
                QTimer::singleShot(0, this, [this, row, col, index] {
                    T_GridWidget* g = Grid();
                    if (!g) return;
                    m_signature.clear();
                    Gesture([g, row, col, index] { g->ChooseInCell(row, col, index); });
                });
            }));
        connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
            if (Quiet()) return;
            T_GridWidget* g = Grid();
            int row = item->row() + 1, col = item->column();
            if (g->GetCellStyle(row, col).widgetStyle == T_GridWidget::STYLE_CHECK) {
                if ((item->checkState() == Qt::Checked) != g->IsCellChecked(row, col))
                    Gesture([g, row, col] { g->ClickCheckCell(row, col); });
                m_signature.clear();
                return;
            }
            T_LStringW text = FromQt(item->text());
            if (text == g->GetCellText(row, col)) return;
            // A refused edit shows the cell's own text again: the sync after the gesture redraws.
            m_signature.clear();
            Gesture([g, row, col, text] { g->EditCell(row, col, text); });
        });
        connect(m_table->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int size) {
            if (!Quiet() && !m_table->isColumnHidden(col)) Grid()->SetColumnWidth(col, size);
        });
        // The rows the user selects and the cell double-clicked (a grid dialog chooses by them).
        connect(m_table, &QTableWidget::itemSelectionChanged, this, [this] {
            if (Quiet()) return;
            std::vector<int> rows;
            for (const QModelIndex& i : m_table->selectionModel()->selectedIndexes())
                if (std::find(rows.begin(), rows.end(), i.row() + 1) == rows.end()) rows.push_back(i.row() + 1);
            m_keepInSight = false;
            T_GridWidget* g = Grid();
            Gesture([g, rows] { g->SelectRows(rows); });
        });
        connect(m_table, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
            if (Quiet()) return;
            T_GridWidget* g = Grid();
            Gesture([g, row, col] { g->DoubleClickCell(row + 1, col + 1); });
        });
    }
    void Sync() override {
        T_QtPeer::Sync();
        T_GridWidget* g = Grid();
        if (!m_table || !g) return;
        const int rows = g->GetDataRowCount(), cols = g->GetColCount();
        std::ostringstream sig;
        sig << rows << 'x' << cols << '|' << g->AcceptsInput();
        for (int r = 0; r < g->GetRowCount(); ++r)
            for (int c = 0; c < g->GetColCount(); ++c) {
                const auto& s = g->GetCellStyle(r, c);
                sig << g->GetCellText(r, c).ToUtf8() << '\x1f' << s.widgetStyle << s.enabled << s.background << ' '
                    << s.intValue << ' ' << s.choices.size() << ' ' << s.picture.ToUtf8() << '\x1e';
            }
        sig << g->GetBackground();
        if (sig.str() != m_signature) {
            m_signature = sig.str();
            m_table->setRowCount(rows);
            m_table->setColumnCount(cols);
            QStringList colHeads;
            for (int c = 0; c < cols; ++c) colHeads << ToQt(g->GetCellText(0, c));
            m_table->setHorizontalHeaderLabels(colHeads);
            for (int r = 1; r <= rows; ++r)
                for (int c = 0; c < cols; ++c) {
                    const T_GridWidget::CellStyle& st = g->GetCellStyle(r, c);
                    const bool box = st.widgetStyle == T_GridWidget::STYLE_CHECK;
                    const bool picture = st.widgetStyle == T_GridWidget::STYLE_PICTURE;
                    auto* item = new QTableWidgetItem(box || picture ? QString() : ToQt(g->GetCellText(r, c)));
                    if (picture) item->setData(T_GridCellDelegate::PictureRole, m_r.PictureFile(st.picture));
                    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
                    if (box) {
                        item->setCheckState(g->IsCellChecked(r, c) ? Qt::Checked : Qt::Unchecked);
                        if (g->IsCellEditable(r, c)) f |= Qt::ItemIsUserCheckable;
                    } else if (g->IsCellEditable(r, c)) f |= Qt::ItemIsEditable;
                    if (!st.enabled) f &= ~Qt::ItemIsEnabled;
                    item->setFlags(f);
                    uint32_t bg = st.background ? st.background : g->GetBackground();
                    if (bg) item->setBackground(QColor::fromRgb(bg));
                    m_table->setItem(r - 1, c, item);
                }
        }
        const QFontMetrics fm(m_table->horizontalHeader()->font());
        for (int c = 0; c < cols; ++c) {
            // A width of 0 hides the column (a record's key the rows keep); so does a row-header
            // column with nothing in it.
            bool hidden = g->GetColumnWidth(c) <= 0;
            if (c == 0 && !hidden) {
                hidden = true;
                for (int r = 0; r < g->GetRowCount() && hidden; ++r) hidden = g->GetCellText(r, 0).empty();
            }
            if (m_table->isColumnHidden(c) != hidden) m_table->setColumnHidden(c, hidden);
            // A column is never narrower than its heading.
            const int width = std::max(g->GetColumnWidth(c), fm.horizontalAdvance(ToQt(g->GetCellText(0, c))) + 16);
            if (!hidden && m_table->columnWidth(c) != width) m_table->setColumnWidth(c, width);
        }
        for (int r = 1; r <= rows; ++r) {
            // A row of pictures without a height of its own is as tall as its pictures.
            int height = g->GetRowHeight(r);
            if (height <= 0)
                for (int c = 0; c < cols; ++c)
                    if (const QString file = m_table->model()->index(r - 1, c).data(T_GridCellDelegate::PictureRole).toString(); !file.isEmpty())
                        height = std::max(height, std::min(PictureSize(file).height() + 6, 120));
            if (height > 0 && m_table->rowHeight(r - 1) != height) m_table->setRowHeight(r - 1, height);
        }
        if (rows > 0 && g->GetRowHeight(0) > 0) m_table->horizontalHeader()->setMinimumHeight(g->GetRowHeight(0));
        m_table->wantedWidth = m_table->horizontalHeader()->length();
        int tall = 0;
        for (int r = 1; r <= rows; ++r) tall += std::max(g->GetRowHeight(r), 0);
        m_table->wantedHeight = tall > 0 ? m_table->horizontalHeader()->sizeHint().height() + m_table->verticalHeader()->length() : 0;
        ShowSelection(rows, cols);
    }
    ~T_GridPeer() override {
        if (m_delegate) m_delegate->Detach();
    }
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // A dialog lays its grid out after the rows were selected: the row chosen stays in sight.
        if (o == m_widget && m_keepInSight && (e->type() == QEvent::Show || e->type() == QEvent::Resize))
            QTimer::singleShot(0, this, [this] { ScrollToCurrent(); });
        // Enter on a row is the grid's own where its owner takes it (a chooser confirms the row),
        // else the dialog's; delete empties the current cell, as an edit would. An open cell
        // editor takes its keys itself.
        if (o == m_widget && e->type() == QEvent::KeyPress && !Quiet()) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            const QModelIndex at = m_table->currentIndex();
            T_GridWidget* g = Grid();
            if (g && at.isValid() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Delete)) {
                const int row = at.row() + 1, col = at.column();
                bool taken = false;
                if (key == Qt::Key_Delete) {
                    m_signature.clear();
                    Gesture([g, row, col] { g->DeleteCell(row, col); });
                    return true;
                }
                Gesture([g, row, col, &taken] { taken = g->ActivateRow(row, col); });
                if (taken) return true;
            }
        }
        return T_QtPeer::eventFilter(o, e);
    }

private:
    T_GridWidget* Grid() const { return static_cast<T_GridWidget*>(m_model); }
    // The rows of the table the user sees selected (a row counts with any of its cells), from 0.
    std::vector<int> ShownRows() const {
        std::vector<int> shown;
        for (const QModelIndex& i : m_table->selectionModel()->selectedIndexes()) shown.push_back(i.row());
        std::sort(shown.begin(), shown.end());
        shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
        return shown;
    }
    // The rows the grid holds selected show so (a chooser opens on the row held), whole, the
    // first of them current and in sight. Rows the user chose by their cells are left as chosen.
    void ShowSelection(int rows, int cols) {
        T_GridWidget* g = Grid();
        std::vector<int> wanted;
        for (int r : g->GetSelectedRows())
            if (r >= 1 && r <= rows) wanted.push_back(r - 1);
        if (wanted == ShownRows()) return;
        QItemSelection selection;
        for (int r : wanted) selection.select(m_table->model()->index(r, 0), m_table->model()->index(r, std::max(cols - 1, 0)));
        m_table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
        m_keepInSight = !wanted.empty();
        if (wanted.empty()) return;
        // The grid's current cell where it lies in that row, else the row's first shown column.
        int col = g->GetCurrentRow() == wanted.front() + 1 ? g->GetCurrentCol() : -1;
        for (int c = 0; c < cols && (col < 0 || m_table->isColumnHidden(col)); ++c) col = c;
        if (col < 0 || col >= cols) return;
        m_table->selectionModel()->setCurrentIndex(m_table->model()->index(wanted.front(), col), QItemSelectionModel::NoUpdate);
        ScrollToCurrent();
    }
    void ScrollToCurrent() {
        if (m_table && m_table->currentIndex().isValid()) m_table->scrollTo(m_table->currentIndex());
    }
    QSize PictureSize(const QString& file) {
        auto it = m_pictureSizes.find(file);
        if (it == m_pictureSizes.end()) it = m_pictureSizes.emplace(file, QImageReader(file).size()).first;
        return it->second;
    }
    std::map<QString, QSize> m_pictureSizes;
    QPointer<T_FittingView<QTableWidget>> m_table;
    QPointer<T_GridCellDelegate> m_delegate;
    std::string m_signature;
    bool m_keepInSight = false;
};
#endif

#ifdef PEXUM_HAVE_PICTUREPICKER
class T_PickerPeer : public T_QtPeer {
public:
    T_PickerPeer(T_QtRenderer& r, T_PicturePicker* m, QWidget* parent) : T_QtPeer(r, m) {
        auto* box = new QWidget(parent);
        auto* lay = new QGridLayout(box);
        lay->setContentsMargins(0, 0, 0, 0);
        m_picture = new T_QtPictureWidget(box);
        // The place of the picture shows also while there is none.
        m_picture->setFrameShape(QFrame::StyledPanel);
        m_picture->setMinimumSize(96, 72);
        m_choose = new QToolButton(box);
        m_choose->setIcon(box->style()->standardIcon(QStyle::SP_DialogOpenButton));
        m_clear = new QToolButton(box);
        m_clear->setIcon(box->style()->standardIcon(QStyle::SP_DialogDiscardButton));
        lay->addWidget(m_picture, 0, 0, 3, 1);
        lay->addWidget(m_choose, 0, 1);
        lay->addWidget(m_clear, 1, 1);
        lay->setRowStretch(2, 1);
        lay->setColumnStretch(0, 1);
        SetWidget(box);
        connect(m_choose, &QToolButton::clicked, this, [this] {
            auto* p = static_cast<T_PicturePicker*>(m_model);
            Gesture([p] { p->ChoosePicture(); });
        });
        connect(m_clear, &QToolButton::clicked, this, [this] {
            auto* p = static_cast<T_PicturePicker*>(m_model);
            Gesture([p] { p->ClearPicture(); });
        });
    }
    void Sync() override {
        T_QtPeer::Sync();
        auto* p = static_cast<T_PicturePicker*>(m_model);
        if (!m_picture || !p) return;
        m_picture->SetPicture(m_r.PictureFile(p->GetPicture().ToString()), 2);
        m_choose->setEnabled(p->AcceptsInput());
        m_clear->setEnabled(p->AcceptsInput());
    }
private:
    QPointer<T_QtPictureWidget> m_picture;
    QPointer<QToolButton> m_choose, m_clear;
};
#endif

}  // namespace

// ---- layout rules

bool ExpandsHorizontally(const T_Widget& w) {
    if (dynamic_cast<const T_Edit*>(&w) || dynamic_cast<const T_ComboBox*>(&w) || dynamic_cast<const T_MultilanguageRTF*>(&w))
        return w.width <= 0;
#ifdef PEXUM_HAVE_PICTUREPICKER
    if (dynamic_cast<const T_PicturePicker*>(&w)) return false;
#endif
    if (dynamic_cast<const T_Label*>(&w) || dynamic_cast<const T_CheckBox*>(&w) || dynamic_cast<const T_PushButton*>(&w))
        return false;
    if (IsContainer(w)) {
        for (const auto& c : w.GetChildren())
            if (c->IsVisible() && ExpandsHorizontally(*c)) return true;
        return dynamic_cast<const T_ScrollablePanel*>(&w) != nullptr;
    }
    return true;
}

bool ExpandsVertically(const T_Widget& w) {
    if (auto* e = dynamic_cast<const T_Edit*>(&w)) return e->IsMultiLine();
    if (dynamic_cast<const T_MultilanguageRTF*>(&w)) return true;
    if (dynamic_cast<const T_ListView*>(&w) || dynamic_cast<const T_TreeView*>(&w) || dynamic_cast<const T_TabContainer*>(&w) ||
        dynamic_cast<const T_PictureViewer*>(&w) || dynamic_cast<const T_ScrollablePanel*>(&w))
        return true;
#ifdef PEXUM_HAVE_GRID
    if (dynamic_cast<const T_GridWidget*>(&w)) return true;
#endif
#ifdef PEXUM_HAVE_SPLITBAR
    if (dynamic_cast<const T_SplitBar*>(&w)) return true;
#endif
    if (IsContainer(w))
        for (const auto& c : w.GetChildren())
            if (c->IsVisible() && ExpandsVertically(*c)) return true;
    return false;
}

// ---- container

T_ContainerPeer::T_ContainerPeer(T_QtRenderer& r, T_Widget* model, QWidget* widget, QWidget* container) : T_QtPeer(r, model) {
    SetWidget(widget);
    m_container = container ? container : widget;
}

void T_ContainerPeer::Sync() {
    T_QtPeer::Sync();
    if (!m_model) return;
    // A page made read-only or disabled changes what every field on it takes.
    if (m_model->IsEnabled() != m_enabledSeen || m_model->IsReadOnly() != m_readOnlySeen) {
        m_enabledSeen = m_model->IsEnabled();
        m_readOnlySeen = m_model->IsReadOnly();
        std::function<void(T_Widget&)> mark = [&](T_Widget& w) {
            for (const auto& c : w.GetChildren()) {
                m_r.MarkDirty(c.get());
                mark(*c);
            }
        };
        mark(*m_model);
    }
    if (m_model->GetContextMenu()) {
        if (m_widget->contextMenuPolicy() != Qt::CustomContextMenu) {
            m_widget->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(m_widget, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
                T_Widget* w = m_model;
                const QPoint screen = m_widget->mapToGlobal(pos);
                T_ContextMenuNotifyInfo at(screen.x(), screen.y());
                Gesture([w, at] { w->OpenContextMenu(at); });
            });
        }
    }
    Relayout();
}

void T_ContainerPeer::Relayout() {
    if (!m_container || !m_model) return;
    std::vector<Placement> want;
    std::vector<T_Widget*> models;
    T_GridLayout* gl = m_model->GetLayout();
    int rows = gl ? gl->GetRows() : 0, cols = gl ? std::max(gl->GetCols(), 1) : 1;
    std::set<const T_Widget*> placed;
    auto place = [&](T_Widget* w, int r, int c, int rs, int cs) {
        T_QtPeer* p = m_r.FindPeer(w);
        if (!p || !p->Widget() || p->placedByParent || placed.count(w)) return;
        placed.insert(w);
        want.push_back({p->Widget(), r, c, std::max(rs, 1), std::max(cs, 1), 0});
        models.push_back(w);
    };
    if (gl)
        for (const auto& cell : gl->GetCells())
            if (cell.widget && cell.widget->GetParent() == m_model) place(cell.widget, cell.row, cell.col, cell.rowSpan, cell.colSpan);
    for (const auto& c : m_model->GetChildren())
        if (!placed.count(c.get())) place(c.get(), rows++, 0, 1, cols);
    for (const auto& p : want) {
        rows = std::max(rows, p.row + p.rowSpan);
        cols = std::max(cols, p.col + p.colSpan);
    }

    // Rows and columns stretch where something visible wants the room; otherwise the content
    // keeps its natural size at the top left. A multi-line field takes height only where no
    // list, tree, grid or page of the panel does: the room is the list's.
    std::vector<int> rowStretch(rows, 0), colStretch(cols, 0);
    auto multiLine = [](const T_Widget& w) {
        auto* e = dynamic_cast<const T_Edit*>(&w);
        return (e && e->IsMultiLine()) || dynamic_cast<const T_MultilanguageRTF*>(&w) != nullptr;
    };
    for (bool fields : {false, true}) {
        const bool taken = std::any_of(rowStretch.begin(), rowStretch.end(), [](int s) { return s > 0; });
        for (size_t i = 0; i < want.size(); ++i) {
            const T_Widget& w = *models[i];
            if (!w.IsVisible() || multiLine(w) != fields) continue;
            if (want[i].rowSpan == 1 && ExpandsVertically(w) && !(fields && taken)) rowStretch[want[i].row] = 1;
            if (want[i].colSpan == 1 && ExpandsHorizontally(w)) colStretch[want[i].col] = 1;
        }
    }
    if (gl) {
        for (int c = 0; c < cols; ++c)
            if (gl->GetColumnInfo(c).value > 0) colStretch[c] = gl->GetColumnInfo(c).value;
        for (int r = 0; r < rows; ++r)
            if (gl->GetRowInfo(r).value > 0) rowStretch[r] = gl->GetRowInfo(r).value;
    }
    // A widget spanning several rows or columns that wants the room gets it in its last one. A
    // picture standing beside field rows takes no height: its last row would open a gap between
    // the fields.
    for (size_t i = 0; i < want.size(); ++i) {
        const T_Widget& w = *models[i];
        const Placement& p = want[i];
        if (!w.IsVisible()) continue;
        if (p.colSpan > 1 && ExpandsHorizontally(w) &&
            std::none_of(colStretch.begin() + p.col, colStretch.begin() + p.col + p.colSpan, [](int v) { return v > 0; }))
            colStretch[p.col + p.colSpan - 1] = 1;
        if (p.rowSpan > 1 && ExpandsVertically(w) && !dynamic_cast<const T_PictureViewer*>(&w) &&
            std::none_of(rowStretch.begin() + p.row, rowStretch.begin() + p.row + p.rowSpan, [](int v) { return v > 0; }))
            rowStretch[p.row + p.rowSpan - 1] = 1;
    }
    bool anyRow = std::any_of(rowStretch.begin(), rowStretch.end(), [](int s) { return s > 0; });
    bool anyCol = std::any_of(colStretch.begin(), colStretch.end(), [](int s) { return s > 0; });
    // A caption beside a field much taller than itself (a print text, a picture, a list that
    // keeps its own height) stands at the field's top, where the user starts reading it.
    std::vector<int> tallest(rows, 0);
    for (size_t i = 0; i < want.size(); ++i)
        if (models[i]->IsVisible() && want[i].rowSpan == 1 && !dynamic_cast<const T_Label*>(models[i]))
            tallest[want[i].row] = std::max(tallest[want[i].row], want[i].widget->sizeHint().height());
    for (size_t i = 0; i < want.size(); ++i) {
        const T_Widget& w = *models[i];
        int align = 0;
        if (!ExpandsHorizontally(w)) align |= Qt::AlignLeft;
        const bool top = (rowStretch[want[i].row] > 0 && want[i].rowSpan == 1) ||
                         (dynamic_cast<const T_Label*>(&w) && want[i].rowSpan == 1 && tallest[want[i].row] > 2 * want[i].widget->sizeHint().height());
        if (!ExpandsVertically(w)) align |= top ? Qt::AlignTop : Qt::AlignVCenter;
        want[i].align = align;
    }
    std::vector<int> stretch = rowStretch;
    stretch.push_back(-1);
    stretch.insert(stretch.end(), colStretch.begin(), colStretch.end());

    if (want == m_applied && stretch == m_appliedStretch && m_grid) return;
    m_applied = want;
    m_appliedStretch = stretch;
    delete m_grid.data();
    auto* grid = new QGridLayout(m_container);
    m_grid = grid;
    // Containers of containers add no margin of their own, so nested pages do not drift inwards.
    bool onlyContainers = !m_model->GetChildren().empty();
    for (const auto& c : m_model->GetChildren()) onlyContainers = onlyContainers && IsContainer(*c);
    int margin = onlyContainers || dynamic_cast<T_ScrollablePanel*>(m_model) ? 0 : 8;
    grid->setContentsMargins(margin, margin, margin, margin);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    for (const auto& p : want) grid->addWidget(p.widget, p.row, p.col, p.rowSpan, p.colSpan, Qt::Alignment(p.align));
    for (int r = 0; r < rows; ++r) grid->setRowStretch(r, rowStretch[r]);
    for (int c = 0; c < cols; ++c) grid->setColumnStretch(c, colStretch[c]);
    if (!anyRow) {
        grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), rows, 0);
        grid->setRowStretch(rows, 1);
    }
    if (!anyCol) {
        grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, cols);
        grid->setColumnStretch(cols, 1);
    }
}

// ---- tree view

// Tells of a widget's resizes (a drag of the dock's edge resizes the dock, not the window;
// a tree's room).
class T_ResizeWatch : public QObject {
public:
    T_ResizeWatch(QObject* parent, std::function<void()> resized, QEvent::Type type = QEvent::Resize)
        : QObject(parent), m_resized(std::move(resized)), m_type(type) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == m_type && m_resized) m_resized();
        return false;
    }
private:
    std::function<void()> m_resized;
    QEvent::Type m_type;
};

// A tree that tells the width its shown labels take.
class T_LabelTree : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    int LabelsWidth() const { return sizeHintForColumn(0); }
};

T_TreePeer::T_TreePeer(T_QtRenderer& r, T_TreeView* m, QWidget* parent) : T_QtPeer(r, m) {
    auto* tree = new T_LabelTree(parent);
    tree->setHeaderHidden(true);
    // Labels are never cut: the column is as wide as its widest shown label, the tree scrolls.
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree->setTextElideMode(Qt::ElideNone);
    // ... and never narrower than the tree: a chosen node is marked over the whole row.
    tree->viewport()->installEventFilter(new T_ResizeWatch(tree, [this, tree] {
        tree->header()->setMinimumSectionSize(tree->viewport()->width());
        // A scroll bar that came takes room from the labels.
        QTimer::singleShot(0, this, [this] { WantRoom(); });
    }));
    // Shown again (its tab chosen back from an editor's details, which took the room).
    tree->installEventFilter(new T_ResizeWatch(tree, [this] { QTimer::singleShot(0, this, [this] { WantRoom(); }); }, QEvent::Show));
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    tree->setUniformRowHeights(true);
    tree->setMinimumHeight(120);
    SetWidget(tree);
    // Selection, not the current item: a tree that gains the focus makes its first item current
    // without anybody having chosen it.
    connect(tree, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (Quiet() || Tree()->selectedItems().isEmpty()) return;
        T_TreeItem* item = ItemOf(Tree()->selectedItems().first());
        T_TreeView* v = View();
        // The user may stay: the tree then shows the node it had again.
        if (!item || item == v->GetSelected() || !MayLeave()) return;
        Gesture([v, item] { v->SelectItem(item); });
    });
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* q, int) {
        if (T_TreeItem* item = ItemOf(q)) {
            T_TreeView* v = View();
            Gesture([v, item] { v->DoubleClickItem(item); });
        }
    });
    auto expand = [this](QTreeWidgetItem* q, bool open) {
        if (Quiet()) return;
        T_TreeItem* item = ItemOf(q);
        if (!item || item->IsExpanded() == open) return;
        T_TreeView* v = View();
        Gesture([v, item, open] { v->ExpandItem(item, open); });
    };
    connect(tree, &QTreeWidget::itemExpanded, this, [this, expand](QTreeWidgetItem* q) {
        expand(q, true);
        // Once the opened children are drawn and the column knows its width.
        QTimer::singleShot(0, this, [this] { WantRoom(); });
    });
    connect(tree, &QTreeWidget::itemCollapsed, this, [expand](QTreeWidgetItem* q) { expand(q, false); });
    // A tick box the user clicked: the headless item decides, and its branch and parents follow.
    connect(tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* q, int col) {
        // Every text, picture and tip the sync sets says "changed": those are passed over before
        // the item is looked for, which walks the tree.
        if (Quiet() || col != 0) return;
        T_TreeItem* item = ItemOf(q);
        if (!item || !item->HasCheckBox() || q->checkState(0) == Qt::PartiallyChecked) return;
        const bool checked = q->checkState(0) == Qt::Checked;
        // A partly ticked item the user unticks changes too.
        if (item->GetCheckState() == (checked ? T_TreeItem::CHECKED : T_TreeItem::UNCHECKED)) return;
        T_TreeView* v = View();
        Gesture([v, item, checked] { v->CheckItem(item, checked); });
        // Refused or not, the tree shows the headless states again.
        if (m_model) {
            m_r.MarkDirty(m_model);
            m_r.Flush();
        }
    });
    connect(tree, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        T_TreeItem* item = ItemOf(Tree()->itemAt(pos));
        T_TreeView* v = View();
        // A right click on another node chooses it, as a click does.
        if (item && item != v->GetSelected() && !MayLeave()) return;
        Gesture([v, item] { v->RightClickItem(item); });
    });
}

QTreeWidget* T_TreePeer::Tree() const { return static_cast<QTreeWidget*>(m_widget.data()); }

void T_TreePeer::WantRoom() {
    QTreeWidget* tree = Tree();
    if (!tree || !tree->isVisible()) return;
    // The column is as wide as its widest shown label, never narrower than the tree.
    const int extra = tree->header()->sectionSize(0) - tree->viewport()->width();
    if (extra <= 0 || WidenSplitPane(tree, extra)) return;
    if (m_r.treeWantsRoom) m_r.treeWantsRoom(tree, extra);
}

bool T_TreePeer::Contains(const T_TreeItem* p) const {
    // Walks only what exists: items whose children are still to come are not filled here.
    std::function<bool(const T_TreeItem&)> in = [&](const T_TreeItem& i) {
        if (&i == p) return true;
        if (i.HasDeferredChildren()) return false;
        for (const auto& c : i.GetChildren())
            if (in(*c)) return true;
        return false;
    };
    if (!m_model) return false;
    for (const auto& r : View()->GetRoots())
        if (in(*r)) return true;
    return false;
}

T_TreeItem* T_TreePeer::ItemOf(QTreeWidgetItem* q) const {
    if (!q || !m_model) return nullptr;
    auto* item = reinterpret_cast<T_TreeItem*>(q->data(0, Qt::UserRole).value<quintptr>());
    return item && Contains(item) ? item : nullptr;
}

QTreeWidgetItem* T_TreePeer::QtItemOf(const T_TreeItem* item) const {
    auto it = m_items.find(item);
    return it == m_items.end() ? nullptr : it->second;
}

void T_TreePeer::Sync() {
    T_QtPeer::Sync();
    QTreeWidget* tree = Tree();
    T_TreeView* v = View();
    if (!tree || !v) return;
    const bool reread = rereadOnly;
    rereadOnly = false;
    if (!reread || !m_read || T_TreeItem::Revision() != m_revision || v->GetSelected() != m_selectedSeen ||
        v->GetPictureList() != m_picturesSeen || v->AcceptsInput() != m_inputSeen) {
        if (T_PictureList* pl = v->GetPictureList()) tree->setIconSize(QSize(pl->GetWidth(), pl->GetHeight()));
        m_items.clear();
        SyncItems(nullptr, v->GetRoots(), true);
        // After the read: the children it filled on the way count as seen.
        m_revision = T_TreeItem::Revision();
        m_selectedSeen = v->GetSelected();
        m_picturesSeen = v->GetPictureList();
        m_inputSeen = v->AcceptsInput();
        m_read = true;
    }
    QTreeWidgetItem* sel = QtItemOf(v->GetSelected());
    if (sel != tree->currentItem()) {
        if (sel) {
            tree->setCurrentItem(sel);
            tree->scrollToItem(sel);
        } else {
            tree->setCurrentItem(nullptr);
            tree->clearSelection();
        }
    }
}

void T_TreePeer::SyncItems(QTreeWidgetItem* parent, const std::vector<std::unique_ptr<T_TreeItem>>& items, bool top) {
    QTreeWidget* tree = Tree();
    int have = top ? tree->topLevelItemCount() : parent->childCount();
    for (size_t i = 0; i < items.size(); ++i) {
        QTreeWidgetItem* q;
        if (static_cast<int>(i) < have) {
            q = top ? tree->topLevelItem(static_cast<int>(i)) : parent->child(static_cast<int>(i));
        } else {
            q = new QTreeWidgetItem;
            if (top) tree->addTopLevelItem(q);
            else parent->addChild(q);
        }
        SyncItem(q, *items[i]);
    }
    for (int i = have - 1; i >= static_cast<int>(items.size()); --i)
        delete (top ? tree->takeTopLevelItem(i) : parent->takeChild(i));
}

void T_TreePeer::SyncItem(QTreeWidgetItem* q, T_TreeItem& item) {
    m_items[&item] = q;
    // Every gesture reads the trees again: what stayed is not set again, since each setting
    // tells the view to draw the item anew.
    const quintptr key = reinterpret_cast<quintptr>(&item);
    if (q->data(0, Qt::UserRole).value<quintptr>() != key) q->setData(0, Qt::UserRole, QVariant::fromValue(key));
    if (q->text(0) != ToQt(item.GetText())) {
        q->setText(0, ToQt(item.GetText()));
        // The tree may be narrower than a deep node's name.
        q->setToolTip(0, ToQt(item.GetText()));
    }
    if (q->font(0).bold() != item.IsBold()) {
        QFont f = q->font(0);
        f.setBold(item.IsBold());
        q->setFont(0, f);
    }
    if (item.HasCheckBox()) {
        const Qt::CheckState st = item.GetCheckState() == T_TreeItem::CHECKED   ? Qt::Checked
                                  : item.GetCheckState() == T_TreeItem::PARTIAL ? Qt::PartiallyChecked
                                                                                : Qt::Unchecked;
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (View()->AcceptsInput()) f |= Qt::ItemIsUserCheckable;
        if (q->flags() != f) q->setFlags(f);
        if (q->data(0, Qt::CheckStateRole).isNull() || q->checkState(0) != st) q->setCheckState(0, st);
    }
    T_PictureList* pl = View()->GetPictureList();
    int picture = item.GetShownPicture(View()->GetSelected() == &item);
    // The picture's key stands beside the icon, which cannot be compared.
    const QString shown = pl && picture >= 0 ? ToQt(pl->KeyAt(picture)) : QString();
    const QVariant before = q->data(0, kShownPictureRole);
    if (!before.isValid() || before.toString() != shown) {
        // One picture for another of the same size leaves the label's width as it is: the model
        // stays quiet, else the column measures every shown label again for each picture (the
        // two a choice changes cost more than the rest of the walk), and only the item is drawn.
        QTreeWidget* tree = Tree();
        const bool sameRoom = before.isValid() && !before.toString().isEmpty() && !shown.isEmpty();
        {
            const QSignalBlocker quiet(sameRoom ? tree->model() : nullptr);
            q->setIcon(0, pl && picture >= 0 ? m_r.Icon(pl->KeyAt(picture)) : QIcon());
            q->setData(0, kShownPictureRole, shown);
        }
        if (sameRoom) tree->viewport()->update(tree->visualItemRect(q));
    }
    if (item.IsExpanded()) {
        // Only an opened item fills its children; a closed one only shows that it has some.
        SyncItems(q, item.GetChildren(), false);
        q->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
        if (!q->isExpanded()) q->setExpanded(true);
    } else {
        bool hasChildren = item.HasDeferredChildren() || !item.GetChildren().empty();
        if (q->isExpanded()) q->setExpanded(false);
        qDeleteAll(q->takeChildren());
        q->setChildIndicatorPolicy(hasChildren ? QTreeWidgetItem::ShowIndicator : QTreeWidgetItem::DontShowIndicatorWhenChildless);
    }
}

// ---- main window

class T_QtMainWindow : public QMainWindow {
public:
    explicit T_QtMainWindow(T_MainWindowPeer* peer) : m_peer(peer) {}
    T_MainWindowPeer* m_peer;
protected:
    void closeEvent(QCloseEvent* e) override {
        if (m_peer && m_peer->canClose && !m_peer->canClose()) {
            e->ignore();
            m_peer->CloseCancelled();
            return;
        }
        e->accept();
        // Told once the close is done, through the peer as it is then: the desktop may have
        // ended with its peers in between.
        if (m_peer && m_peer->onClosed) QTimer::singleShot(0, this, [this] { if (m_peer && m_peer->onClosed) m_peer->onClosed(); });
    }
    void moveEvent(QMoveEvent* e) override {
        QMainWindow::moveEvent(e);
        if (m_peer) m_peer->GeometryChanged();
    }
    void resizeEvent(QResizeEvent* e) override {
        QMainWindow::resizeEvent(e);
        if (m_peer) m_peer->GeometryChanged();
    }
};

T_MainWindowPeer::T_MainWindowPeer(T_QtRenderer& r, T_MainWindow* model) : T_QtPeer(r, model) {
    m_window = new T_QtMainWindow(this);
    m_window->setObjectName("PexumMainWindow");
    m_central = new QWidget(m_window);
    m_centralLayout = new QVBoxLayout(m_central);
    m_centralLayout->setContentsMargins(0, 0, 0, 0);
    m_window->setCentralWidget(m_central);
    m_toolBar = m_window->addToolBar(QString());
    m_toolBar->setObjectName("PexumToolBar");
    m_toolBar->setMovable(false);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_window->setDockOptions(QMainWindow::AnimatedDocks);
    SetWidget(m_window);
    r.treeWantsRoom = [this](QWidget* tree, int extra) { FitNavigation(tree, extra); };
}

T_MainWindowPeer::~T_MainWindowPeer() {
    m_r.treeWantsRoom = nullptr;
    if (m_window) {
        m_window->m_peer = nullptr;
        m_window->deleteLater();
    }
}

QMainWindow* T_MainWindowPeer::Window() const { return m_window; }
QWidget* T_MainWindowPeer::Container() const { return m_central; }

void T_MainWindowPeer::ApplyTitle() {
    // "record[*] - module title - Pexum": what is open first, as desktop programs do.
    QString title = ToQt(Main()->GetText());
    QStringList parts;
    if (!m_record.isEmpty()) parts << m_record + QStringLiteral("[*]");
    if (!title.isEmpty()) parts << (m_record.isEmpty() ? title + QStringLiteral("[*]") : title);
    parts << (parts.isEmpty() ? QStringLiteral("Pexum[*]") : QStringLiteral("Pexum"));
    QString full = parts.join(QStringLiteral(" - "));
    if (m_window->windowTitle() != full) m_window->setWindowTitle(full);
    if (m_window->isWindowModified() != m_modified) m_window->setWindowModified(m_modified);
}

void T_MainWindowPeer::ShowDocument(const QString& record, bool modified) {
    m_record = record;
    m_modified = modified;
    if (m_window) ApplyTitle();
}

void T_MainWindowPeer::ShowAccess(const QString& text) {
    if (!m_window) return;
    if (!m_access) {
        m_access = new QLabel(m_window->statusBar());
        m_access->setObjectName(QStringLiteral("PexumAccessState"));
        m_window->statusBar()->addPermanentWidget(m_access);
    }
    m_access->setText(text);
    m_window->statusBar()->setVisible(true);
}

void T_MainWindowPeer::ShowMessage(const QString& text) {
    if (!m_window) return;
    m_window->statusBar()->setVisible(true);
    m_window->statusBar()->showMessage(text, 8000);
}

void T_MainWindowPeer::CloseCancelled() {
    m_closing = false;
    if (Main()) Main()->CancelClose();
}

void T_MainWindowPeer::GeometryChanged() {
    if (Quiet() || !m_window || !m_window->isVisible()) return;
    if (m_window->isMaximized() || m_window->isMinimized() || m_window->isFullScreen()) return;
    QRect g = m_window->geometry();
    Main()->SetRect({g.x(), g.y(), g.width(), g.height()});
}

void T_MainWindowPeer::NavigationResized() {
    if (Quiet() || !m_window || !m_window->isVisible() || m_docks.empty() || !m_docks.front()) return;
    m_navigationApplied = m_docks.front()->width();
    // The program's own widening for the tree is no width the user chose (the dock's layout may
    // round it by a few pixels).
    if (std::abs(m_navigationApplied - m_navigationFitted) <= 8) {
        m_navigationFitted = m_navigationApplied;
        return;
    }
    Main()->SetNavigationWidth(m_navigationApplied);
}

// The navigation widens to show its tree's labels whole, up to two fifths of the window; beyond
// that the tree scrolls. A width the user gave it (now or in an earlier session) stays. The
// labels come before a page's room: a page short of room scrolls, its lists and fields whole,
// where a cut label would leave the user guessing which node is which.
void T_MainWindowPeer::FitNavigation(QWidget* tree, int extra) {
    if (!m_window || m_docks.empty() || !m_docks.front() || !m_docks.front()->isAncestorOf(tree) || Main()->GetNavigationWidth() > 0) return;
    QDockWidget* dock = m_docks.front();
    // Within what the window's layout can take from the centre: the page's scrolling area
    // gives up its room, a page without one (or the area's own least width) does not.
    const int room = std::max(m_central->width() - m_central->minimumSizeHint().width(), 0);
    const int width = std::min({dock->width() + extra + 2, m_window->width() * 2 / 5, dock->width() + room});
    if (width <= dock->width()) return;
    m_navigationFitted = width;
    m_window->resizeDocks({dock}, {width}, Qt::Horizontal);
    // A page that comes needing more room takes it back.
    if (QScrollArea* area = PageArea(); area && !area->widget()->property("pexumGivesRoom").toBool()) {
        area->widget()->setProperty("pexumGivesRoom", true);
        for (QEvent::Type type : {QEvent::LayoutRequest, QEvent::Resize})
            area->widget()->installEventFilter(new T_ResizeWatch(area->widget(), [win = m_window] {
                // The window outlives its peer for a moment: asked only while both are there.
                QTimer::singleShot(0, win, [win] { if (win && win->m_peer) win->m_peer->GiveRoomToPage(); });
            }, type));
    }
}

// The scrolling area of the central page (the outermost), null when it has none.
QScrollArea* T_MainWindowPeer::PageArea() const {
    for (QScrollArea* area : m_central->findChildren<QScrollArea*>()) {
        bool outer = area->isVisible() && area->widget();
        for (QWidget* p = area->parentWidget(); outer && p && p != m_central; p = p->parentWidget()) outer = !qobject_cast<QScrollArea*>(p);
        if (outer) return area;
    }
    return nullptr;
}

// The room the central page has beyond what its content needs (below 0: it scrolls).
int T_MainWindowPeer::PageSpare() const {
    if (QScrollArea* area = PageArea()) return area->viewport()->width() - area->widget()->minimumSizeHint().width();
    return m_central->width() - m_central->minimumSizeHint().width();
}

void T_MainWindowPeer::GiveRoomToPage() {
    if (!m_window || m_docks.empty() || !m_docks.front() || m_navigationFitted <= m_navigationBase) return;
    QDockWidget* dock = m_docks.front();
    // A width the user gave stays.
    if (dock->width() != m_navigationFitted || Main()->GetNavigationWidth() > 0) return;
    int missing = -PageSpare();
    // Only what the shown tree's labels leave spare: with the tree hidden (an editor's details
    // shown in its place), all of it.
    for (QTreeWidget* tree : dock->findChildren<QTreeWidget*>())
        if (auto* labels = dynamic_cast<T_LabelTree*>(tree); labels && labels->isVisible())
            missing = std::min(missing, labels->viewport()->width() - labels->LabelsWidth());
    if (missing <= 0) return;
    const int width = std::max(m_navigationBase, dock->width() - missing);
    if (width >= dock->width()) return;
    m_navigationFitted = width;
    m_window->resizeDocks({dock}, {width}, Qt::Horizontal);
}

void T_MainWindowPeer::Sync() {
    T_MainWindow* w = Main();
    if (!m_window || !w) return;
    ApplyTitle();
    // The status line shows once the module made one (or has something to say).
    m_window->statusBar()->setVisible(w->GetStatusBarParts() > 0 || !w->GetStatusText().empty() || m_access);
    if (w->GetStatusCount() != m_statusSeen) {
        m_statusSeen = w->GetStatusCount();
        m_window->statusBar()->showMessage(ToQt(w->GetStatusText()));
    }
    const T_Rect& r = w->GetRect();
    if (!r.IsEmpty() && m_window->geometry() != QRect(r.left, r.top, r.width, r.height))
        m_window->setGeometry(r.left, r.top, r.width, r.height);
    BuildMenus();
    m_toolBar->setVisible(w->IsToolBarShown() && !w->GetToolBar().items.empty());
    // Check marks are cheap to show; the enabling is asked for when it can have changed.
    RefreshChecks();
    Relayout();
    // The navigation keeps the width the user dragged it to, also from the last session.
    if (w->GetNavigationWidth() > 0 && w->GetNavigationWidth() != m_navigationApplied && !m_docks.empty() && m_docks.front()) {
        m_navigationApplied = w->GetNavigationWidth();
        m_window->resizeDocks({m_docks.front().data()}, {m_navigationApplied}, Qt::Horizontal);
    }
    if (w->IsCloseRequested() && m_window->isVisible() && !m_closing) {
        m_closing = true;
        QTimer::singleShot(0, m_window, [win = m_window] { if (win) win->close(); });
    }
}

void T_MainWindowPeer::Relayout() {
    T_MainWindow* w = Main();
    std::vector<QWidget*> placed;
    for (const auto& c : w->GetChildren()) {
        T_QtPeer* p = m_r.FindPeer(c.get());
        if (!p || !p->Widget()) continue;
        placed.push_back(p->Widget());
    }
    if (placed == m_placed) return;
    m_placed = placed;
    for (const auto& c : w->GetChildren()) {
        T_QtPeer* p = m_r.FindPeer(c.get());
        if (!p || !p->Widget()) continue;
        QWidget* qw = p->Widget();
        if (dynamic_cast<T_OutlookBar*>(c.get())) {
            bool docked = false;
            for (auto& d : m_docks)
                if (d && d->widget() == qw) docked = true;
            if (docked) continue;
            auto* dock = new QDockWidget(m_window);
            dock->setObjectName(QStringLiteral("PexumDock%1").arg(c->GetId()));
            dock->setWindowTitle(ToQt(c->GetName()));
            dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
            dock->setTitleBarWidget(new QWidget(dock));
            dock->setWidget(qw);
            m_window->addDockWidget(Qt::LeftDockWidgetArea, dock);
            m_navigationApplied = w->GetNavigationWidth();
            // Without a width of the user's, the program's own, which its tree may widen.
            m_navigationBase = c->width > 0 ? c->width : 340;
            if (m_navigationApplied <= 0) m_navigationFitted = m_navigationBase;
            m_window->resizeDocks({dock}, {m_navigationApplied > 0 ? m_navigationApplied : m_navigationFitted}, Qt::Horizontal);
            dock->installEventFilter(new T_ResizeWatch(dock, [this] { NavigationResized(); }));
            m_docks.push_back(dock);
        } else if (m_centralLayout->indexOf(qw) < 0) {
            m_centralLayout->addWidget(qw, 1);
        }
    }
}

bool T_MainWindowPeer::Offered(const T_MenuItem& item) const {
    // Commands the module did not register on the window do not reach it; while it registered
    // none, the menu resource is offered as it stands.
    const auto& registered = Main()->GetRegisteredCommands();
    if (item.separator || item.IsSubMenu() || item.commandId == 0 || registered.empty()) return true;
    return Main()->IsCommandRegistered(item.commandId);
}

QAction* T_MainWindowPeer::MakeAction(const T_MenuItem& item, QObject* owner, bool withShortcut) {
    QString text = ToQt(item.text.empty() ? TGetResource().GetText(item.textKey) : item.text);
    // A command's own text wins wherever the command appears.
    if (T_Command* cmd = Main()->FindCommand(item.commandId); cmd && !cmd->GetText().empty()) text = ToQt(cmd->GetText());
    int id = item.commandId;
    const T_DesktopCommand* desktop = FindDesktopCommand(id);
    // The theme's picture where a standard action fits; the module's own otherwise.
    QIcon own = m_r.Icon(item.pictureKey.empty() ? T_LStringW(L"GP_BEFEHL_" + T_LStringW::Number(id)) : item.pictureKey);
    QIcon icon = desktop && desktop->themeIcon ? QIcon::fromTheme(QString::fromLatin1(desktop->themeIcon), own) : own;
    auto* a = new QAction(icon, text, owner);
    a->setData(id);
    // Only one action of a command carries its shortcut (two would cancel each other out).
    if (withShortcut && desktop && !desktop->Keys().isEmpty()) {
        a->setShortcuts(desktop->Keys());
        a->setShortcutContext(Qt::WindowShortcut);
    }
    QString tip = QString(text).remove('&');
    T_LStringW tipKey = FromQt(TooltipKey(id));
    // Tooltips are written in both languages where there is one: asked of the shown language
    // only, since a key found in none would read every other language at start.
    if (TGetResource().HasText(tipKey, TGetResource().GetLanguage())) tip = ToQt(TGetResource().GetText(tipKey));
    if (!a->shortcut().isEmpty()) tip += QStringLiteral(" (%1)").arg(a->shortcut().toString(QKeySequence::NativeText));
    a->setToolTip(tip);
    a->setStatusTip(tip);
    connect(a, &QAction::triggered, this, [this, id] {
        if (Quiet()) return;
        m_r.Gesture(m_model, [id] {
            if (ICommandTarget* t = ICommandTarget::Active()) t->ExecuteCommand(id);
        });
    });
    m_actions.push_back({a, id});
    return a;
}

void T_MainWindowPeer::AddMenuItems(QMenu* menu, const std::vector<T_MenuItem>& items) {
    for (const auto& item : items) {
        if (!Offered(item)) continue;
        if (item.separator) {
            menu->addSeparator();
        } else if (item.IsSubMenu()) {
            QMenu* sub = menu->addMenu(m_r.Icon(item.pictureKey), ToQt(item.text.empty() ? TGetResource().GetText(item.textKey) : item.text));
            AddMenuItems(sub, item.children);
            connect(sub, &QMenu::aboutToShow, this, [this] { RefreshCommands(); });
        } else if (item.commandId != 0) {
            menu->addAction(MakeAction(item, menu, true));
        }
    }
    AddMnemonics(menu);
}

namespace {
// Gives every entry of a menu without one a mnemonic: the first letter of its text that no
// entry before it took.
void AddMnemonicsTo(const QList<QAction*>& actions) {
    QSet<QChar> used;
    for (QAction* a : actions) {
        int amp = a->text().indexOf('&');
        if (amp >= 0 && amp + 1 < a->text().size()) used.insert(a->text().at(amp + 1).toLower());
    }
    for (QAction* a : actions) {
        QString t = a->text();
        if (a->isSeparator() || t.isEmpty() || t.contains('&')) continue;
        for (int i = 0; i < t.size(); ++i) {
            QChar c = t.at(i).toLower();
            if (!c.isLetterOrNumber() || used.contains(c)) continue;
            used.insert(c);
            t.insert(i, '&');
            a->setText(t);
            break;
        }
    }
}

void Describe(const std::vector<T_MenuItem>& items, std::ostringstream& out) {
    for (const auto& i : items) {
        out << i.commandId << ',' << i.textKey.ToUtf8() << ',' << i.text.ToUtf8() << ',' << i.pictureKey.ToUtf8() << ',' << i.separator << '[';
        Describe(i.children, out);
        out << ']';
    }
}
}  // namespace

void T_MainWindowPeer::AddMnemonics(QWidget* menu) { AddMnemonicsTo(menu->actions()); }

void T_MainWindowPeer::AddAbout() {
    // The program's name and version, at the end of the menu that holds the help (a menu bar
    // without the help command has none).
    QMenu* help = nullptr;
    for (QMenu* m : std::as_const(m_menus))
        for (auto& [a, id] : m_actions)
            if (m && id == 32 && a && m->actions().contains(a.data())) help = m;
    if (!help) return;
    help->addSeparator();
    QAction* about = help->addAction(QIcon::fromTheme(QStringLiteral("help-about")), ToQt(TGetResource().GetText(L"TST_UEBER_PEXUM")));
    about->setObjectName(QStringLiteral("PexumAbout"));
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this, [this] {
        QString version = QCoreApplication::applicationVersion();
        QMessageBox box(m_window);
        box.setWindowTitle(ToQt(TGetResource().GetText(L"TST_UEBER_PEXUM")).remove('&'));
        box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
        box.setTextFormat(Qt::PlainText);
        box.setText(ToQt(TGetResource().GetText(L"TST_UEBER_PEXUM_TEXT", FromQt(version))));
        box.setStandardButtons(QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setText(ToQt(TGetResource().GetText(L"TST_OK")));
        box.exec();
    });
}

void T_MainWindowPeer::BuildMenus() {
    T_MainWindow* w = Main();
    std::ostringstream sig;
    Describe(w->GetMenuBar().items, sig);
    sig << '|';
    Describe(w->GetToolBar().items, sig);
    sig << '|';
    for (int id : w->GetRegisteredCommands()) {
        T_Command* cmd = w->FindCommand(id);
        sig << id << ':' << (cmd ? cmd->GetText().ToUtf8() : std::string()) << ',';
    }
    if (sig.str() == m_menuSignature) return;
    m_menuSignature = sig.str();

    for (auto& [a, id] : m_actions)
        if (a) a->deleteLater();
    m_actions.clear();
    m_window->menuBar()->clear();
    for (auto& m : m_menus)
        if (m) m->deleteLater();
    m_menus.clear();
    for (const auto& top : w->GetMenuBar().items) {
        if (!Offered(top) || top.separator) continue;
        QString text = ToQt(top.text.empty() ? TGetResource().GetText(top.textKey) : top.text);
        if (top.IsSubMenu()) {
            auto* menu = new QMenu(text, m_window->menuBar());
            AddMenuItems(menu, top.children);
            connect(menu, &QMenu::aboutToShow, this, [this] { RefreshCommands(); });
            m_window->menuBar()->addMenu(menu);
            m_menus.push_back(menu);
        } else if (top.commandId != 0) {
            m_window->menuBar()->addAction(MakeAction(top, m_window->menuBar(), true));
        }
    }
    AddAbout();
    AddMnemonics(m_window->menuBar());
    m_toolBar->clear();
    m_toolBar->setWindowTitle(ToQt(w->GetToolBarCaption()));
    for (const auto& item : w->GetToolBar().items) {
        if (!Offered(item)) continue;
        if (item.separator) m_toolBar->addSeparator();
        else if (item.commandId != 0) m_toolBar->addAction(MakeAction(item, m_toolBar, false));
    }
    RefreshCommands();
}

void T_MainWindowPeer::RefreshCommands(bool toolBarOnly) {
    ICommandTarget* t = ICommandTarget::Active();
    // Actions with a shortcut are kept up to date too: a disabled one would not hear its keys.
    for (auto& [a, id] : m_actions)
        if (a && (!toolBarOnly || a->parent() == m_toolBar || !a->shortcut().isEmpty())) a->setEnabled(t && t->IsCommandEnabled(id));
    RefreshChecks();
}

void T_MainWindowPeer::RefreshChecks() {
    // A command with a check mark shows it wherever it appears.
    for (auto& [a, id] : m_actions) {
        if (!a) continue;
        T_Command* cmd = Main()->FindCommand(id);
        bool checked = cmd && cmd->GetCheck() == 1;
        if (a->isCheckable() != checked) a->setCheckable(checked);
        if (a->isChecked() != checked) a->setChecked(checked);
    }
}

// ---- factory

std::unique_ptr<T_QtPeer> CreatePeer(T_QtRenderer& r, T_Widget& w, QWidget* parent) {
    if (auto* t = dynamic_cast<T_TabContainer*>(&w)) return std::make_unique<T_TabPeer>(r, t, parent);
#ifdef PEXUM_HAVE_SPLITBAR
    if (auto* s = dynamic_cast<T_SplitBar*>(&w)) return std::make_unique<T_SplitPeer>(r, s, parent);
#endif
    if (auto* s = dynamic_cast<T_ScrollablePanel*>(&w)) return std::make_unique<T_ScrollPeer>(r, s, parent);
    if (auto* g = dynamic_cast<T_GroupBox*>(&w)) return std::make_unique<T_GroupBoxPeer>(r, g, parent);
    if (auto* l = dynamic_cast<T_Label*>(&w)) return std::make_unique<T_LabelPeer>(r, l, parent);
    if (auto* b = dynamic_cast<T_PushButton*>(&w)) return std::make_unique<T_ButtonPeer>(r, b, parent);
    if (auto* e = dynamic_cast<T_Edit*>(&w)) return std::make_unique<T_EditPeer>(r, e, parent);
    if (auto* c = dynamic_cast<T_CheckBox*>(&w)) return std::make_unique<T_CheckPeer>(r, c, parent);
    if (auto* m = dynamic_cast<T_MultilanguageRTF*>(&w)) return std::make_unique<T_RichTextPeer>(r, m, parent);
    if (auto* c = dynamic_cast<T_ComboBox*>(&w)) return std::make_unique<T_ComboPeer>(r, c, parent);
    if (auto* l = dynamic_cast<T_ListView*>(&w)) return std::make_unique<T_ListPeer>(r, l, parent);
    if (auto* t = dynamic_cast<T_TreeView*>(&w)) return std::make_unique<T_TreePeer>(r, t, parent);
    if (auto* p = dynamic_cast<T_PictureViewer*>(&w)) return std::make_unique<T_PicturePeer>(r, p, parent);
#ifdef PEXUM_HAVE_GRID
    if (auto* g = dynamic_cast<T_GridWidget*>(&w)) return std::make_unique<T_GridPeer>(r, g, parent);
#endif
#ifdef PEXUM_HAVE_PICTUREPICKER
    if (auto* p = dynamic_cast<T_PicturePicker*>(&w)) return std::make_unique<T_PickerPeer>(r, p, parent);
#endif
    // Panels, navigation bars, dialog windows and any widget of a kind not known here: a
    // container, so that what lies on it still shows.
    return std::make_unique<T_ContainerPeer>(r, &w, new QWidget(parent));
}
