/*
 * Turns formula text between a display form and a stored form, checks it and evaluates it with
 * muparser. Translate is the gate for new text: NurAngeboteneZeichen walks it for anything the
 * editor does not offer, Rewrite spells it for the parser, a Parse runs and probes it, and a
 * second Rewrite gives the stored form. Both setters, IsValid and the validator go through
 * Translate, while loading from an archive does not. GetUsedVars and Calc build a new Parse from
 * the stored text each time. Within a Parse, Run has to come before Probe, Used and Result.
 */
#include "platform/framework/Formel.h"
#include "platform/widgets/Resource.h"
#include <muParser.h>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <deque>

namespace {

// A decimal comma takes the semicolon between arguments, every other decimal separator the comma.
// Rewrite, the walk and the parser all ask here, so they agree on the pair.
wchar_t ArgSep(wchar_t decimal) { return decimal == L',' ? L';' : L','; }

struct Funktion { const wchar_t* name; const wchar_t* key; };
// The parser's functions the editor offers; stored in upper case, given to the parser in lower.
const Funktion kFunktionen[] = {
    {L"ABS", L"TAF_FUNKTION_ABS"},   {L"SQRT", L"TAF_FUNKTION_SQRT"}, {L"MIN", L"TAF_FUNKTION_MIN"},
    {L"MAX", L"TAF_FUNKTION_MAX"},   {L"RINT", L"TAF_FUNKTION_RINT"}, {L"SIGN", L"TAF_FUNKTION_SIGN"},
    {L"SIN", L"TAF_FUNKTION_SIN"},   {L"COS", L"TAF_FUNKTION_COS"},   {L"TAN", L"TAF_FUNKTION_TAN"},
    {L"ASIN", L"TAF_FUNKTION_ASIN"}, {L"ACOS", L"TAF_FUNKTION_ACOS"}, {L"ATAN", L"TAF_FUNKTION_ATAN"},
};

struct Operator { const wchar_t* symbol; const wchar_t* key; };
// This order is the one GetOperatorList hands out; matching uses kSymbole instead. The brackets
// appear only here, because the walk handles them apart from the other symbols.
const Operator kOperatoren[] = {
    {L"+", L"TAF_OPERATOR_PLUS"},        {L"-", L"TAF_OPERATOR_MINUS"},      {L"*", L"TAF_OPERATOR_MAL"},
    {L"/", L"TAF_OPERATOR_GETEILT"},     {L"^", L"TAF_OPERATOR_HOCH"},       {L"(", L"TAF_OPERATOR_KLAMMER_AUF"},
    {L")", L"TAF_OPERATOR_KLAMMER_ZU"},  {L"<", L"TAF_OPERATOR_KLEINER"},    {L">", L"TAF_OPERATOR_GROESSER"},
    {L"<=", L"TAF_OPERATOR_KLEINERGLEICH"}, {L">=", L"TAF_OPERATOR_GROESSERGLEICH"}, {L"==", L"TAF_OPERATOR_GLEICH"},
    {L"!=", L"TAF_OPERATOR_UNGLEICH"},   {L"&&", L"TAF_OPERATOR_UND"},       {L"||", L"TAF_OPERATOR_ODER"},
    {L"?", L"TAF_OPERATOR_DANN"},        {L":", L"TAF_OPERATOR_SONST"},
};

const Funktion* FindeFunktion(const T_LStringW& name) {
    for (const Funktion& f : kFunktionen)
        if (name.EqualsNoCase(f.name)) return &f;
    return nullptr;
}

// The limit of 128 comes before iswalpha, so letters such as umlauts never start or continue a
// name, whatever the locale says.
bool IsIdentStart(wchar_t c) { return (c < 128 && std::iswalpha(c)) || c == L'_'; }
bool IsIdentPart(wchar_t c) { return IsIdentStart(c) || (c >= L'0' && c <= L'9'); }
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// Rewrites a formula token by token: numbers take the target decimal separator, argument
// separators the target's, variables the vocabulary's spelling, functions upper case (stored)
// or lower case (for the parser). Identifiers keep their length, so positions stay valid.
T_LStringW Rewrite(const T_LStringW& in, wchar_t fromDec, wchar_t toDec, const T_FormularValueVarList* vars, bool forParser) {
    T_LStringW out;
    out.reserve(in.size());
    size_t i = 0;
    while (i < in.size()) {
        wchar_t c = in[i];
        // A leading separator starts a number only with a digit right behind it, as in ".5".
        if (IsDigit(c) || (c == fromDec && i + 1 < in.size() && IsDigit(in[i + 1]))) {
            bool sepSeen = false;
            // Only the first separator belongs to the number; a second one ends the loop. From
            // comma to point, "1,5" becomes "1.5".
            while (i < in.size() && (IsDigit(in[i]) || (in[i] == fromDec && !sepSeen))) {
                if (in[i] == fromDec) {
                    sepSeen = true;
                    out += toDec;
                } else out += in[i];
                ++i;
            }
            // The exponent is copied only when a digit follows the e and its optional sign. "2e-3"
            // stays one number, while in "2em" the number ends at 2 and "em" is read as a name on
            // the next turn.
            if (i < in.size() && (in[i] == L'e' || in[i] == L'E')) {
                size_t j = i + 1;
                if (j < in.size() && (in[j] == L'+' || in[j] == L'-')) ++j;
                if (j < in.size() && IsDigit(in[j])) {
                    out.append(in, i, j - i);
                    i = j;
                    while (i < in.size() && IsDigit(in[i])) out += in[i++];
                }
            }
            continue;
        }
        if (IsIdentStart(c)) {
            size_t j = i;
            while (j < in.size() && IsIdentPart(in[j])) ++j;
            T_LStringW name = in.substr(i, j - i);
            // The vocabulary is asked before the functions, so a variable that shares a function's
            // name keeps the spelling of the vocabulary. An unknown name is passed on unchanged.
            if (vars && vars->Contains(name)) out += vars->GetName(name);
            else if (const Funktion* f = FindeFunktion(name)) out += forParser ? T_LStringW(f->name).MakeLower() : T_LStringW(f->name);
            else out += name;
            i = j;
            continue;
        }
        // One character replaces one character, which keeps positions the same. From point to
        // comma, "MIN(1.5,2)" becomes "MIN(1,5;2)". Line breaks and tabs turn into single spaces.
        if (c == ArgSep(fromDec)) out += ArgSep(toDec);
        else if (c == L'\n' || c == L'\r' || c == L'\t') out += L' ';
        else out += c;
        ++i;
    }
    return out;
}

// The operators the editor offers, longest first where one begins another.
const wchar_t* const kSymbole[] = {L"<=", L">=", L"==", L"!=", L"&&", L"||", L"+", L"-", L"*", L"/", L"^", L"<", L">", L"?", L":"};

// Adds two entries to err: what was wrong, then where. The index counts from 0 and is shown from
// 1.
void Refuse(T_Error& err, const wchar_t* key, const T_LStringW& what, size_t index) {
    err.AddTailErrKey(key, what);
    err.AddTailErrKey(L"TAF_FORMEL_AN_STELLE", T_LStringW::Number(static_cast<long long>(index + 1)));
}

// The parser reads more than the editor offers (its own functions and constants, assignment,
// several expressions split by the argument separator, either decimal separator in places), so
// the display form is walked first: numbers in the user's decimal separator, the vocabulary's
// variables, the offered functions before a bracket, the offered operators, and the argument
// separator only between a function's arguments.
bool NurAngeboteneZeichen(const T_LStringW& in, wchar_t decimal, const T_FormularValueVarList* vars, bool jederName,
                          T_Error& err) {
    // One entry for each open bracket, true when it belongs to a call. The top entry decides
    // whether an argument separator may stand here: with a decimal point, "MIN((1,2),3)" is
    // refused at position 7, because the inner bracket is a plain one.
    std::vector<bool> funktionsKlammer;
    size_t i = 0;
    // The next character that is not white space, or a null character at the end of the text. It
    // lets "MIN (1,2)" count as a call.
    auto naechstes = [&](size_t j) {
        while (j < in.size() && std::iswspace(in[j])) ++j;
        return j < in.size() ? in[j] : L'\0';
    };
    while (i < in.size()) {
        const wchar_t c = in[i];
        if (std::iswspace(c)) {
            ++i;
            continue;
        }
        // Numbers are recognised by the same rules as in Rewrite; a change to one needs the same
        // change in the other, or the two would split a text differently.
        if (IsDigit(c) || (c == decimal && i + 1 < in.size() && IsDigit(in[i + 1]))) {
            bool sepSeen = false;
            while (i < in.size() && (IsDigit(in[i]) || (in[i] == decimal && !sepSeen))) {
                if (in[i] == decimal) sepSeen = true;
                ++i;
            }
            if (i < in.size() && (in[i] == L'e' || in[i] == L'E')) {
                size_t j = i + 1;
                if (j < in.size() && (in[j] == L'+' || in[j] == L'-')) ++j;
                if (j < in.size() && IsDigit(in[j]))
                    for (i = j; i < in.size() && IsDigit(in[i]);) ++i;
            }
            continue;
        }
        if (IsIdentStart(c)) {
            size_t j = i;
            while (j < in.size() && IsIdentPart(in[j])) ++j;
            const T_LStringW name = in.substr(i, j - i);
            const bool aufruf = naechstes(j) == L'(';
            // When any name is allowed, it still has to begin with a letter, not an underscore,
            // and must not stand before a bracket. An unknown name before a bracket is therefore
            // reported as an unknown function and not taken for a variable.
            const bool variable = (vars && vars->Contains(name)) || (jederName && !aufruf && std::iswalpha(c));
            // A function name without a bracket passes this test; whether it makes sense there is
            // left to the parser.
            if (!variable && !FindeFunktion(name)) {
                Refuse(err, aufruf ? L"TAF_FORMEL_UNBEKANNTE_FUNKTION" : L"TAF_FORMEL_UNBEKANNTE_VARIABLE", name, i);
                return false;
            }
            if (aufruf) {
                // Jumps behind the bracket, across white space between it and the name. The
                // bracket must be consumed here, otherwise the next turn would push it a second
                // time as a plain one.
                i = in.find(L'(', j) + 1;
                funktionsKlammer.push_back(true);
            } else i = j;
            continue;
        }
        if (c == L'(') {
            funktionsKlammer.push_back(false);
            ++i;
            continue;
        }
        if (c == L')') {
            // A closing bracket needs an open one, and pop_back on an empty vector would be
            // undefined. Brackets still open at the end of the text are not counted here; the
            // parser reports them.
            if (funktionsKlammer.empty()) {
                Refuse(err, L"TAF_FORMEL_SYNTAXFEHLER", L")", i);
                return false;
            }
            funktionsKlammer.pop_back();
            ++i;
            continue;
        }
        // In any other place the separator falls through to the symbols, matches none of them and
        // is refused as a syntax error.
        if (c == ArgSep(decimal) && !funktionsKlammer.empty() && funktionsKlammer.back()) {
            ++i;
            continue;
        }
        size_t laenge = 0;
        // The first match wins, so the order of kSymbole matters: if "<" came before "<=", the
        // walk of "a<=b" would take "<" alone and then refuse the "=".
        for (const wchar_t* s : kSymbole)
            if (in.compare(i, std::wcslen(s), s) == 0) {
                laenge = std::wcslen(s);
                break;
            }
        if (laenge == 0) {
            Refuse(err, L"TAF_FORMEL_SYNTAXFEHLER", T_LStringW(std::wstring(1, c)), i);
            return false;
        }
        i += laenge;
    }
    return true;
}

// The character position (from 1) of a byte position of the UTF-8 text.
int CharPosition(const std::string& utf8, int bytePos) {
    int chars = 0;
    // UTF-8 continuation bytes have the top bits 10 and are not counted. In "ä+" the plus sits at
    // byte 2; only the first byte of the ä counts, so the result is 2.
    for (int b = 0; b < bytePos && b < static_cast<int>(utf8.size()); ++b)
        if ((static_cast<unsigned char>(utf8[b]) & 0xC0) != 0x80) ++chars;
    return chars + 1;
}

// One parse of a text (identifiers already in the parser's spelling) over a vocabulary.
class Parse {
public:
    // The parser keeps pointers into m_storage and, through the variable factory, to this object.
    // The storage is therefore sized once here and not resized later, and a Parse must not be
    // copied or moved after use. The separators are narrowed to char, so the decimal separator has
    // to be an ASCII character.
    Parse(const T_LStringW& text, wchar_t decimal, const T_FormularValueVarList* vars, bool jederName = false)
        : m_expr(text.ToUtf8()) {
        m_parser.SetDecSep(static_cast<char>(decimal));
        m_parser.SetArgSep(static_cast<char>(ArgSep(decimal)));
        m_parser.SetThousandsSep(0);
        if (vars) {
            m_storage.assign(vars->GetCount(), 0.0);
            for (int i = 0; i < vars->GetCount(); ++i) m_names.push_back(vars->NameAt(i));
        }
        // Without a vocabulary every name the text uses becomes a variable when the parser meets it.
        if (jederName) m_parser.SetVarFactory(&Parse::NeueVariable, this);
    }
    // False with the reason in err.
    bool Run(T_Error& err) {
        try {
            // Defining a variable can throw as well, for example on a name the parser does not
            // accept, so it stands inside the try. A second Run defines the same names again with
            // the same addresses, which keeps values set in between.
            for (size_t i = 0; i < m_names.size(); ++i) m_parser.DefineVar(m_names[i].ToUtf8(), &m_storage[i]);
            m_parser.SetExpr(m_expr);
            m_result = m_parser.Eval();
            return true;
        } catch (mu::Parser::exception_type& e) {
            T_LStringW token = T_LStringW::FromUtf8(e.GetToken());
            // An unassignable token that looks like a name is reported as an unknown variable,
            // anything else as a syntax error.
            if (e.GetCode() == mu::ecUNASSIGNABLE_TOKEN && !token.empty() && IsIdentStart(token[0])) err.AddTailErrKey(L"TAF_FORMEL_UNBEKANNTE_VARIABLE", token);
            else err.AddTailErrKey(L"TAF_FORMEL_SYNTAXFEHLER", token);
            // A negative position means the parser gave none; the start of the text is shown then.
            int pos = e.GetPos() < 0 ? 1 : CharPosition(m_expr, e.GetPos());
            err.AddTailErrKey(L"TAF_FORMEL_AN_STELLE", T_LStringW::Number(static_cast<long long>(pos)));
            return false;
        }
    }
    // A formula must give a number with values like those it will meet; a text that gives
    // infinity or no number for every sample (a division by zero, a power too large) is refused.
    bool Probe(T_Error& err) {
        // One finite sample is enough. With a single variable A, "1/(A-1000)" fails at 1000 but
        // gives a number at 100 and is accepted. The step of 10 gives each variable its own value,
        // so a difference of two variables in a divisor does not become zero just because all
        // samples are equal.
        for (double basis : {1000.0, 100.0, 5000.0}) {
            for (size_t i = 0; i < m_storage.size(); ++i) m_storage[i] = basis + 10.0 * static_cast<double>(i);
            // Variables created by the factory continue the numbering behind those of the
            // vocabulary.
            for (size_t i = 0; i < m_neue.size(); ++i) m_neue[i] = basis + 10.0 * static_cast<double>(m_storage.size() + i);
            try {
                if (std::isfinite(m_parser.Eval())) return true;
            } catch (mu::Parser::exception_type&) {
            }
        }
        err.AddTailErrKey(L"TAF_FORMEL_NICHT_ENDLICH");
        return false;
    }
    void SetValue(size_t i, double v) { m_storage.at(i) = v; }
    double Result() const { return m_result; }
    // The names of the vocabulary the text uses, in the vocabulary's order.
    std::vector<size_t> Used() {
        // The indexes returned fit m_names and m_storage alike, so Calc can hand them to both Name
        // and SetValue.
        std::vector<size_t> used;
        const auto& map = m_parser.GetUsedVar();
        for (size_t i = 0; i < m_names.size(); ++i)
            if (map.count(m_names[i].ToUtf8())) used.push_back(i);
        return used;
    }
    const T_LStringW& Name(size_t i) const { return m_names[i]; }
private:
    // Static because the parser takes a plain function pointer; the object comes back through the
    // second argument.
    static double* NeueVariable(const char*, void* self) {
        // A deque keeps the places of the values handed out before.
        return &static_cast<Parse*>(self)->m_neue.emplace_back(0.0);
    }
    std::string m_expr;
    mu::Parser m_parser;
    std::vector<double> m_storage;
    std::deque<double> m_neue;
    std::vector<T_LStringW> m_names;
    double m_result = 0;
};

// A formula field's check: the display form must parse over the class's vocabulary.
class T_FormelValidator : public T_Validator {
public:
    // Owns a formula object of its own, used only for its vocabulary. With a null object, texts
    // are checked as formulas without variables.
    T_FormelValidator(std::unique_ptr<T_Formel> klasse, wchar_t decimal) : m_klasse(std::move(klasse)), m_decimal(decimal) {}
    bool IsAcceptable(const T_LStringW& text) const override {
        T_LStringW stored;
        T_Error err;
        return T_Formel::Translate(text, m_decimal, m_klasse ? m_klasse->GetFormelVars() : nullptr, stored, err);
    }
private:
    std::unique_ptr<T_Formel> m_klasse;
    wchar_t m_decimal;
};

}  // namespace

// On failure stored is left untouched. With a decimal comma and a variable a, "min(a; 1,5)" goes
// to the parser as it is and is stored as "MIN(a, 1.5)".
bool T_Formel::Translate(const T_LStringW& display, wchar_t decimal, const T_FormularValueVarList* vars, T_LStringW& stored,
                         T_Error& err, Namen namen) {
    const bool jederName = namen == Namen::Beliebig;
    // A blank text is accepted and gives an empty stored form; Calc is the one that refuses an
    // empty formula.
    if (display.Trimmed().empty()) {
        stored.clear();
        return true;
    }
    // The display form is parsed as it stands (the parser knows its separators), so the reported
    // position is where the user sees it.
    if (!NurAngeboteneZeichen(display, decimal, vars, jederName, err)) return false;
    Parse parse(Rewrite(display, decimal, decimal, vars, true), decimal, vars, jederName);
    if (!parse.Run(err) || !parse.Probe(err)) return false;
    stored = Rewrite(display, decimal, L'.', vars, false).Trimmed();
    return true;
}

bool T_Formel::GetAllValidVars(T_FormularValueVarList& out) const {
    const T_FormularValueVarList* vars = GetFormelVars();
    if (!vars) return false;
    out = *vars;
    return true;
}

// The text may still have any case; Translate brings it into stored spelling. The separator for
// display stays as it was.
bool T_Formel::SetFormel(const T_LStringW& formel, T_Error& err) {
    T_LStringW stored;
    if (!Translate(formel, L'.', GetFormelVars(), stored, err)) return false;
    m_formel = stored;
    return true;
}

bool T_Formel::SetFormelByTranslation(const T_LStringW& formel, wchar_t decimal, T_Error& err) {
    T_LStringW stored;
    if (!Translate(formel, decimal, GetFormelVars(), stored, err)) return false;
    m_formel = stored;
    // Remembered so that GetTranslatedFormel shows the formula with the separator it was entered
    // with.
    m_separator = decimal;
    return true;
}

T_LStringW T_Formel::GetFormelByTranslation(wchar_t decimal) const { return Rewrite(m_formel, L'.', decimal, GetFormelVars(), false); }

T_LStringW T_Formel::Anzeige(const T_LStringW& stored, wchar_t decimal) { return Rewrite(stored, L'.', decimal, nullptr, false); }

// Translates the stored text once more and drops the result. This also covers a text that came
// from an archive without a check; an empty formula counts as valid.
bool T_Formel::IsValid() const {
    T_LStringW stored;
    T_Error err;
    return Translate(m_formel, L'.', GetFormelVars(), stored, err);
}

bool T_Formel::GetUsedVars(T_FormularValueVarList& out, T_Error& err) const {
    out.RemoveAll();
    out.SetCaseSensitive(false);
    if (IsEmpty()) return true;
    Parse parse(Rewrite(m_formel, L'.', L'.', GetFormelVars(), true), L'.', GetFormelVars());
    if (!parse.Run(err)) return false;
    // The list carries names only, each with an empty value. An empty formula leaves it empty and
    // still succeeds.
    for (size_t i : parse.Used()) out.SetValue(parse.Name(i), T_FormularValue());
    return true;
}

// Runs the parser twice: first with all variables at zero to learn which names the text uses, then
// with the real values. For "A*B" with 6 and 3, the first result 0 is ignored and the second gives
// 18. The result is cleared at the start, so a failure leaves no old number behind.
bool T_Formel::Calc(T_FormularValueVarList& vars, T_FormularValue& result, T_Error& err) const {
    result.Clear();
    // Without a vocabulary of its own, the formula may use whatever names the caller passes in.
    const T_FormularValueVarList* vocabulary = GetFormelVars() ? GetFormelVars() : &vars;
    if (IsEmpty()) {
        err.AddTailErrKey(L"TAF_FORMEL_LEER");
        return false;
    }
    Parse parse(Rewrite(m_formel, L'.', L'.', vocabulary, true), L'.', vocabulary);
    if (!parse.Run(err)) return false;
    for (size_t i : parse.Used()) {
        T_FormularValue v;
        // Only variables the text uses need a value; gaps elsewhere in vars do not matter.
        if (!vars.GetValue(parse.Name(i), v) || v.IsEmpty()) {
            err.AddTailErrKey(L"TAF_FORMEL_WERT_FEHLT", parse.Name(i));
            return false;
        }
        parse.SetValue(i, v.GetDouble());
    }
    if (!parse.Run(err)) return false;
    // Floating-point division by zero or overflow can give infinity or NaN without an exception,
    // so the result is checked separately.
    if (!std::isfinite(parse.Result())) {
        err.AddTailErrKey(L"TAF_FORMEL_NICHT_ENDLICH");
        return false;
    }
    result.SetDouble(parse.Result());
    return true;
}

bool T_Formel::GetOperatorList(T_String_Array& symbols, T_String_Array& texts) const {
    symbols.clear();
    texts.clear();
    for (const Operator& o : kOperatoren) {
        symbols.push_back(o.symbol);
        texts.push_back(TGetResource().GetText(o.key));
    }
    return true;
}

bool T_Formel::GetFunctionList(T_String_Array& names, T_String_Array& texts) const {
    names.clear();
    texts.clear();
    for (const Funktion& f : kFunktionen) {
        names.push_back(f.name);
        texts.push_back(TGetResource().GetText(f.key));
    }
    return true;
}

std::unique_ptr<T_Validator> T_Formel::CreateValidator(wchar_t decimal) const {
    // CreateNew gives an object of the derived class, so the validator checks over that class's
    // variables. The current text is not carried over.
    return std::make_unique<T_FormelValidator>(CreateNew(), decimal);
}

void T_Formel::StoreToArchive(T_Archive& ar, T_ArchiveInfo*) const {
    ar.WriteInt32(1);
    ar.WriteString(m_formel);
}

void T_Formel::LoadFromArchive(T_Archive& ar, T_ArchiveInfo*) {
    int32_t version = 0;
    if (!ar.ReadInt32(version)) return;
    // An unknown version is reported and the formula keeps its old text, as it does when a read
    // fails.
    if (version != 1) {
        T_Archive::VersionError(ClassName());
        return;
    }
    T_LStringW f;
    if (ar.ReadString(f)) m_formel = f;
}

int T_Formel::ArchiveSize(T_ArchiveInfo* info) const {
    T_Archive probe;
    StoreToArchive(probe, info);
    return static_cast<int>(probe.GetSize());
}

std::unique_ptr<IFormel> T_Formel::CreateCopy() const {
    // CreateNew may give null, and the copy is then null too. Text and separator are carried over
    // without a new check; a derived class with further fields has to copy them itself.
    std::unique_ptr<T_Formel> copy = CreateNew();
    if (copy) {
        copy->m_formel = m_formel;
        copy->m_separator = m_separator;
    }
    return copy;
}
