#include "platform/runtime/RegExp.h"
#define PCRE2_CODE_UNIT_WIDTH 32
#include <pcre2.h>

#include <time.h>

static_assert(sizeof(wchar_t) == sizeof(PCRE2_UCHAR32), "wide strings are 32-bit code units here");

namespace {
// The coarse clock costs a few nanoseconds where the precise one costs tens: over a list of a
// great many rows the precise one took longer than the matching it timed. A match spans a tick
// as often as its share of the tick's length, so the ticks added up over many matches come to
// the time they took; a budget is a great many ticks.
std::chrono::nanoseconds CoarseNow() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}
}  // namespace

struct T_RegExp::Impl {
    pcre2_code* code = nullptr;
    pcre2_match_data* data = nullptr;
    pcre2_match_context* context = nullptr;
    bool literal = false;
    ~Impl() {
        pcre2_match_data_free(data);
        pcre2_match_context_free(context);
        pcre2_code_free(code);
    }
};

T_RegExp::T_RegExp(const T_LStringW& pattern, bool caseSensitive, bool search)
    : m_pattern(pattern), m_caseSensitive(caseSensitive), m_search(search) {
    if (!m_pattern.empty()) Compile(false);
}

T_RegExp::~T_RegExp() = default;

T_RegExp::T_RegExp(const T_RegExp& other)
    : m_pattern(other.m_pattern), m_caseSensitive(other.m_caseSensitive), m_search(other.m_search),
      m_budget(other.m_budget), m_spent(other.m_spent), m_budgetExhausted(other.m_budgetExhausted) {
    if (!m_pattern.empty()) Compile(other.IsLiteral());
}

T_RegExp& T_RegExp::operator=(const T_RegExp& other) {
    if (this == &other) return *this;
    m_pattern = other.m_pattern;
    m_caseSensitive = other.m_caseSensitive;
    m_search = other.m_search;
    m_budget = other.m_budget;
    m_spent = other.m_spent;
    m_budgetExhausted = other.m_budgetExhausted;
    m_impl.reset();
    if (!m_pattern.empty()) Compile(other.IsLiteral());
    return *this;
}

bool T_RegExp::IsLiteral() const { return m_impl && m_impl->literal; }

void T_RegExp::Compile(bool literal) const {
    auto impl = std::make_unique<Impl>();
    uint32_t options = PCRE2_UTF;
    if (!m_caseSensitive) options |= PCRE2_CASELESS;
    if (!m_search) options |= PCRE2_ANCHORED | PCRE2_ENDANCHORED;
    auto subject = reinterpret_cast<PCRE2_SPTR32>(m_pattern.data());
    int error = 0;
    PCRE2_SIZE offset = 0;
    if (!literal) impl->code = pcre2_compile(subject, m_pattern.size(), options | PCRE2_UCP, &error, &offset, nullptr);
    if (!impl->code) {
        // Not a valid expression (or one that ran out of steps): the user meant the text itself.
        impl->literal = true;
        impl->code = pcre2_compile(subject, m_pattern.size(), options | PCRE2_LITERAL, &error, &offset, nullptr);
    }
    if (impl->code) {
        impl->data = pcre2_match_data_create_from_pattern(impl->code, nullptr);
        impl->context = pcre2_match_context_create(nullptr);
        if (impl->context) {
            pcre2_set_match_limit(impl->context, kMatchLimit);
            pcre2_set_depth_limit(impl->context, kDepthLimit);
            pcre2_set_heap_limit(impl->context, 4096);  // KiB
        }
    }
    m_impl = std::move(impl);
}

void T_RegExp::SetBudget(std::chrono::milliseconds total) {
    m_budget = total;
    m_spent = std::chrono::nanoseconds(0);
    m_budgetExhausted = false;
}

int T_RegExp::Match(const T_LStringW& text) const {
    if (m_pattern.empty()) return 0;
    if (!m_impl || !m_impl->code || !m_impl->data || !m_impl->context) return -1;
    const bool timed = m_budget.count() > 0 && !m_impl->literal;
    const std::chrono::nanoseconds start = timed ? CoarseNow() : std::chrono::nanoseconds(0);
    int rc = pcre2_match(m_impl->code, reinterpret_cast<PCRE2_SPTR32>(text.data()), text.size(), 0, 0,
                         m_impl->data, m_impl->context);
    if (timed) {
        m_spent += CoarseNow() - start;
        if (m_spent > m_budget) {
            // Too costly over many texts, though each one stayed within its steps: from this text
            // on the user's pattern is the text itself.
            m_budgetExhausted = true;
            Compile(true);
            return Match(text);
        }
    }
    if (rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_DEPTHLIMIT || rc == PCRE2_ERROR_HEAPLIMIT) {
        if (m_impl->literal) return -1;
        Compile(true);
        return Match(text);
    }
    if (rc < 0) return -1;
    return static_cast<int>(pcre2_get_ovector_pointer(m_impl->data)[0]);
}
