#include "foundation/system/FileLoad.h"

#include "foundation/system/Files.h"
#include "foundation/threads/StackFrames.h"
#include "foundation/threads/ThreadStorage.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace Nuvrel::System
{

struct CFileLoad::Account
{
    const CFileLoad* outermost = nullptr; // Only compared, never followed; null between the passes of a session.
    bool kept = false;                    // By a session, which deletes it.
    std::int64_t limit = 0;
    std::int64_t read = 0;

    /// The final path of the folder that files are kept in, if any: empty if that folder is not there, so that nothing
    /// lies inside it.
    std::optional<Core::CFilePath> folder;

    /// Where each path that was opened led; nothing if it led nowhere.
    std::unordered_map<std::string, std::optional<Core::CFilePath>> finalPaths;

    /// The final paths of the files that the budget refused.
    std::unordered_set<std::string> overBudget;

    [[nodiscard]] bool KeepsOut(const Core::CFilePath& finalPath) const
    {
        return folder && !IsInsideFolder(finalPath, *folder);
    }
};

CFileLoad::Account*& CFileLoad::GetAccountOfThread()
{
    // It has no destructor, so a host's thread may outlive the library; the outermost holder deletes the account.
    static thread_local constinit Account* account = nullptr;
    return account;
}

const void* TouchLoadOfThread()
{
    return &CFileLoad::GetAccountOfThread();
}
const Threads::CThreadStorageSite loadOfThreadSite(&TouchLoadOfThread);

CFileLoad::Account* CFileLoad::GetAccount()
{
    const Account* const threadLoad = GetAccountOfThread();
    if (threadLoad && Threads::HasLeftTheStack(threadLoad->outermost))
        EndLoadOfThread();
    return GetAccountOfThread();
}

void CFileLoad::EndLoadOfThread()
{
    Account*& threadLoad = GetAccountOfThread();
    if (threadLoad->kept)
        threadLoad->outermost = nullptr;
    else
        delete threadLoad;
    threadLoad = nullptr;
}

CFileLoad::CSession::CSession(std::int64_t maxBytes) : account(std::make_unique<Account>())
{
    account->kept = true;
    account->limit = maxBytes;
}

CFileLoad::CSession::~CSession()
{
    if (GetAccountOfThread() == account.get())
        GetAccountOfThread() = nullptr;
}

CFileLoad::CFileLoad(Core::CTextView folder, std::int64_t maxBytes)
{
    Account* account = GetAccount();
    if (!account)
    {
        account = new Account;
        account->limit = maxBytes;
    }
    Enter(account, folder);
}

CFileLoad::CFileLoad(CSession& session, Core::CTextView folder)
{
    Account* const account = GetAccount();
    Enter(account ? account : session.account.get(), folder);
}

void CFileLoad::Enter(Account* account, Core::CTextView folder)
{
    if (!GetAccountOfThread())
    {
        GetAccountOfThread() = account;
        account->outermost = this;
        account->folder.reset(); // What an earlier pass named is not this one's.
    }
    if (!folder.empty())
    {
        namedFolder = true;
        outerFolder = account->folder;
        account->folder = FindFinalPath(folder).value_or(Core::CFilePath());
    }
}

CFileLoad::~CFileLoad()
{
    Account* const account = GetAccount();
    if (!account)
    {
        return;
    }
    if (account->outermost == this)
    {
        EndLoadOfThread();
    }
    else if (namedFolder)
    {
        account->folder = outerFolder;
    }
}

bool CFileLoad::IsLoading()
{
    return GetAccount() != nullptr;
}

CFileLoad::COpened CFileLoad::Open(Core::CTextView path, bool anywhere)
{
    return Find(path, anywhere, true);
}

CFileLoad::ERefusal CFileLoad::Check(Core::CTextView path)
{
    return IsLoading() ? Find(path, false, false).refusal : ERefusal::None;
}

CFileLoad::COpened CFileLoad::Locate(Core::CTextView path)
{
    return Find(path, false, false);
}

CFileLoad::COpened CFileLoad::Find(Core::CTextView path, bool anywhere, bool open)
{
    Account* const account = GetAccount();
    if (!account)
    {
        std::optional<CReadableFile> file = CReadableFile::Open(path);
        const ERefusal refusal = file ? ERefusal::None : ERefusal::Missing;
        std::optional<Core::CFilePath> finalPath;
        if (file)
            finalPath = file->GetFinalPath();
        return {open ? std::move(file) : std::nullopt, refusal, std::move(finalPath)};
    }

    const auto refusalOf = [&](const std::optional<Core::CFilePath>& finalPath) {
        if (!finalPath)
            return ERefusal::Missing;
        if (!anywhere && account->KeepsOut(*finalPath))
            return ERefusal::OutsideFolder;
        return account->overBudget.contains(std::string(finalPath->GetView())) ? ERefusal::OverBudget : ERefusal::None;
    };

    // A step back leaves the folder by its text alone, and no reader opens a path that has one.
    if (account->folder && !anywhere && HasClimbingStep(path))
        return {std::nullopt, ERefusal::OutsideFolder, std::nullopt};

    const std::string key(path);
    if (const auto known = account->finalPaths.find(key); known != account->finalPaths.end())
    {
        const ERefusal refusal = refusalOf(known->second);
        if (refusal != ERefusal::None || !open)
            return {std::nullopt, refusal, known->second};
    }

    std::optional<CReadableFile> file = CReadableFile::Open(path);
    std::optional<Core::CFilePath>& finalPath = account->finalPaths[key];
    finalPath.reset();
    if (file)
        finalPath = file->GetFinalPath();
    const ERefusal refusal = refusalOf(finalPath);
    if (refusal != ERefusal::None || !open)
        return {std::nullopt, refusal, finalPath};
    return {std::move(file), ERefusal::None, finalPath};
}

CFileLoad::ERefusal CFileLoad::Admit(const CReadableFile& file)
{
    Account* const account = GetAccount();
    if (!account)
        return ERefusal::None;

    const std::string key(file.GetFinalPath().GetView());
    if (account->overBudget.contains(key) || file.GetLength() > account->limit - account->read)
    {
        account->overBudget.insert(key);
        return ERefusal::OverBudget;
    }
    account->read += file.GetLength();
    return ERefusal::None;
}

std::optional<std::string> CFileLoad::Read(CReadableFile& file, std::int64_t maxLength, ERefusal* refusal)
{
    ERefusal found = file.GetLength() > maxLength ? ERefusal::TooLong : Admit(file);
    std::optional<std::string> bytes;
    if (found == ERefusal::None)
    {
        // No more than was charged: a file that has grown since it was opened is refused.
        bytes = file.Read(IsLoading() ? file.GetLength() : maxLength);
        if (!bytes)
            found = ERefusal::Missing;
    }
    if (refusal)
        *refusal = found;
    return bytes;
}

std::optional<std::string> CFileLoad::Load(Core::CTextView path, std::int64_t maxLength, ERefusal* refusal)
{
    COpened opened = Open(path);
    if (!opened.file)
    {
        if (refusal)
            *refusal = opened.refusal;
        return std::nullopt;
    }
    return Read(*opened.file, maxLength, refusal);
}

std::int64_t CFileLoad::GetBytesRead()
{
    const Account* const account = GetAccount();
    return account ? account->read : 0;
}

} // namespace Nuvrel::System
