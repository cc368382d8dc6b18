/*
 * WrapText splits the text at '\n' and passes the pieces to LineBreaker, which collects words in
 * m_line and pushes finished lines to the output. Empty text gives no lines, but a paragraph gives
 * at least one even when empty: "a\n" becomes "a" and "".
 */
#include "platform/ui/text_layout.h"

#include "platform/ui/font_metrics.h"
#include "platform/ui/utf8.h"

namespace meadow {
namespace {

class LineBreaker {
public:
    LineBreaker(const TextLayoutStyle& style, const FontMetrics& metrics, std::vector<std::string>& out)
        : m_style(style), m_metrics(metrics), m_out(out) {}

    void Paragraph(std::string_view text) {
        m_line.clear();
        std::size_t start = 0;
        while (start <= text.size()) {
            const std::size_t space = text.find(' ', start);
            const std::size_t end = space == std::string_view::npos ? text.size() : space;
            Word(text.substr(start, end - start), space != std::string_view::npos);
            if (space == std::string_view::npos) break;
            start = space + 1;
        }
        while (!m_line.empty() && m_line.back() == ' ') m_line.pop_back();
        m_out.push_back(std::move(m_line));
        // A moved-from string has an unspecified value, so it is cleared before it is used again.
        m_line.clear();
    }

private:
    bool Fits(std::string_view text) const {
        // A maxWidth of 0 or less makes everything fit, which turns wrapping off.
        return m_style.maxWidth <= 0 || m_metrics.Measure(text, m_style.size, m_style.bold) <= m_style.maxWidth;
    }

    // Adds a word (and the space after it) to the line, starting a new line when it does not fit.
    void Word(std::string_view word, bool spaceAfter) {
        // The space after a word is measured only together with the next word. At 10 units a
        // character and a width of 50, "hello world" keeps "hello" on the first line, since its
        // space is trimmed when "world" does not fit.
        std::string candidate = m_line + std::string(word);
        if (!Fits(candidate) && !m_line.empty()) {
            while (!m_line.empty() && m_line.back() == ' ') m_line.pop_back();
            m_out.push_back(std::move(m_line));
            m_line.clear();
            candidate = std::string(word);
        }
        if (!Fits(candidate)) {
            // m_line is empty at this point, so no pending text is lost. At 10 units a character
            // and a width of 30, "abcdefgh" pushes "abc" and "def" and leaves "gh" in m_line,
            // where the next word may join it.
            BreakLongWord(word);
            candidate = m_line;
        }
        m_line = std::move(candidate);
        if (spaceAfter) m_line += ' ';
    }

    // Fills whole lines with as many code points as fit (at least one each) and keeps the rest.
    void BreakLongWord(std::string_view word) {
        m_line.clear();
        std::size_t i = 0;
        while (i < word.size()) {
            const std::size_t n = utf8::CodePointLength(word, i);
            std::string next = m_line + std::string(word.substr(i, n));
            // The test for an empty line lets a single code point wider than the width through, so
            // the loop moves on without pushing blank lines.
            if (!Fits(next) && !m_line.empty()) {
                m_out.push_back(std::move(m_line));
                next = std::string(word.substr(i, n));
            }
            m_line = std::move(next);
            i += n;
        }
    }

    // The style, metrics and output are held by reference and must outlive the breaker.
    const TextLayoutStyle& m_style;
    const FontMetrics& m_metrics;
    std::vector<std::string>& m_out;
    std::string m_line;
};

}  // namespace

std::vector<std::string> WrapText(std::string_view text, const TextLayoutStyle& style, const FontMetrics& metrics) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    LineBreaker breaker(style, metrics, lines);
    std::size_t start = 0;
    while (true) {
        const std::size_t newline = text.find('\n', start);
        // Other control characters (a tab, the '\r' of "\r\n") take no room and draw nothing.
        breaker.Paragraph(utf8::WithoutControls(
            text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start)));
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
    return lines;
}

}  // namespace meadow
