/*
 * Keeps one process-wide atomic flag, so setting, clearing and polling need no lock.
 */
#include "print/UserAbort.h"

#include <atomic>

namespace kvx {
namespace {

std::atomic<bool> userAbort = false;

} // namespace

void SetUserAbort()
{
    userAbort = true;
}

void ClearUserAbort()
{
    userAbort = false;
}

bool IsUserAbort()
{
    return userAbort;
}

} // namespace kvx
