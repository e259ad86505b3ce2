#pragma once

#include "foundation/system/ReadableFile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Nuvrel::System
{

/// What one load of a document may read of the files that it names: those inside its folder alone, and no more bytes
/// in all than its budget, each file counted each time that it is read.
///
/// A document from a stranger may name a link that leads out of its folder, or one large file in many spellings. The
/// readers of what a document names open their files here, and learn where each really lies before they read a byte
/// of it: a file that a link took outside the folder, by a symbolic link, a linked folder or a junction, is refused as
/// a missing one is. A hard link is a name of the folder's own, and its file is read.
///
/// Create one on the stack around a load, on the thread that loads. The outermost holder opens the load and those
/// inside share its account; each one that names a folder keeps the files opened while it lives inside that folder, and
/// hands the folder of the holder around it back when it ends. The outermost ends the load, and one whose outermost
/// holder has left the stack without ending it is ended as `StackFrames.h` tells. Without a load, files are read from
/// anywhere and without a budget. A load made of passes that run one after another keeps its account in a CSession.
class CFileLoad
{
    struct Account;

public:
    enum class ERefusal
    {
        None,
        Missing,       ///< Not there, or not a plain file: a folder, a device.
        OutsideFolder, ///< Its path, or a link on its way, leads out of the folder.
        TooLong,       ///< Longer than its reader allows.
        OverBudget     ///< The load has read too much to read it as well.
    };

    /// A file that was opened, or why none was.
    struct COpened
    {
        std::optional<CReadableFile> file;
        ERefusal refusal = ERefusal::None;
        /// Where the file lies, if the path leads to one: for a refused file too, which is known by it as well. None
        /// for a path that a step back takes out of the folder, which is refused by its text alone.
        std::optional<Core::CFilePath> finalPath;
    };

    /// One load whose passes run one after another, such as a first pass that learns what a document names and a
    /// second that builds it: they draw on one budget, and each knows what those before it found, the files that the
    /// budget refused among it. Its owner keeps it from the first pass to the last; each pass is a holder made over it,
    /// and between the passes the thread has no load open. For the thread that runs the passes.
    class CSession
    {
    public:
        explicit CSession(std::int64_t maxBytes = INT64_MAX);
        CSession(const CSession&) = delete;
        CSession& operator=(const CSession&) = delete;
        /// Also ends a pass that is open.
        ~CSession();

    private:
        friend class CFileLoad;
        std::unique_ptr<Account> account;
    };

    /// `folder` may be empty: the files are then kept in the folder of the holder around this one, if any. The budget
    /// is that of the outermost holder.
    explicit CFileLoad(Core::CTextView folder = {}, std::int64_t maxBytes = INT64_MAX);
    /// A pass of a session. Inside a load that is open already, it is a part of that load, as any holder is, and the
    /// session is left as it was.
    explicit CFileLoad(CSession& session, Core::CTextView folder = {});
    CFileLoad(const CFileLoad&) = delete;
    CFileLoad& operator=(const CFileLoad&) = delete;
    ~CFileLoad();

    /// Whether a load is open on this thread.
    [[nodiscard]] static bool IsLoading();

    /// Opens a file that the document names, for the load on this thread. Each path is asked of the disk once a load
    /// while it is missing or outside; a chosen file (`anywhere`) may lie outside the folder.
    [[nodiscard]] static COpened Open(Core::CTextView path, bool anywhere = false);

    /// Where the file lies, or why the load would not open it, without a file: the load asks the disk once for each
    /// path. Without a load, where the file lies now.
    [[nodiscard]] static COpened Locate(Core::CTextView path);

    /// Whether the load would open the file, without reading it; None without a load, which keeps nothing out.
    [[nodiscard]] static ERefusal Check(Core::CTextView path);

    /// Reads an opened file to its end, on the account of the load; nothing if it is longer than `maxLength` or the
    /// load cannot afford it, and then nothing of it is read. A file that the budget refused once is refused unread.
    [[nodiscard]] static std::optional<std::string> Read(CReadableFile& file, std::int64_t maxLength,
                                                         ERefusal* refusal = nullptr);

    /// For a file that the system reads itself, opened by the caller: charges its length as Read would.
    [[nodiscard]] static ERefusal Admit(const CReadableFile& file);

    /// Open and Read.
    [[nodiscard]] static std::optional<std::string> Load(Core::CTextView path, std::int64_t maxLength,
                                                         ERefusal* refusal = nullptr);

    /// The bytes that the load on this thread has read or admitted; 0 without one.
    [[nodiscard]] static std::int64_t GetBytesRead();

private:
    static Account*& GetAccountOfThread();
    friend const void* TouchLoadOfThread(); // So that a thread's load is made when its storage is.

    /// The load of this thread, or null.
    static Account* GetAccount();

    /// Leaves the thread without a load, and deletes the account unless a session keeps it.
    static void EndLoadOfThread();

    /// Makes this the outermost holder of a load, or else a part of the one that is open.
    void Enter(Account* account, Core::CTextView folder);

    /// Open, or only Check when not `open`.
    static COpened Find(Core::CTextView path, bool anywhere, bool open);

    std::optional<Core::CFilePath> outerFolder; // The folder to hand back, when this one named its own.
    bool namedFolder = false;
};

} // namespace Nuvrel::System
