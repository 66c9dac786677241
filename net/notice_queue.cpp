#include "net/notice_queue.h"

#include <algorithm>

void NoticeQueue::Post(const std::string& text, const Show& show) {
    if (m_open) {
        // Called from inside the open notice's box: it goes after it, once.
        if (text != m_current && std::find(m_waiting.begin(), m_waiting.end(), text) == m_waiting.end())
            m_waiting.push_back(text);
        return;
    }
    m_open = true;
    m_current = text;
    for (;;) {
        show(m_current);
        if (m_waiting.empty()) break;
        m_current = m_waiting.front();
        m_waiting.pop_front();
    }
    m_open = false;
    m_current.clear();
}
