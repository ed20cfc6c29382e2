#include "platform/window/RegisteredMessage.h"

#include <QHash>
#include <QString>

#include <mutex>

namespace kvx {
namespace {

struct Registry {
    std::mutex lock;
    QHash<QString, std::uint32_t> numbers;
};

// Built on first use, since the module registers its messages while its static objects are made.
Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

} // namespace

RegisteredMessage RegisterMessage(QStringView name)
{
    Registry& registry = TheRegistry();
    const std::lock_guard guard(registry.lock);
    if (name.isEmpty())
        return {0};
    const QString key = name.toString().toCaseFolded();
    const auto found = registry.numbers.constFind(key);
    if (found != registry.numbers.constEnd())
        return {*found};
    const auto number = FirstRegisteredMessage + static_cast<std::uint32_t>(registry.numbers.size());
    if (number > LastRegisteredMessage)
        return {0};
    registry.numbers.insert(key, number);
    return {number};
}

bool IsRegisteredMessage(std::uint32_t number)
{
    Registry& registry = TheRegistry();
    const std::lock_guard guard(registry.lock);
    return number >= FirstRegisteredMessage &&
           number - FirstRegisteredMessage < static_cast<std::uint32_t>(registry.numbers.size());
}

std::uint32_t RegisterWindowMessage(const char* name)
{
    // A host's name is whatever bytes it has; a null one names nothing and gets no number.
    if (!name)
        return 0;
    return RegisterMessage(QString::fromUtf8(name)).number;
}

} // namespace kvx
