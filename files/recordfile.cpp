#include "files/recordfile.h"

#include "files/paths.h"
#include "files/translated.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <streambuf>
#include <vector>

// The writes are built on POSIX: descriptors, positioned writes, unnamed
// temporary files, fsync of a folder. A system without them has no writer
// here that keeps the promises above.
#ifndef Q_OS_UNIX
#error "files/recordfile.cpp writes through POSIX calls only"
#endif

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quindra {

namespace {

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QByteArray nativePath(const QString &path) { return QFile::encodeName(path); }

// A descriptor that closes itself; close() reports the error of an explicit close.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    void reset(int fd) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // 0, or the error of the close.
    int close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Opens an existing entry for data without waiting on a pipe and checks
// that what was opened is a regular file; -1 with errno set otherwise
// (EINVAL for something that is not a regular file).
int openRegular(const QByteArray &path, int flags, struct stat &info) {
    const int fd = ::open(path.constData(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = S_ISREG(info.st_mode) ? errno : EINVAL;
        ::close(fd);
        errno = error;
        return -1;
    }
    // Back to ordinary blocking reads and writes.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// 0, or the error of the first write that failed; `written` counts what did go out.
int writeAllAt(int fd, const char *data, qsizetype size, off_t offset, qsizetype &written) {
    written = 0;
    while (written < size) {
        const ssize_t n = ::pwrite(fd, data + written, static_cast<size_t>(size - written), offset + written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return ENOSPC;
        written += n;
    }
    return 0;
}

int readAllAt(int fd, char *data, qsizetype size, off_t offset, qsizetype &read) {
    read = 0;
    while (read < size) {
        const ssize_t n = ::pread(fd, data + read, static_cast<size_t>(size - read), offset + read);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            break;
        read += n;
    }
    return 0;
}

// The folder's own entry made lasting: a new name is not lost on a crash.
int syncFolder(const QByteArray &folder) {
    Descriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.valid())
        return errno;
    if (::fsync(dir.get()) != 0 && errno != EINVAL)
        return errno;
    return dir.close();
}

// The hidden temporary names of `base` in `folder`: "." + base + ".quindra-" + six characters.
QByteArray temporaryPrefix(const QByteArray &base) { return "." + base + ".quindra-"; }

// Removes what a killed save of `base` may have left under a temporary name.
void removeLeftovers(const QByteArray &folder, const QByteArray &base) {
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const QByteArray prefix = temporaryPrefix(base);
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name.size() == prefix.size() + 6 && name.startsWith(prefix))
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// A new file: complete before it has a name.
Status createRecordFile(const QString &path, const QByteArray &record, const std::function<Status(int)> &fail) {
    const QByteArray target = nativePath(path);
    const QFileInfo info(path);
    const QByteArray folder = nativePath(info.absolutePath());
    const QByteArray base = nativePath(info.fileName());

    // An unnamed file of the folder, given its name once it is complete.
    Descriptor file(::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    QByteArray temporary;
    if (!file.valid()) {
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return fail(errno);
        // No unnamed files here: a hidden name the lists never show.
        removeLeftovers(folder, base);
        temporary = folder + "/" + temporaryPrefix(base) + "XXXXXX";
        file.reset(::mkostemp(temporary.data(), O_CLOEXEC));
        if (!file.valid())
            return fail(errno);
        const mode_t mask = ::umask(0);
        ::umask(mask);
        if (::fchmod(file.get(), 0666 & ~mask) != 0) {
            const int error = errno;
            ::unlink(temporary.constData());
            return fail(error);
        }
    }
    const auto abandon = [&](int error) {
        if (!temporary.isEmpty())
            ::unlink(temporary.constData());
        return fail(error);
    };
    qsizetype written = 0;
    if (const int error = writeAllAt(file.get(), record.constData(), record.size(), 0, written))
        return abandon(error);
    if (::fsync(file.get()) != 0)
        return abandon(errno);
    // The name is given last, and never over a file that appeared meanwhile.
    int linked;
    if (temporary.isEmpty()) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.get());
        linked = ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW);
    } else {
        linked = ::link(temporary.constData(), target.constData());
    }
    if (linked != 0)
        return abandon(errno);
    if (!temporary.isEmpty())
        ::unlink(temporary.constData());
    if (const int error = file.close())
        return fail(error);
    if (const int error = syncFolder(folder))
        return fail(error);
    return Status::success();
}

// An existing file: `bytes` over its first bytes (and, for a whole file, the
// file cut after them), the old bytes put back when that fails.
Status overwriteInPlace(const QString &path, const QByteArray &bytes, bool whole,
                        const std::function<Status(int)> &fail) {
    struct stat info;
    Descriptor file(openRegular(nativePath(path), O_RDWR, info));
    if (!file.valid())
        return fail(errno);
    // What the write changes: the old bytes it writes over and the old
    // length, never more, so that memory follows the new content whatever
    // the size of the old file.
    const qsizetype keep =
        whole ? std::min<qsizetype>(bytes.size(), static_cast<qsizetype>(info.st_size)) : bytes.size();
    QByteArray old(keep, '\0');
    qsizetype oldRead = 0;
    if (const int error = readAllAt(file.get(), old.data(), old.size(), 0, oldRead))
        return fail(error);
    qsizetype written = 0;
    // Undo as far as the system lets: the old bytes, the old length. The
    // error reported is the write's own.
    const auto undo = [&] {
        qsizetype restored = 0;
        writeAllAt(file.get(), old.constData(), std::min(written, oldRead), 0, restored);
        [[maybe_unused]] const int truncated = ::ftruncate(file.get(), info.st_size);
        ::fsync(file.get());
    };
    int error = writeAllAt(file.get(), bytes.constData(), bytes.size(), 0, written);
    if (!error && ::fsync(file.get()) != 0)
        error = errno;
    if (error) {
        undo();
        return fail(error);
    }
    // A whole file is cut after its new content last: until then its old
    // tail is still there for the undo.
    if (whole && bytes.size() < static_cast<qsizetype>(info.st_size)) {
        if (::ftruncate(file.get(), static_cast<off_t>(bytes.size())) != 0) {
            error = errno;
            undo();
            return fail(error);
        }
        if (::fsync(file.get()) != 0)
            return fail(errno);
    }
    if (const int closeError = file.close())
        return fail(closeError);
    return Status::success();
}

} // namespace

namespace {

// The bytes of a descriptor as a stream, read a buffer at a time; a read
// that fails ends the stream and keeps its error.
class DescriptorBuffer final : public std::streambuf {
public:
    explicit DescriptorBuffer(int fd) : fd_(fd), buffer_(64 * 1024) {}
    int error() const { return error_; }

protected:
    int_type underflow() override {
        if (gptr() < egptr())
            return traits_type::to_int_type(*gptr());
        for (;;) {
            const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                error_ = errno;
            if (n <= 0)
                return traits_type::eof();
            setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
            return traits_type::to_int_type(*gptr());
        }
    }

private:
    int fd_;
    std::vector<char> buffer_;
    int error_ = 0;
};

} // namespace

Status readFileStream(const QString &path, const std::function<void(std::istream &)> &read) {
    if (const QString reason = notAFileReason(path); !reason.isEmpty())
        return Status::failure(reason);
    const auto fail = [&](int error) {
        if (error == EINVAL)
            return Status::failure(notAFileReason(path));
        return Status::failure(
            translated("File", "Impossibile leggere il file %1: %2").arg(displayPath(path), systemError(error)));
    };
    struct stat info;
    Descriptor file(openRegular(nativePath(path), O_RDONLY, info));
    if (!file.valid())
        return fail(errno);
    DescriptorBuffer buffer(file.get());
    std::istream stream(&buffer);
    read(stream);
    if (buffer.error() != 0)
        return fail(buffer.error());
    return Status::success();
}

Result<QByteArray> readRecordBytes(const QString &path, qsizetype size) {
    if (const QString reason = notAFileReason(path); !reason.isEmpty())
        return Result<QByteArray>::failure(reason);
    const auto fail = [&](int error) {
        if (error == EINVAL) // it changed into something else since it was looked at
            return Result<QByteArray>::failure(notAFileReason(path));
        return Result<QByteArray>::failure(
            translated("File", "Impossibile leggere il file %1: %2").arg(displayPath(path), systemError(error)));
    };
    struct stat info;
    Descriptor file(openRegular(nativePath(path), O_RDONLY, info));
    if (!file.valid())
        return fail(errno);
    QByteArray bytes(size, '\0');
    qsizetype read = 0;
    if (const int error = readAllAt(file.get(), bytes.data(), size, 0, read))
        return fail(error);
    bytes.truncate(read);
    if (const int error = file.close())
        return fail(error);
    return Result<QByteArray>::success(bytes);
}

namespace {

Status writeBytes(const QString &path, const QByteArray &bytes, bool whole) {
    const auto fail = [&](int error) {
        if (error == EINVAL || error == EEXIST) // it changed since it was looked at
            return Status::failure(translated("File", "Impossibile scrivere il file %1: il file è stato cambiato da un "
                                                      "altro programma durante il salvataggio")
                                       .arg(displayPath(path)));
        return Status::failure(
            translated("File", "Impossibile scrivere il file %1: %2").arg(displayPath(path), systemError(error)));
    };
    switch (pathKind(path)) {
    case PathKind::missing: {
        const QFileInfo info(path);
        if (!QFileInfo(info.absolutePath()).isDir())
            return Status::failure(translated("File", "Impossibile scrivere il file %1: la cartella %2 non esiste")
                                       .arg(displayPath(path), displayPath(info.absolutePath())));
        return createRecordFile(path, bytes, fail);
    }
    case PathKind::regularFile:
        if (isReadOnly(QFileInfo(path)))
            return Status::failure(translated("File", "Il file %1 è di sola lettura").arg(displayPath(path)));
        return overwriteInPlace(path, bytes, whole, fail);
    default: return Status::failure(notAFileReason(path));
    }
}

} // namespace

Status writeRecordBytes(const QString &path, const QByteArray &record) { return writeBytes(path, record, false); }

Status writeWholeFile(const QString &path, const QByteArray &content) { return writeBytes(path, content, true); }

} // namespace quindra
