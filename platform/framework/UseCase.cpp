/*
 * Registers use cases by name, creates each on its first lookup and owns it until Clear; it also
 * supplies the input check for key fields and shows a model's collected errors. Registration comes
 * before lookup, as an unknown name gives null.
 */
#include "platform/framework/UseCase.h"
#include "platform/widgets/Modal.h"

namespace {
class T_KeyValidator : public T_Validator {
public:
    explicit T_KeyValidator(int maxLength) : m_max(maxLength) {}
    bool IsAcceptable(const T_LStringW& text) const override {
        // A maximum of 0 or less means no length limit.
        if (m_max > 0 && text.GetLength() > m_max) return false;
        for (wchar_t c : text)
            if (c < 0x20 || c == 0x7f) return false;
        return true;
    }
    int MaxLength() const override { return m_max; }
private:
    int m_max;
};
}  // namespace

std::shared_ptr<T_Validator> T_Uc_Basis::CreateKeyValidator(int maxLength) { return std::make_shared<T_KeyValidator>(maxLength); }

void T_Model_Basis::ShowErrors() {
    ::ShowErrors(m_errors);
    m_errors.Clear();
}

bool T_UcServer::RegisterUseCase(const T_LStringW& name, CreateFn create, IWorkSpace* ws) {
    // A second registration under a name is refused and the first one stays.
    if (!create || m_entries.count(name)) return false;
    m_entries[name] = Entry{create, ws, nullptr};
    m_order.push_back(name);
    return true;
}

T_Uc_Basis* T_UcServer::GetUseCase(const T_LStringW& name) {
    auto it = m_entries.find(name);
    if (it == m_entries.end()) return nullptr;
    // Later lookups return this same object, so the pointer holds until Clear.
    if (!it->second.instance) it->second.instance.reset(it->second.create(it->second.ws));
    return it->second.instance.get();
}

void T_UcServer::Clear() {
    // Newest first: later use cases may hold on to earlier ones' models.
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it) m_entries[*it].instance.reset();
    m_entries.clear();
    m_order.clear();
}

T_UcServer& TGetUcServer() {
    static T_UcServer server;
    return server;
}
