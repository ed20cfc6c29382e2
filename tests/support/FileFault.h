#pragma once

namespace kvx::test {

enum class FileOperation { Write, Flush, Rename };

/// While it lives, makes the system refuse an operation on regular files, as a full disk would. One at a time.
///
/// To try every point of failure, count `nth` up from 1 until Triggered() is false.
class FileFault {
public:
    static constexpr int Every = 0;

    /// Fails the `nth` such operation from now, counted from 1, or every one.
    explicit FileFault(FileOperation operation, int nth = Every);
    ~FileFault();
    FileFault(const FileFault&) = delete;
    FileFault& operator=(const FileFault&) = delete;

    /// Whether an operation has been refused.
    bool Triggered() const;
};

} // namespace kvx::test
