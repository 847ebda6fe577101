#include "host/qt/QtRenderer.h"
#include "host/qt/GuiTasks.h"
#include "host/qt/BusyCursor.h"
#include "host/qt/QtPeers.h"
#include "host/qt/DesktopCommands.h"
#include "platform/framework/Guard.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Resource.h"
#include <QApplication>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

// ---- peer base

T_QtPeer::~T_QtPeer() = default;

void T_QtPeer::SetWidget(QWidget* w) {
    m_widget = w;
    w->installEventFilter(this);
}

void T_QtPeer::Sync() {
    if (!m_widget || !m_model) return;
    // Roots are shown by their window; tab pages and split panes by their container.
    if (m_model->GetParent() && !placedByParent) m_widget->setVisible(m_model->IsVisible());
    m_widget->setEnabled(m_model->IsEnabled());
    // Panel files set the size after the widget was made.
    if (m_model->width != m_sizeWidth || m_model->height != m_sizeHeight) {
        m_sizeWidth = m_model->width;
        m_sizeHeight = m_model->height;
        ApplyPanelSize(*m_model, m_widget);
    }
}

namespace {
// The entry of the widget's context menu that the key runs; null when none. Lists, trees and
// grids only: in a field the keys edit the text.
const T_MenuItem* EntryOfKey(const T_Widget& w, const QKeyEvent& k) {
    const T_PopupMenu* menu = w.GetContextMenu();
    if (!menu || !(dynamic_cast<const T_ListView*>(&w) || dynamic_cast<const T_TreeView*>(&w) || dynamic_cast<const T_GridWidget*>(&w)))
        return nullptr;
    const QKeySequence pressed(k.keyCombination());
    std::function<const T_MenuItem*(const std::vector<T_MenuItem>&)> find = [&](const std::vector<T_MenuItem>& items) -> const T_MenuItem* {
        for (const T_MenuItem& i : items) {
            if (i.separator) continue;
            if (i.IsSubMenu()) {
                if (const T_MenuItem* f = find(i.children)) return f;
            } else if (i.commandId != 0 && EntryKeys(i).contains(pressed)) {
                return &i;
            }
        }
        return nullptr;
    };
    return find(menu->items);
}
}  // namespace

bool T_QtPeer::eventFilter(QObject* o, QEvent* e) {
    if (o == m_widget && e->type() == QEvent::FocusIn && !Quiet()) {
        T_Widget* w = m_model;
        if (!w->HasFocus()) Gesture([w] { w->SetFocus(); });
    }
    // A key the widget's context menu offers runs that entry, in a dialog as in the main window;
    // the widget the user is in takes it before a window's shortcut of the same key.
    if (o == m_widget && (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress) && !Quiet())
        if (const T_MenuItem* entry = EntryOfKey(*m_model, *static_cast<QKeyEvent*>(e))) {
            e->accept();
            if (e->type() == QEvent::KeyPress) {
                T_Widget* w = m_model;
                const int id = entry->commandId;
                // As the menu would run it: only while it is enabled.
                Gesture([w, id] {
                    if (ICommandTarget* t = ICommandTarget::Active(); t && t->IsCommandEnabledAt(w, id)) t->ExecuteCommand(id);
                });
            }
            return true;
        }
    // Delete on a focused button empties the choose field it is, where its page offers that
    // (a button the key means nothing to lets it pass).
    if (o == m_widget && e->type() == QEvent::KeyPress && !Quiet() && dynamic_cast<T_PushButton*>(m_model))
        if (auto* k = static_cast<QKeyEvent*>(e); k->key() == Qt::Key_Delete && k->modifiers() == Qt::NoModifier) {
            ICommandTarget* t = ICommandTarget::Active();
            if (t && t->IsCommandEnabledAt(m_model, T_PushButton::kClearChoiceCommand)) {
                Gesture([] {
                    if (ICommandTarget* t = ICommandTarget::Active()) t->ExecuteCommand(T_PushButton::kClearChoiceCommand);
                });
                return true;
            }
        }
    return false;
}

bool T_QtPeer::MayLeave() {
    if (!m_model || !m_r.beforeNavigation || m_r.beforeNavigation(m_model)) return true;
    m_r.MarkDirty(m_model);
    m_r.Flush();
    return false;
}

// ---- renderer

T_QtRenderer::T_QtRenderer() = default;

T_QtRenderer::~T_QtRenderer() {
    for (T_Widget* root : std::set<T_Widget*>(m_roots)) DetachRoot(*root);
    // Peers that outlived their roots (none in a sound run) forget their models.
    for (auto& [w, p] : m_peers) p->ForgetModel();
    m_peers.clear();
}

bool T_QtRenderer::OnGuiThread() const { return !qApp || QThread::currentThread() == qApp->thread(); }

QMainWindow* T_QtRenderer::AttachMainWindow(T_MainWindow& window) {
    m_roots.insert(&window);
    window.SetObserver(this);
    auto peer = std::make_unique<T_MainWindowPeer>(*this, &window);
    T_MainWindowPeer* raw = peer.get();
    RegisterPeer(std::move(peer));
    BuildChildren(window);
    MarkDirty(&window);
    Flush();
    return raw->Window();
}

QWidget* T_QtRenderer::AttachRoot(T_Widget& root, QWidget* parent, std::function<void()> onChanged) {
    m_roots.insert(&root);
    if (onChanged) m_rootChanged[&root] = std::move(onChanged);
    root.SetObserver(this);
    T_QtPeer* peer = Build(root, parent);
    Flush();
    return peer ? peer->Widget() : nullptr;
}

void T_QtRenderer::DetachRoot(T_Widget& root) {
    if (!m_roots.erase(&root)) return;
    m_rootChanged.erase(&root);
    if (root.GetObserver() == this) root.SetObserver(nullptr);
    Forget(root);
}

T_QtPeer* T_QtRenderer::FindPeer(const T_Widget* w) const {
    auto it = m_peers.find(w);
    return it == m_peers.end() ? nullptr : it->second.get();
}

QWidget* T_QtRenderer::PeerOf(const T_Widget* w) const {
    T_QtPeer* p = FindPeer(w);
    return p ? p->Widget() : nullptr;
}

T_Widget* T_QtRenderer::ModelOf(const QWidget* w) const {
    for (const auto& [model, peer] : m_peers)
        if (peer->Widget() == w) return peer->Model();
    return nullptr;
}

void T_QtRenderer::RegisterPeer(std::unique_ptr<T_QtPeer> peer) {
    const T_Widget* key = peer->Model();
    m_peers[key] = std::move(peer);
}

T_QtPeer* T_QtRenderer::Build(T_Widget& w, QWidget* parent) {
    std::unique_ptr<T_QtPeer> peer = CreatePeer(*this, w, parent);
    T_QtPeer* raw = peer.get();
    raw->seenVisible = w.IsVisible();
    // Tab pages and split panes are shown by their container, not by their own flag alone.
    if (T_Widget* parentModel = w.GetParent())
        if (T_QtPeer* pp = FindPeer(parentModel)) raw->placedByParent = pp->PlacesChildren();
    RegisterPeer(std::move(peer));
    if (w.IsVisible() || !w.GetParent()) BuildChildren(w);
    else raw->childrenDeferred = true;
    MarkDirty(&w);
    return raw;
}

void T_QtRenderer::BuildChildren(T_Widget& w) {
    T_QtPeer* p = FindPeer(&w);
    QWidget* container = p ? p->Container() : nullptr;
    if (!container) return;
    p->childrenDeferred = false;
    for (const auto& c : w.GetChildren())
        if (!FindPeer(c.get())) Build(*c, container);
}

void T_QtRenderer::Forget(T_Widget& w) {
    // Children first: their Qt widgets go with the parent's.
    for (const auto& c : w.GetChildren()) Forget(*c);
    m_dirty.erase(&w);
    auto it = m_peers.find(&w);
    if (it == m_peers.end()) return;
    std::unique_ptr<T_QtPeer> peer = std::move(it->second);
    m_peers.erase(it);
    peer->ForgetModel();
    if (QWidget* qw = peer->Widget(); qw && w.GetParent()) {
        // Later: the widget may be the one whose signal is running now.
        qw->hide();
        qw->deleteLater();
    }
}

void T_QtRenderer::MarkDirty(T_Widget* w) {
    T_QtPeer* p = w ? FindPeer(w) : nullptr;
    if (!p) return;
    p->rereadOnly = false;
    m_dirty.insert(w);
    ScheduleFlush();
}

void T_QtRenderer::ScheduleFlush() {
    if (m_flushScheduled || !qApp) return;
    m_flushScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_flushScheduled = false;
        Flush();
    });
}

void T_QtRenderer::Flush() {
    ++m_syncing;
    // Syncing one peer may mark others (a container re-lays out after its children).
    for (int round = 0; round < 8 && !m_dirty.empty(); ++round) {
        std::set<T_Widget*> batch;
        batch.swap(m_dirty);
        for (T_Widget* w : batch)
            if (T_QtPeer* p = FindPeer(w); p && p->childrenDeferred && w->IsVisible()) BuildChildren(*w);
        for (T_Widget* w : batch)
            if (T_QtPeer* p = FindPeer(w)) p->Sync();
    }
    --m_syncing;
}

void T_QtRenderer::RefreshCommandButtons() {
    ++m_syncing;
    for (auto& [w, p] : m_peers)
        if (w->GetCommandId() != 0 && w->IsShown()) p->RefreshCommand();
    --m_syncing;
}

void T_QtRenderer::Gesture(T_Widget* origin, const std::function<void()>& gesture, bool waitCursor) {
    // The event loop is held until the step has ended and its peers are synced.
    std::optional<T_BusyCursor::Step> busy;
    if (waitCursor) busy.emplace();
    ++m_gestureSerial;
    ++m_gestureDepth;
    // Nothing the system's code throws may reach Qt's event loop.
    ALU_Guard::RunShowing(gesture);
    --m_gestureDepth;
    // The origin comes back to the headless state: that undoes what the headless side refused.
    if (FindPeer(origin)) MarkDirty(origin);
    // Trees are re-read after every gesture: a component may have changed items in place.
    for (auto& [w, p] : m_peers)
        if (dynamic_cast<T_TreePeer*>(p.get()) && m_dirty.insert(const_cast<T_Widget*>(w)).second) p->rereadOnly = true;
    Flush();
    if (afterGesture) ALU_Guard::RunShowing(afterGesture);
    // The layouts settle before the next paint: a parent's re-layout is posted while its child's
    // runs, and left to the event loop it came after the paint, which then drew the window twice.
    for (int round = 0; round < 4; ++round) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void T_QtRenderer::WidgetChanged(T_Widget& w) {
    if (!OnGuiThread()) {
        T_Widget* p = &w;
        ALU_GuiTasks::RunAndWait([this, p] { WidgetChanged(*p); });
        return;
    }
    T_QtPeer* peer = FindPeer(&w);
    if (!peer) return;
    MarkDirty(&w);
    if (peer->seenVisible != w.IsVisible()) {
        peer->seenVisible = w.IsVisible();
        if (peer->childrenDeferred && w.IsVisible()) BuildChildren(w);
        // Shown or hidden: the stretch of the ancestors' rows and columns may change.
        for (T_Widget* a = w.GetParent(); a; a = a->GetParent()) MarkDirty(a);
    }
    if (!w.GetParent()) {
        auto it = m_rootChanged.find(&w);
        if (it != m_rootChanged.end() && it->second) QTimer::singleShot(0, this, it->second);
    }
}

void T_QtRenderer::WidgetDestroyed(T_Widget& w) {
    if (!OnGuiThread()) {
        T_Widget* p = &w;
        ALU_GuiTasks::RunAndWait([this, p] { WidgetDestroyed(*p); });
        return;
    }
    if (m_roots.count(&w)) {
        m_roots.erase(&w);
        m_rootChanged.erase(&w);
    }
    Forget(w);
    if (T_Widget* parent = w.GetParent()) MarkDirty(parent);
}

void T_QtRenderer::ChildAdded(T_Widget& parent, T_Widget& child) {
    if (!OnGuiThread()) {
        T_Widget* p = &parent;
        T_Widget* c = &child;
        ALU_GuiTasks::RunAndWait([this, p, c] { ChildAdded(*p, *c); });
        return;
    }
    T_QtPeer* pp = FindPeer(&parent);
    if (!pp || FindPeer(&child) || !pp->Container()) return;
    // Built at the next flush, and only once the parent is shown then: a page filled and hidden
    // in one go never builds Qt widgets it does not show.
    pp->childrenDeferred = true;
    for (T_Widget* a = &parent; a; a = a->GetParent()) MarkDirty(a);
}

QString T_QtRenderer::PictureFile(const T_LStringW& source) {
    if (source.empty()) return {};
    std::error_code ec;
    fs::path direct(source.ToUtf8());
    if (direct.is_absolute() && fs::is_regular_file(direct, ec)) return QString::fromStdString(direct.string());
    fs::path byKey = TGetResource().PicturePath(source);
    if (!byKey.empty()) return QString::fromStdString(byKey.string());
    // A file name in the pictures folder.
    fs::path inFolder = TGetResource().GetResourcePath() / direct.filename();
    if (!direct.filename().empty() && fs::is_regular_file(inFolder, ec)) return QString::fromStdString(inFolder.string());
    return {};
}

QIcon T_QtRenderer::Icon(const T_LStringW& key) {
    if (key.empty()) return {};
    auto it = m_icons.find(key);
    if (it != m_icons.end()) return it->second;
    QString file = PictureFile(key);
    QIcon icon = file.isEmpty() ? QIcon() : QIcon(file);
    m_icons[key] = icon;
    return icon;
}
