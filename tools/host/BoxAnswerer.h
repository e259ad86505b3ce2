#pragma once

#include "foundation/system/windows/Win32.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Host
{

/// Answers, in the place of a user who is not there, the message boxes and dialogs that open on one thread.
///
/// A box of the plug-in's holds the thread in its own loop until someone answers it; a host that only takes a picture
/// would wait for ever. Each box is printed on standard error, with its text, and then refused: a dialog that can be
/// cancelled is cancelled, any other box gets its default button. The answers are given from a thread of the
/// answerer's own, while the watched thread sits in the box's loop.
class CBoxAnswerer
{
public:
    /// Called on the answering thread with each box's text, before the box is answered.
    using Observer = std::function<void(const std::string& text)>;

    explicit CBoxAnswerer(DWORD watchedThread, Observer observer = {});
    CBoxAnswerer(const CBoxAnswerer&) = delete;
    CBoxAnswerer& operator=(const CBoxAnswerer&) = delete;
    ~CBoxAnswerer();

    /// How many boxes were answered so far.
    int GetAnswered() const { return answered; }

    /// The text of the first box answered; empty if there was none.
    std::string GetFirstText() const;

    /// The texts of all boxes answered so far, in their order.
    std::vector<std::string> GetTexts() const;

private:
    void Watch(std::stop_token stop);
    void Answer(HWND box);

    const DWORD watchedThread;
    const Observer observer;
    std::atomic<int> answered{0};
    std::vector<HWND> pending; // Of the answering thread only: answered, but still closing.
    mutable std::mutex textsLock;
    std::vector<std::string> texts;
    std::jthread watcher;
};

} // namespace Host
