#pragma once

#include <QDirIterator>
#include <QFile>
#include <QString>

#include <sys/syscall.h>
#include <unistd.h>

namespace vantrel::test {

// While it lives, the calling thread acts as an ordinary user when the tests
// run as root: the system then checks every permission as it does for a
// user running Vantrel on their own files (access() included, which asks as
// the real user and so ignores lowered capabilities). The folder handed to
// it, with everything in it, becomes that user's first, as a home is, and
// root's again at the end (with what the user made there), so that the tests
// after it find it as before. For an ordinary user it changes nothing: the
// tests already run as one.
//
// Only the calling thread changes (the raw system calls, not the C
// library's, which would change every thread); the saved user stays root,
// so the thread becomes root again at the end.
class ActingAsOrdinaryUser {
public:
    static constexpr uid_t user = 65534;  // "nobody"
    static constexpr gid_t group = 65534;

    explicit ActingAsOrdinaryUser(const QString& folder) : folder_(folder)
    {
        if (::geteuid() != 0) {
            holds_ = true;
            return;
        }
        if (!handOver(folder, user, group)) return;
        handedOver_ = true;
        if (syscall(SYS_setresgid, group, group, 0) != 0) return;
        if (syscall(SYS_setresuid, user, user, 0) != 0) {
            syscall(SYS_setresgid, 0, 0, 0);
            return;
        }
        switched_ = true;
        holds_ = true;
    }
    ~ActingAsOrdinaryUser()
    {
        if (switched_) {
            syscall(SYS_setresuid, 0, 0, 0);
            syscall(SYS_setresgid, 0, 0, 0);
        }
        if (handedOver_) handOver(folder_, 0, 0);
    }
    ActingAsOrdinaryUser(const ActingAsOrdinaryUser&) = delete;
    ActingAsOrdinaryUser& operator=(const ActingAsOrdinaryUser&) = delete;

    // Whether the thread now acts as an ordinary user.
    bool holds() const { return holds_; }

private:
    static bool handOver(const QString& folder, uid_t owner, gid_t ownerGroup)
    {
        const auto give = [=](const QString& path) {
            return ::lchown(QFile::encodeName(path).constData(), owner, ownerGroup) == 0;
        };
        if (!give(folder)) return false;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            if (!give(it.next())) return false;
        return true;
    }

    QString folder_;
    bool handedOver_ = false;
    bool switched_ = false;
    bool holds_ = false;
};

}  // namespace vantrel::test
