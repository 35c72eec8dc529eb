#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace Engine {

/// The point at which a test makes file operations fail: `Local<FileFaults>().FailNth(3, ENOSPC)`.
class FileFaults {
public:
    /// Gives the errno value with which to fail the operation, or 0 to let it run. Called on the operation's thread,
    /// one call at a time; a rule may itself work on files, and is then called again from within. The operations are
    /// "open", "read", "create", "write", "truncate", "sync", "close", "rename", "link", "delete" and "create folder".
    using Rule = std::function<int(std::string_view operation, const std::string& path)>;

    /// An empty rule ends the failures.
    void SetRule(Rule rule);
    /// Fails one operation: the nth from now (counted from 1) on a path that starts with `prefix`.
    void FailNth(int n, int code, std::string prefix = {});
    /// How many operations have failed since the rule was set.
    int Injected() const;

    /// Throws the FileError that the rule asks for, if there is one.
    static void Check(std::string_view operation, const std::string& path);

private:
    mutable std::recursive_mutex mutex_;
    Rule rule_;
    int injected_ = 0;
};

}  // namespace Engine
