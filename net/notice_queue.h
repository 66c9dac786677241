#pragma once
// Modal notices ("Server test", "Server respond"), one at a time. A notice asked for while
// another is open waits until that one is dismissed; a notice that is open or waiting already is
// not asked for again, so a burst of the same notice from the server shows once.
#include <deque>
#include <functional>
#include <string>

class NoticeQueue {
public:
    // Runs the notice's modal box and returns when it is dismissed.
    using Show = std::function<void(const std::string&)>;

    // Shows text now, or after the notice that is open (when called from inside its box), or
    // not at all when it is open or waiting already.
    void Post(const std::string& text, const Show& show);

private:
    bool m_open = false;
    std::string m_current;
    std::deque<std::string> m_waiting;
};
