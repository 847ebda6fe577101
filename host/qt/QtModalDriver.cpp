#include "host/qt/QtModalDriver.h"
#include "host/qt/GuiTasks.h"
#include "host/qt/BusyCursor.h"
#include "host/qt/DesktopCommands.h"
#include "platform/framework/Settings.h"
#include "platform/widgets/Resource.h"
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>
#include <QScrollArea>
#include <QStyle>
#include <QGuiApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QShortcut>
#include <QMenu>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <cstdlib>
#include <unistd.h>
#include <sys/stat.h>
#include <QMainWindow>
#include <QUrl>
#include <QVBoxLayout>
#include <atomic>
#include <thread>

namespace {
// How long work runs before its progress dialog appears.
constexpr int kProgressDelayMs = 500;

// Modal things asked for on a worker thread are shown by the user-interface thread, which
// waits for the worker in an event loop of its own.
template <class F> auto OnGui(F f) -> decltype(f()) {
    if (!qApp || QThread::currentThread() == qApp->thread()) return f();
    decltype(f()) result{};
    ALU_GuiTasks::RunAndWait([&] { result = f(); });
    return result;
}

QString Text(const T_LStringW& key) { return ToQt(TGetResource().GetText(key)); }

// Buttons answer to Alt and a letter: the first letter of each text that no button before it took.
void GiveMnemonics(const QList<QAbstractButton*>& buttons) {
    QSet<QChar> used;
    for (QAbstractButton* b : buttons) {
        QString t = b->text();
        if (t.contains('&')) continue;
        for (int i = 0; i < t.size(); ++i) {
            QChar c = t.at(i).toLower();
            if (!c.isLetterOrNumber() || used.contains(c)) continue;
            used.insert(c);
            b->setText(t.insert(i, '&'));
            break;
        }
    }
}

QString ItemText(const T_MenuItem& item) { return ToQt(item.text.empty() ? TGetResource().GetText(item.textKey) : item.text); }

class T_ComponentDialog : public QDialog {
public:
    using QDialog::QDialog;
    std::function<void()> onReject;
    // Until the user sizes it: a dialog whose content asks for more room after it opened (its
    // lists filled, its panes given their widths) grows to it.
    bool growsToHint = false;
    void reject() override {
        if (onReject) onReject();
        QDialog::reject();
    }
protected:
    bool event(QEvent* e) override {
        const bool done = QDialog::event(e);
        if (e->type() == QEvent::LayoutRequest && growsToHint && isVisible()) {
            const QSize want = sizeHint().expandedTo(size());
            if (want != size()) Resize(want);
        }
        return done;
    }
    // Qt places a dialog over its parent when it is shown; one that grows afterwards (its lists
    // asking for their columns) would reach past the screen's edge with its buttons.
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        KeepOnScreen();
    }
    void resizeEvent(QResizeEvent* e) override {
        QDialog::resizeEvent(e);
        if (isVisible() && e->spontaneous() && m_asked.isValid() && e->size() != m_asked) growsToHint = false;
        if (isVisible()) KeepOnScreen();
    }
private:
    QSize m_asked;
    void Resize(const QSize& s) {
        m_asked = s;
        resize(s);
    }
    void KeepOnScreen() {
        QScreen* s = screen();
        if (!s) return;
        const QRect room = s->availableGeometry();
        // What grew past the screen is taken back to it: its lists scroll inside.
        const QSize frame = frameGeometry().size() - size();
        const QSize fits = size().boundedTo(room.size() - frame).expandedTo(minimumSize());
        if (fits != size()) {
            Resize(fits);
            return;
        }
        const QPoint at = OntoRoom(frameGeometry(), room);
        if (at != frameGeometry().topLeft()) move(at);
    }
};

// Shows the progress of a worker; the user's cancel only asks the worker to stop, the
// dialog stays until its thread has ended.
class T_ProgressDialog : public QDialog {
public:
    using QDialog::QDialog;
    std::function<void()> onCancel;
    void reject() override {
        if (onCancel) onCancel();
    }
};
}  // namespace

QWidget* T_QtModalDriver::Parent() const {
    if (QWidget* active = QApplication::activeModalWidget()) return active;
    if (m_parent && m_parent->isVisible()) return m_parent;
    return QApplication::activeWindow();
}

int T_QtModalDriver::ResultOf(int buttons, int standardButton) {
    switch (standardButton) {
    case QMessageBox::Ok: return buttons == 1 ? T_MessageBox::ResConfirm : T_MessageBox::ResOk;
    case QMessageBox::Cancel: return T_MessageBox::ResCancel;
    case QMessageBox::Yes: return T_MessageBox::ResYes;
    case QMessageBox::No: return T_MessageBox::ResNo;
    default: return buttons == 2 ? T_MessageBox::ResNo : T_MessageBox::ResCancel;
    }
}

namespace {
// After a box or dialog closed, the window it stood over takes the activation back where no
// other did: a desktop without a window manager leaves it with no window, and the main
// window's keys (Ctrl+S) would then reach no command while its tool bar still does.
class T_ActivationBack {
public:
    explicit T_ActivationBack(QWidget* parent) : m_window(parent ? parent->window() : nullptr) {}
    ~T_ActivationBack() {
        QWidget* modal = QApplication::activeModalWidget();
        if (m_window && m_window->isVisible() && !QApplication::activeWindow() && (!modal || modal == m_window)) m_window->activateWindow();
    }
    T_ActivationBack(const T_ActivationBack&) = delete;
    T_ActivationBack& operator=(const T_ActivationBack&) = delete;

private:
    QPointer<QWidget> m_window;
};

// A box taller than the screen puts its buttons out of reach: its text keeps the lines that fit
// and says how many more there are, the whole text in its details. A long line counts as the
// lines it wraps to in the narrowest width the box gives its text.
void FitTextToScreen(QMessageBox& box, QWidget* parent) {
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const int height = screen ? screen->availableGeometry().height() : 800;
    // The title bar, the icon's margins, the buttons and their gaps, the details' button.
    const int room = std::max(height - 200, 120);
    const QFontMetrics fm(box.font());
    constexpr int kWrapWidth = 420;
    auto tall = [&](const QString& t) { return fm.boundingRect(QRect(0, 0, kWrapWidth, 1 << 20), Qt::TextWordWrap, t).height(); };
    const QString whole = box.text();
    if (tall(whole) <= room) return;
    QStringList lines = whole.split(QLatin1Char('\n'));
    QStringList kept;
    qsizetype left = lines.size();
    auto more = [&](qsizetype n) { return ToQt(TGetResource().GetText(L"TST_UND_N_WEITERE", T_LStringW::Number(static_cast<long long>(n)))); };
    for (const QString& line : lines) {
        QStringList next = kept;
        next << line << more(left - 1);
        if (tall(next.join(QLatin1Char('\n'))) > room) break;
        kept << line;
        --left;
    }
    // One line taller than the screen: as much of it as fits.
    if (kept.isEmpty() && !lines.isEmpty()) {
        QString first = lines.front();
        while (first.size() > 1 && tall(first + QStringLiteral(" …\n") + more(left - 1)) > room) first.chop(std::max<qsizetype>(first.size() / 8, 1));
        kept << first + QStringLiteral(" …");
        --left;
    }
    kept << more(left);
    box.setText(kept.join(QLatin1Char('\n')));
    box.setDetailedText(box.detailedText().isEmpty() ? whole : whole + QStringLiteral("\n\n") + box.detailedText());
}
}  // namespace

int T_QtModalDriver::RunMessageBox(const T_MessageBoxData& data) {
    return OnGui([&]() -> int {
        // One action that meets the same thing twice (no entries in a list and in its
        // explorer) tells it once: a plain information is not repeated within a gesture.
        if (data.buttons == 0 && m_r.InGesture()) {
            if (data.text == m_lastInfo && m_lastInfoGesture == m_r.GestureSerial()) return T_MessageBox::ResOk;
            m_lastInfo = data.text;
            m_lastInfoGesture = m_r.GestureSerial();
        }
        T_BusyCursor::UserWait waiting;
        QWidget* parent = Parent();
        T_ActivationBack back(parent);
        QMessageBox box(parent);
        switch (data.icon) {
        case 1: box.setIcon(QMessageBox::Information); break;
        case 2: box.setIcon(QMessageBox::Question); break;
        case 3: box.setIcon(QMessageBox::Critical); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
        }
        QString caption = ToQt(data.caption);
        if (caption.isEmpty()) caption = parent && !parent->window()->windowTitle().isEmpty() ? parent->window()->windowTitle() : QStringLiteral("Pexum");
        box.setWindowTitle(caption);
        box.setTextFormat(Qt::PlainText);
        box.setText(ToQt(data.text));
        if (!data.detail.empty()) box.setDetailedText(ToQt(data.detail));
        switch (data.buttons) {
        case 1:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Cancel);
            box.button(QMessageBox::Ok)->setText(Text(L"TST_OK"));
            box.button(QMessageBox::Cancel)->setText(Text(L"TST_ABBRECHEN"));
            break;
        case 2:
            // A yes/no question asks before something is done that cannot be undone (a delete):
            // Enter answers no.
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::No);
            box.setEscapeButton(QMessageBox::No);
            box.button(QMessageBox::Yes)->setText(Text(L"TST_JA"));
            box.button(QMessageBox::No)->setText(Text(L"TST_NEIN"));
            break;
        case 3:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::Cancel);
            box.button(QMessageBox::Yes)->setText(Text(L"TST_JA"));
            box.button(QMessageBox::No)->setText(Text(L"TST_NEIN"));
            box.button(QMessageBox::Cancel)->setText(Text(L"TST_ABBRECHEN"));
            break;
        default:
            box.setStandardButtons(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Ok);
            box.button(QMessageBox::Ok)->setText(Text(L"TST_OK"));
            break;
        }
        FitTextToScreen(box, parent);
        GiveMnemonics(box.buttons());
        box.exec();
        QAbstractButton* clicked = box.clickedButton();
        return ResultOf(data.buttons, clicked ? static_cast<int>(box.standardButton(clicked)) : 0);
    });
}

namespace {
// A dialog opens at the size it asks for (or the one the user left it at) within the screen it
// opens on. What is taller or wider than the screen scrolls inside the dialog, its buttons
// staying in sight.
void FitToScreen(QDialog& dlg, QBoxLayout& layout, QWidget* body, QSize kept) {
    QScreen* screen = dlg.parentWidget() ? dlg.parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    // Room for the window's frame and title.
    const QSize room = avail.size() - QSize(16, 40);
    QSize want = dlg.sizeHint();
    if (body && (dlg.minimumSizeHint().height() > room.height() || dlg.minimumSizeHint().width() > room.width())) {
        const int bar = dlg.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const int index = layout.indexOf(body);
        layout.removeWidget(body);
        auto* area = new QScrollArea(&dlg);
        area->setObjectName(QStringLiteral("pexumDialogScroll"));
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        area->setWidget(body);
        layout.insertWidget(index, area, 1);
        const QMargins m = layout.contentsMargins();
        const int others = want.height() - body->sizeHint().height();
        want = QSize(body->sizeHint().width() + bar + m.left() + m.right(), body->sizeHint().height() + others + bar);
    }
    if (kept.isValid()) want = kept;
    want.setWidth(std::max(want.width(), 380));
    dlg.resize(want.boundedTo(room));
}
}  // namespace

bool T_QtModalDriver::RunDialog(T_DialogWindow& d) {
    return OnGui([&]() -> bool {
        T_BusyCursor::UserWait waiting;
        T_ActivationBack back(Parent());
        T_ComponentDialog dlg(Parent());
        T_LStringW title = d.GetText();
        if (title.empty() && !d.GetCaptionKey().empty()) title = TGetResource().GetText(d.GetCaptionKey());
        dlg.setWindowTitle(title.empty() ? QStringLiteral("Pexum") : ToQt(title));
        dlg.setObjectName(ToQt(d.GetKey()));
        auto* layout = new QVBoxLayout(&dlg);

        bool closing = false, confirmed = false;
        auto finishCancel = [&] {
            if (closing) return;
            closing = true;
            // Peers go first, so that fields losing the focus write nothing after the cancel.
            m_r.DetachRoot(d);
            d.Cancel();
        };
        auto tryConfirm = [&] {
            if (closing) return;
            // A field still being typed in is finished first, as leaving it would.
            QPointer<QWidget> focus = QApplication::focusWidget();
            if (focus && dlg.isAncestorOf(focus)) focus->clearFocus();
            // A field's typing refused on the way here (the Enter that finished it, or the finish
            // just now): the refusal was told, the dialog stays; the next OK takes what it shows.
            bool refused = false;
            for (QLineEdit* line : dlg.findChildren<QLineEdit*>())
                if (line->property(kRefusedProperty).toBool()) {
                    line->setProperty(kRefusedProperty, false);
                    refused = true;
                }
            if (refused) {
                d.ResetClose();
                if (focus) focus->setFocus();
                return;
            }
            bool ok = false;
            m_r.Gesture(&d, [&] { ok = d.TryConfirm(); });
            if (!ok) {
                d.ResetClose();
                if (focus) focus->setFocus();
                return;
            }
            closing = true;
            confirmed = true;
            m_r.DetachRoot(d);
            dlg.done(QDialog::Accepted);
        };
        auto rootChanged = [&] {
            if (closing || !d.IsCloseRequested()) return;
            bool confirm = d.IsCloseConfirmed();
            d.ResetClose();
            if (confirm) tryConfirm();
            else dlg.reject();
        };
        QWidget* body = m_r.AttachRoot(d, &dlg, rootChanged);
        if (body) layout->addWidget(body, 1);
        auto* buttons = new QDialogButtonBox(&dlg);
        QPushButton* ok = buttons->addButton(Text(L"TST_OK"), QDialogButtonBox::AcceptRole);
        QPushButton* cancel = buttons->addButton(Text(L"TST_ABBRECHEN"), QDialogButtonBox::RejectRole);
        ok->setDefault(true);
        GiveMnemonics({ok, cancel});
        layout->addWidget(buttons);
        QObject::connect(ok, &QPushButton::clicked, &dlg, tryConfirm);
        QObject::connect(cancel, &QPushButton::clicked, &dlg, [&] { dlg.reject(); });
        dlg.onReject = finishCancel;
        // Find goes to the dialog's search field: the field beside its panel's default button.
        auto* find = new QShortcut(QKeySequence::Find, &dlg);
        QObject::connect(find, &QShortcut::activated, &dlg, [&] {
            std::function<T_Edit*(T_Widget&)> search = [&](T_Widget& w) -> T_Edit* {
                if (auto* b = dynamic_cast<T_PushButton*>(&w); b && b->IsDefault() && b->IsShown() && b->GetParent())
                    for (const auto& c : b->GetParent()->GetChildren())
                        if (auto* e = dynamic_cast<T_Edit*>(c.get()); e && e->IsShown()) return e;
                for (const auto& c : w.GetChildren())
                    if (T_Edit* e = search(*c)) return e;
                return nullptr;
            };
            if (T_Edit* e = search(d))
                if (auto* line = qobject_cast<QLineEdit*>(m_r.PeerOf(e))) {
                    line->setFocus(Qt::ShortcutFocusReason);
                    line->selectAll();
                }
        });

        const bool kept = d.geometryWidth > 0 && d.geometryHeight > 0;
        FitToScreen(dlg, *layout, body, kept ? QSize(d.geometryWidth, d.geometryHeight) : QSize());
        dlg.growsToHint = !kept;
        dlg.exec();
        d.geometryWidth = dlg.width();
        d.geometryHeight = dlg.height();
        finishCancel();
        return confirmed;
    });
}

int T_QtModalDriver::RunPopupMenu(const T_PopupMenu& menu, const std::function<bool(int)>& enabled) {
    return OnGui([&]() -> int {
        T_BusyCursor::UserWait waiting;
        QMenu popup(Parent());
        std::function<void(QMenu*, const std::vector<T_MenuItem>&)> add = [&](QMenu* m, const std::vector<T_MenuItem>& items) {
            for (const auto& item : items) {
                if (item.separator) {
                    m->addSeparator();
                } else if (item.IsSubMenu()) {
                    add(m->addMenu(m_r.Icon(item.pictureKey), ItemText(item)), item.children);
                } else if (item.commandId != 0) {
                    QAction* a = m->addAction(m_r.Icon(item.pictureKey), ItemText(item));
                    a->setData(item.commandId);
                    a->setEnabled(enabled && enabled(item.commandId));
                    // The key that runs the entry from its list, shown beside it.
                    a->setShortcuts(EntryKeys(item));
                    a->setShortcutVisibleInContextMenu(true);
                }
            }
        };
        add(&popup, menu.items);
        const QPoint at = menu.screenPos.given ? QPoint(menu.screenPos.x, menu.screenPos.y) : QCursor::pos();
        QAction* chosen = popup.exec(at);
        return chosen ? chosen->data().toInt() : 0;
    });
}

namespace {
const wchar_t* const kFolderSection = L"PEXUM";
const wchar_t* const kFolderKey = L"LETZTER_ORDNER";

// The folder of the last file chosen (kept in the user settings), else the user's home.
QString LastFolder() {
    T_Archive a;
    T_LStringW folder;
    if (TGetSettings().GetUserSettings().ReadArchive(kFolderSection, kFolderKey, a) && a.ReadString(folder) && QDir(ToQt(folder)).exists())
        return ToQt(folder);
    return QDir::homePath();
}
}  // namespace

void T_QtModalDriver::RememberFolderOf(const T_LStringW& chosen) {
    T_Archive a;
    a.WriteString(FromQt(QFileInfo(ToQt(chosen)).absolutePath()));
    TGetSettings().GetUserSettings().WriteArchive(kFolderSection, kFolderKey, a);
}

QString T_QtModalDriver::StartFolder(const T_LStringW& asked) {
    // A folder (or a file in one) the caller names counts; a bare name or nothing starts where
    // the user chose last, never in the program's working folder.
    const QString given = ToQt(asked);
    const QFileInfo info(given);
    if (!given.isEmpty() && info.isAbsolute() && (info.isDir() || info.absoluteDir().exists())) return given;
    const QString folder = LastFolder();
    return given.isEmpty() ? folder : QDir(folder).filePath(info.fileName());
}

bool T_QtModalDriver::RunFileDialog(T_FileDialogData& data) {
    return OnGui([&]() -> bool {
        T_BusyCursor::UserWait waiting;
        T_ActivationBack back(Parent());
        QFileDialog dlg(Parent(), ToQt(data.title), StartFolder(data.folder), ToQt(data.filter));
        dlg.setAcceptMode(data.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dlg.setFileMode(data.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // A name typed without extension gets the filter's (before the question whether to
        // replace a file): else the open dialog's filter would hide the file just written.
        if (data.save) {
            static const QRegularExpression extension(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
            if (const QRegularExpressionMatch m = extension.match(ToQt(data.filter)); m.hasMatch()) dlg.setDefaultSuffix(m.captured(1));
        }
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
        data.chosen = FromQt(dlg.selectedFiles().first());
        RememberFolderOf(data.chosen);
        return !data.chosen.empty();
    });
}

bool T_QtModalDriver::RunColorDialog(T_ColorDialogData& data) {
    return OnGui([&]() -> bool {
        T_BusyCursor::UserWait waiting;
        QColor c = QColorDialog::getColor(QColor::fromRgb(data.color & 0xFFFFFF), Parent());
        if (!c.isValid()) return false;
        data.color = c.rgb() & 0xFFFFFF;
        return true;
    });
}

namespace {
// For the benchmarks: a progress dialog shown before the first window is told on the descriptor
// that the window will be told on (once; a pipe only: a descriptor named wrongly may be any open
// file; after the window the descriptor is closed and its number may be anything's).
void TellFirstProgress() {
    static bool told = false;
    const char* fd = std::getenv("PEXUM_FIRST_WINDOW_FD");
    if (told || !fd || !*fd) return;
    told = true;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return;
    const int n = std::atoi(fd);
    struct stat st {};
    if (n > 2 && fstat(n, &st) == 0 && S_ISFIFO(st.st_mode)) (void)!write(n, "progress\n", 9);
}
}  // namespace

void T_QtModalDriver::RunProgress(T_ProgressData& data) {
    if (qApp && QThread::currentThread() != qApp->thread()) {
        // A worker does not start another under a dialog of its own.
        if (data.work) data.work();
        return;
    }
    T_ProgressDialog dlg(Parent());
    dlg.setWindowTitle(data.title.empty() ? QStringLiteral("Pexum") : ToQt(data.title));
    dlg.setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(&dlg);
    auto* label = new QLabel(&dlg);
    label->setMinimumWidth(360);
    auto* bar = new QProgressBar(&dlg);
    auto* buttons = new QDialogButtonBox(&dlg);
    QPushButton* cancel = buttons->addButton(Text(L"TST_ABBRECHEN"), QDialogButtonBox::RejectRole);
    // Work that cannot be given up offers no Cancel that would do nothing.
    cancel->setVisible(static_cast<bool>(data.abort));
    layout->addWidget(label);
    layout->addWidget(bar);
    layout->addWidget(buttons);
    bool aborted = false;
    dlg.onCancel = [&] {
        if (aborted) return;
        aborted = true;
        cancel->setEnabled(false);
        if (data.abort) data.abort();
    };
    QObject::connect(cancel, &QPushButton::clicked, &dlg, [&] { dlg.onCancel(); });

    std::atomic<bool> finished{false};
    QEventLoop loop;
    std::thread worker([&] {
        if (data.work) data.work();
        finished = true;
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    QTimer poll;
    auto update = [&] {
        int steps = data.steps ? data.steps() : 0;
        int done = data.done ? data.done() : 0;
        bar->setRange(0, steps > 0 ? steps : 0);
        if (steps > 0) bar->setValue(std::min(done, steps));
        // The label says what is done; before the work names a step, the work's own title.
        QString text = data.text ? ToQt(data.text()) : QString();
        if (text.isEmpty()) text = data.title.empty() ? Text(L"TST_BITTE_WARTEN") : ToQt(data.title);
        label->setText(text);
        if (finished) loop.quit();
    };
    QObject::connect(&poll, &QTimer::timeout, &dlg, update);
    poll.start(100);
    update();
    // Short work shows no dialog: it appears after half a second. Until then the user's input
    // waits, as it would behind the modal dialog.
    QTimer delay;
    delay.setSingleShot(true);
    QObject::connect(&delay, &QTimer::timeout, &loop, [&] { loop.quit(); });
    delay.start(kProgressDelayMs);
    if (!finished) loop.exec(QEventLoop::ExcludeUserInputEvents);
    delay.stop();
    if (!finished) {
        // Shown, the dialog tells the wait and offers its Cancel under the plain pointer.
        T_BusyCursor::UserWait waiting;
        update();
        dlg.show();
        TellFirstProgress();
        loop.exec();
    }
    poll.stop();
    worker.join();
    dlg.hide();
}

QString T_QtModalDriver::DocumentUrl(const T_LStringW& path, const T_LStringW& fragment) {
    QString p = ToQt(path);
    QUrl url = p.contains(QStringLiteral("://")) ? QUrl(p) : QUrl::fromLocalFile(p);
    QString f = ToQt(fragment);
    if (f.startsWith('#')) f.remove(0, 1);
    if (!f.isEmpty()) url.setFragment(f);
    return url.isLocalFile() && f.isEmpty() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
}

void T_QtModalDriver::ShowWaitIndicator(bool on) {
    OnGui([on]() -> bool {
        if (on) T_BusyCursor::Enter();
        else T_BusyCursor::Leave();
        return true;
    });
}

bool T_QtModalDriver::OpenDocument(const T_LStringW& path, const T_LStringW& fragment) {
    return OnGui([&]() -> bool {
        // An argument vector, never a shell line: the path cannot become a command. xdg-open
        // ends at once with a failure when no program takes the file; one that is still
        // running has handed it over.
        auto* p = new QProcess(qApp);
        QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
        p->start(QStringLiteral("xdg-open"), {DocumentUrl(path, fragment)});
        if (!p->waitForStarted(3000)) {
            p->deleteLater();
            return false;
        }
        if (!p->waitForFinished(3000)) return true;
        return p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
    });
}
