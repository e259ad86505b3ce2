/*
 * Polls the watched thread for open dialogs and answers each one once. Watch collects the boxes
 * that are ready, skips those in pending and hands the others to Answer, which reads the text,
 * reports it and posts the press of a button. The texts are shared with callers under a lock and
 * the count is atomic, while pending belongs to the polling thread alone.
 */
#include "host/BoxAnswerer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace Host
{
namespace
{

constexpr auto pollingPeriod = std::chrono::milliseconds(50);

/// The identifier of the text in the system's message boxes.
constexpr int messageBoxText = 0xFFFF;

// Dialogs share the system's class name #32770. A dialog that has opened a modal box is disabled
// meanwhile, so the inner box is answered first.
bool IsBox(HWND window)
{
    wchar_t className[16] = {};
    GetClassNameW(window, className, static_cast<int>(std::size(className)));
    // Visible only once its controls are there, so that its text can be read.
    return std::wstring_view(className) == L"#32770" && IsWindowEnabled(window) && IsWindowVisible(window);
}

std::string ToUtf8(const std::wstring& text)
{
    // The length of -1 makes the size include the terminator: "ab" gives 3, cut to 2 below. A
    // failed conversion gives 0, and the minimum of 1 keeps that cut from going below zero.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string converted(static_cast<size_t>(std::max(size, 1)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, converted.data(), size, nullptr, nullptr);
    converted.resize(converted.size() - 1);
    return converted;
}

std::wstring GetText(HWND window)
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

/// What a message box says, or the title of any other dialog.
std::string Describe(HWND box)
{
    const HWND text = GetDlgItem(box, messageBoxText);
    return ToUtf8(GetText(text ? text : box));
}

/// Cancel where the box offers it, else the button that Enter would press.
int ChooseButton(HWND box)
{
    const HWND cancel = GetDlgItem(box, IDCANCEL);
    if (cancel && IsWindowVisible(cancel))
        return IDCANCEL;
    // The high word tells whether there is a default button, the low word which one it is.
    // SendMessageW waits for the watched thread to reply.
    const LRESULT defaultButton = SendMessageW(box, DM_GETDEFID, 0, 0);
    return HIWORD(defaultButton) == DC_HASDEFID ? LOWORD(defaultButton) : IDOK;
}

} // namespace

// The thread starts in the last initializer. The watcher must stay the last member, so that all
// that Watch uses exists by then.
CBoxAnswerer::CBoxAnswerer(DWORD watchedThread, Observer observer)
    : watchedThread(watchedThread), observer(std::move(observer)),
      watcher([this](std::stop_token stop) { Watch(stop); })
{
}

CBoxAnswerer::~CBoxAnswerer()
{
    watcher.request_stop();
    watcher.join();
}

std::string CBoxAnswerer::GetFirstText() const
{
    const std::lock_guard guard(textsLock);
    return texts.empty() ? std::string() : texts.front();
}

std::vector<std::string> CBoxAnswerer::GetTexts() const
{
    const std::lock_guard guard(textsLock);
    return texts;
}

void CBoxAnswerer::Watch(std::stop_token stop)
{
    while (!stop.stop_requested())
    {
        // Windows may give a closed box's handle to a new one. Dropping dead handles first keeps a
        // new box from being taken for an answered one.
        std::erase_if(pending, [](HWND box) { return !IsWindow(box); });
        std::vector<HWND> boxes;
        EnumThreadWindows(
            watchedThread,
            [](HWND window, LPARAM found) -> BOOL {
                if (IsBox(window))
                    reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&boxes));
        for (HWND box : boxes)
        {
            if (std::ranges::find(pending, box) == pending.end())
                Answer(box);
        }
        std::this_thread::sleep_for(pollingPeriod);
    }
}

void CBoxAnswerer::Answer(HWND box)
{
    const std::string text = Describe(box);
    std::fprintf(stderr, "host: the plug-in showed a box, answered unseen: \"%s\"\n", text.c_str());
    std::fflush(stderr);
    // Called outside the lock, so the observer may itself ask for the texts; this one is not among
    // them yet.
    if (observer)
        observer(text);
    {
        const std::lock_guard guard(textsLock);
        texts.push_back(text);
    }
    ++answered;

    const int button = ChooseButton(box);
    // Posted last, so the text is recorded before the watched thread can go on. Sending would wait
    // while the button is handled, and a further box opened by that would find nobody to answer
    // it.
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
    pending.push_back(box);
}

} // namespace Host
